/*
 * Plays the match's banners as routines that fade a node in, hold it and fade it out again. The
 * Show methods start a routine and return at once, while the Anim methods can be awaited by a
 * caller that has to know when the banner is gone. AnimSetPoint reads the side that IsFinishGame
 * stored, so it may only start after that returned true.
 */
#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "data/ResourceName.h"
#include "engine/scene/Templates.h"
#include "frame/AudioManager.h"
#include "match/LayoutManager.h"
#include "match/Motions.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"

namespace brisken {
namespace {

constexpr float FADE_TIME = 0.5f;
constexpr float START_HOLD_TIME = 1;
constexpr float CALL_HOLD_TIME = 0.8f;
constexpr float TWO_PERSON_SCALE = 0.8f;
constexpr float DEFEAT_VOICE_DELAY = 1.5f;

constexpr std::array START_VOICES{GirlVoice::START_FIRST_GAME, GirlVoice::START_SECOND_GAME,
                                  GirlVoice::START_FIANL_GAME};

// The hold is counted from the start of the fade-in. With a hold of 1 and a fade of 0.5 the banner
// stands at full strength for 0.5 seconds and is gone after 1.5.
Routine Flash(Node banner, float holdTime) {
    banner.SetActive(true);
    Tween::ColorTo(banner, {ALPHA = 1.f, TIME = FADE_TIME});
    co_await Seconds(holdTime);
    Tween::ColorTo(banner, {ALPHA = 0.f, TIME = FADE_TIME});
    co_await Seconds(FADE_TIME);
    banner.SetActive(false);
}

}  // namespace

Routine LayoutManager::AnimGameStart(int setGame) {
    CAC::MGM()->SetIsWait(true);
    // setGame counts from 0, and at() throws for anything past the third game.
    AudioManager::Instance()->VoicePlay(START_VOICES.at(setGame));
    // Both banners take equally long, so awaiting the second one covers this one too.
    StartRoutine(Flash(startGameSprite.at(setGame), START_HOLD_TIME));
    co_await Flash(gameStart, START_HOLD_TIME);
    CAC::MGM()->SetIsWait(false);
}

Routine LayoutManager::AnimSetPoint() {
    const auto match = CAC::MGM();
    match->SetIsWait(true);

    const int gamesToWin = GameDataParams::GetSetWinGetNum(GameSaveData::GetMainGameSetSetting());
    // With two games needed, a side that has won one gives 1 + 1 == 2, match point; a side with
    // none gets the game point banner.
    const bool isMatchPoint = match->ArraySet().at(setPointPlayerNo) + 1 == gamesToWin;
    const Node banner = isMatchPoint ? matchPoint : gamePoint;
    banner.SetLocalScale(Vec3(match->IsTwoPersonMatch() ? TWO_PERSON_SCALE : 1));
    // Later game points in the same game show the banner silently, until EndGame or SetLayout
    // clears the flag.
    if (!isPlaySetPoint) {
        AudioManager::Instance()->VoicePlay(isMatchPoint ? GirlVoice::MATCH_POINT : GirlVoice::GAME_POINT);
        isPlaySetPoint = true;
    }
    co_await Flash(banner, CALL_HOLD_TIME);
    match->SetIsWait(false);
}

Routine LayoutManager::AnimFinishGame() {
    AudioManager::Instance()->VoicePlay(GirlVoice::GAME_SET);
    co_await Flash(finishGame, CALL_HOLD_TIME);
}

void LayoutManager::ShowGameStart(int setGame) {
    StartRoutine(AnimGameStart(setGame));
}

void LayoutManager::ShowSetPoint() {
    StartRoutine(AnimSetPoint());
}

void LayoutManager::ShowFinishGame() {
    StartRoutine(AnimFinishGame());
}

void LayoutManager::ShowLoseSingleMode() {
    loseText.SetActive(true);
    Stamp(loseText, 0.5f);
    // Attached to rootEffect, so the DeleteEffect of the next entry removes it.
    Instantiate(ResourceName::EFFECT_LOSE, rootEffect.Position() + loseText.LocalPosition(), {}, rootEffect);
    AudioManager::Instance()->SePlay(Se::RESULT_LOSE);
    AudioManager::Instance()->VoicePlay(GirlVoice::RESULT_LOSE, false, 0, 1, 1, DEFEAT_VOICE_DELAY);
}

}  // namespace brisken

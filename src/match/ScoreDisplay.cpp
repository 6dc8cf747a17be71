/*
 * Runs the big score between points. Show remembers the scorer, starts the clip that fits the
 * match and the scorer, and starts a routine that shows the overlay for a fixed time before
 * telling the match controller. The numbers do not change in Show but when the clip calls
 * CallAnimUpdateSprite; SetEffect then relies on the remembered scorer to place its burst.
 */
#include "match/ScoreDisplay.h"

#include "data/GameSaveData.h"
#include "engine/core/Random.h"
#include "engine/effects/Animator.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/CalcManager.h"
#include "match/CharacterManager.h"
#include "match/MatchFormat.h"
#include "match/Motions.h"
#include "match/ScoreSprite.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"
#include "rally/MainRacketManager.h"

namespace brisken {
namespace {

// Keeps a written word with its voice, so one random pick cannot mismatch them.
struct Praise {
    const char* word;
    GirlVoice voice;
};

constexpr Praise CharacterWordList[] = {
    {"お見事！", GirlVoice::ONLINE_RESULT_WIN_0},
    {"おめでとう！", GirlVoice::ONLINE_RESULT_WIN_1},
    {"やったね！", GirlVoice::ONLINE_RESULT_WIN_2},
};

constexpr float CHARACTER_SCALE = 0.9f;
constexpr float CHARACTER_FADE_TIME = 0.5f;
constexpr float CHARACTER_STAY_TIME = 1.5f;

}  // namespace

void ScoreDisplay::Init() {
    // A match that was left between points would otherwise finish its clip, sound and all, in the next one.
    animPoint->Stop();
    for (Node root : arrayRoot) root.SetActive(false);
    areaNumAnchor.SetActive(GameSaveData::CheckSelectGameMode(GameSaveData::MainGameMode::SINGLE));
    // Loads the current score, which stays on the sprites until the first clip turns it over.
    UpdateSprite();
}

std::vector<ScoreDisplay::Points> ScoreDisplay::PointsInUse() const {
    if (CAC::MGM()->IsTwoPersonMatch()) return {arrayMultiFrontPoint, arrayMultiBackPoint};
    return {arraySinglePoint};
}

void ScoreDisplay::UpdateSprite() {
    for (const Points& points : PointsInUse()) {
        for (size_t side = 0; side < points.size(); ++side) points[side]->Set(CAC::MGM()->ArrayPoint()[side]);
    }
}

void ScoreDisplay::Show(int scorer) {
    racketNo = scorer;
    for (const auto& text : arrayMatchText) text->SetText(MatchFormatText());
    if (CAC::MGM()->IsTwoPersonMatch()) {
        ShowMulti();
    } else {
        ShowSingle();
        areaCaption.Show(CAC::MGM()->SingleAreaNum());
    }
    StartRoutine(RunOverlay());
}

void ScoreDisplay::ShowSingle() {
    using enum MainGameManager::DeuceData;
    const auto deuce = CAC::MGM()->GetDeuceData();
    // The crowd cheers the player's own points, and also either advantage whoever scored; other
    // points for the opponent bring the groan.
    const bool cheers = racketNo == MainRacketManager::MAIN_PLAYER_RACKET_NO || deuce == AD_1 || deuce == AD_2;
    AudioManager::Instance()->SePlay(cheers ? Se::CHEER : Se::DISCOURAGEMENT);
    // The comparison serves as the second index: 9 points pick the Digit1 clip, 10 the Digit10
    // one. The point must already be counted.
    animPoint->Play(SINGLE_CLIPS[racketNo][CAC::MGM()->ArrayPoint()[racketNo] > 9]);
}

void ScoreDisplay::ShowMulti() {
    animPoint->Play(MULTI_CLIPS[racketNo]);
    AudioManager::Instance()->SePlay(Se::CHEER);
}

Routine ScoreDisplay::RunOverlay() {
    co_await EndOfFrame();
    const Node root = arrayRoot[CAC::MGM()->IsTwoPersonMatch() ? 1 : 0];
    root.SetActive(true);
    co_await Seconds(SHOW_TIME);
    root.SetActive(false);
    // Follows SHOW_TIME, not the end of the clip, so a clip must fire its score event within those
    // 1.8 s.
    CAC::MGM()->OnEndScoreDisplay();
}

void ScoreDisplay::CallAnimUpdateSprite() {
    UpdateSprite();
    AudioManager::Instance()->SePlay(Se::POINT_GET);
}

void ScoreDisplay::SetEffect() {
    for (const Points& points : PointsInUse()) PlayPointEffect(points[racketNo]->node, points[racketNo]->PosDefault());
}

void ScoreDisplay::ShowCharacter(bool win) {
    using enum CharacterManager::FaceType;
    // A loss has one face; a win draws between two.
    const auto face = !win ? SP_2 : CalcManager::GetHalfProbability() ? SP_0 : SP_1;
    const Praise& praise = Random::Pick(CharacterWordList);

    const auto navigator = CharacterManager::Instance();
    navigator->ShowWord(praise.word, CHARACTER_FADE_TIME);
    AudioManager::Instance()->VoicePlay(praise.voice, false, 0, 1, 1, CHARACTER_FADE_TIME);
    navigator->Show(CharacterManager::GIRL, charAnchor.Position(), face, CHARACTER_SCALE, true, CHARACTER_FADE_TIME);
    navigator->Hide(CHARACTER_STAY_TIME, true, CHARACTER_FADE_TIME);
    // Hide takes its delay as an argument, but HideWord is given none, so a timer waits the same
    // 1.5 s to remove both together.
    WaitAfterExec(CHARACTER_STAY_TIME, {navigator, &CharacterManager::HideWord});
}

}  // namespace brisken

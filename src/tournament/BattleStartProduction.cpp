/*
 * Plays the introduction to a tournament match as one coroutine. Play fills in the texts and
 * strips and starts BattleStartProductionRoutine, which dims the screen, lets the navigator speak,
 * waits for a tap, brings in the names and the VS, fades to black and calls OnFinishProduction.
 * Reset returns the parts to their hidden starting state and runs from OnEnable. Play does not
 * call it, so a second run needs Reset or a fresh enable first, or the closing black would still
 * be up.
 */
#include "tournament/BattleStartProduction.h"

#include "data/GameDataParams.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/StringExtension.h"
#include "frame/TouchManager.h"
#include "frame/effects/ParticleController.h"
#include "frame/widgets/UiSlicedController.h"
#include "match/CharacterManager.h"
#include "tournament/FadeAlpha.h"
#include "tournament/TournamentManagerWordList.h"

namespace brisken {
namespace {

constexpr float FADE_TIME = 0.5f;
constexpr float DIM_ALPHA = 0.5f, NAMES_ALPHA = 0.8f;
constexpr float WORD_DELAY = 0.75f, WORD_TIME = 1.5f;
constexpr float SLIDE_TIME = 1, VS_TIME = 4;
// 1080 degrees are three whole turns, so a letter stops at the same angle as zero.
constexpr float VS_TURNS = 1080, VS_TURN_TIME = 0.4f;
constexpr float EXPLOSION_AFTER_LETTER = 0.3f;
constexpr int FINAL = 3;

}  // namespace

std::string BattleStartProduction::RoundText(int battleNum, int battleNo) {
    if (battleNum == FINAL) return "決勝戦";
    return StringExtension::ConvStrEm(std::to_string(battleNum)) + "回戦 第" +
           StringExtension::ConvStrEm(std::to_string(battleNo)) + "試合";
}

// Called from OnEnable and Play, so the first call that finds both strips records them. Until then
// the list is empty, and the size checks in Reset and the routine leave the strips alone.
void BattleStartProduction::KeepLaidOutPositions() {
    // Taken once, when the strips are there: a strip left mid-slide by the back key would move it.
    if (!userNameBackDefPosX.empty() || !userNameBack[0] || !userNameBack[1]) return;
    for (const auto& strip : userNameBack) userNameBackDefPosX.push_back(strip->node.LocalPosition().x);
}

void BattleStartProduction::OnEnable() {
    KeepLaidOutPositions();
    Reset();
}

// Tweens are stopped before values are set, since one still running would overwrite them. The
// strips get back just their x, the one coordinate the slide changes.
void BattleStartProduction::Reset() {
    if (back) {
        Tween::Stop(back->node);
        back->SetColorA(0);
        back->node.SetActive(false);
    }
    if (fade) {
        Tween::Stop(fade->node);
        fade->SetColorA(0);
    }
    for (size_t i = 0; i < userNameBack.size(); ++i) {
        const auto& strip = userNameBack[i];
        if (!strip || i >= userNameBackDefPosX.size()) continue;
        Tween::Stop(strip->node);
        strip->SetColorA(0);
        Vec3 at = strip->node.LocalPosition();
        at.x = userNameBackDefPosX[i];
        strip->node.SetLocalPosition(at);
        strip->node.SetActive(true);
    }
    for (const Ref<Text>& text : {userNameText[0], userNameText[1], battleDataText}) {
        if (!text) continue;
        Tween::Stop(text->node);
        text->SetAlpha(0);
        text->node.SetActive(true);
    }
    if (battleDataTextBack) {
        Tween::Stop(battleDataTextBack->node);
        battleDataTextBack->SetColorA(0);
        battleDataTextBack->node.SetActive(true);
    }
    if (vsProduction) {
        vsProduction->Clear();
        vsProduction->Stop();
    }
    for (const Ref<ParticleController>& letter : vsEffect)
        if (letter) letter->Reset();
    if (tapHint) tapHint.SetActive(false);
}

// Starts the fade and returns its length, so a caller can wait with Seconds(Fade(...)) or ignore
// the result and let it run alongside other steps.
float BattleStartProduction::Fade(Ref<UiSpriteController> sprite, float alpha) {
    return FadeAlpha(sprite->node, alpha, FADE_TIME);
}

float BattleStartProduction::Fade(Ref<Text> text, float alpha) {
    return FadeAlpha(text->node, alpha, FADE_TIME);
}

void BattleStartProduction::Play(int battleNum, int battleNo, std::string firstUserName, std::string secondUserName,
                                 int playerBenchNo, float delay, Action onFinishProduction) {
    KeepLaidOutPositions();
    if (battleDataText) battleDataText->SetText(RoundText(battleNum, battleNo));
    OnFinishProduction = onFinishProduction;
    // Other players' names are drawn as they wrote them.
    if (userNameText[0]) userNameText[0]->SetLiteral(firstUserName);
    if (userNameText[1]) userNameText[1]->SetLiteral(secondUserName);
    for (int i = 0; i < 2; ++i)
        if (userNameBack[i]) userNameBack[i]->SetTextureName(i == playerBenchNo ? "underlay27" : "underlay28");
    StartRoutine(BattleStartProductionRoutine(delay));
}

// A routine of its own, so that waiting for the sound does not hold up the main sequence.
Routine BattleStartProduction::SePlayRoutine(Se index, float delay) {
    co_await Seconds(delay);
    AudioManager::Instance()->SePlay(index);
}

Routine BattleStartProduction::BattleStartProductionRoutine(float time) {
    // The backdrop takes the tap, so without it the routine ends here and OnFinishProduction is
    // not called.
    if (!back) co_return;
    back->SetColorA(0);
    back->node.SetActive(true);
    co_await Seconds(time);

    const Ref<AudioManager> audio = AudioManager::Instance();
    audio->BgmVolumeChange(GameDataParams::BGM_VOLUME * 0.5f);
    co_await Seconds(Fade(back, DIM_ALPHA));

    const Ref<CharacterManager> navigator = CharacterManager::Instance();
    navigator->Show(CharacterManager::GIRL, navigatorAnchor ? navigatorAnchor.Position() : Vec3(),
                    CharacterManager::FaceType::SP_1, 1, true);
    TournamentManagerWordList::GetRandomMatchStart();
    // Caption and voice come from the same WordData and share WORD_DELAY, which keeps them
    // together. The 1.5 second wait below includes that delay, so a tap counts from 0.75 seconds
    // after they start.
    const TournamentManagerWordList::WordData word = TournamentManagerWordList::GetWordData();
    navigator->ShowWord(word.word, WORD_DELAY);
    audio->VoicePlay(word.voice, false, 0, 1, 1, WORD_DELAY);
    co_await Seconds(WORD_TIME);

    const Node backdrop = back->node;
    if (tapHint) tapHint.SetActive(true);
    co_await Until([backdrop] { return TouchManager::Instance()->CheckHitObject(backdrop, 0); });
    if (tapHint) tapHint.SetActive(false);
    navigator->Hide(0, true);
    navigator->HideWord();
    co_await Seconds(FADE_TIME);

    // These fades are not waited for: at 0.5 seconds they end within the SLIDE_TIME wait below.
    Fade(back, NAMES_ALPHA);
    for (size_t i = 0; i < userNameBack.size(); ++i) {
        const auto& strip = userNameBack[i];
        if (!strip || i >= userNameBackDefPosX.size()) continue;
        Fade(strip, 1);
        const float home = userNameBackDefPosX[i];
        Vec3 from = strip->node.LocalPosition();
        // The start is reckoned from the recorded home, not from where the strip is now, so
        // repeated runs do not add up. With home at -120, strip 0 starts at -620 and slides right.
        from.x = home + (i == 0 ? -SLIDE_DISTANCE : SLIDE_DISTANCE);
        strip->node.SetLocalPosition(from);
        Tween::MoveTo(strip->node, {X = home, TIME = SLIDE_TIME, IS_LOCAL = true});
    }
    audio->SePlay(Se::SLIDE_IN);
    for (const Ref<Text>& text : userNameText)
        if (text) Fade(text, 1);
    if (battleDataTextBack) Fade(battleDataTextBack, 1);
    if (battleDataText) Fade(battleDataText, 1);
    co_await Seconds(SLIDE_TIME);

    if (vsProduction) vsProduction->Play();
    for (const Ref<ParticleController>& letter : vsEffect) {
        if (!letter) continue;
        Tween::Stop(letter->node);
        Vec3 at = letter->node.LocalPosition();
        at.z = 0;
        letter->node.SetLocalPosition(at);
        // The spin waits out the letter's own particle delay, so that it starts turning as it
        // appears.
        const float start = letter->particle ? letter->particle->settings.delay : 0;
        Tween::RotateTo(letter->node, {Z = VS_TURNS, TIME = VS_TURN_TIME, DELAY = start, IS_LOCAL = true,
                                       EASE_TYPE = Ease::easeInQuad});
    }
    // The explosion is timed from the second letter: a particle delay of 0.5 puts the sound 0.8
    // seconds from now, inside the VS_TIME wait.
    if (vsEffect.size() > 1 && vsEffect[1] && vsEffect[1]->particle)
        StartRoutine(SePlayRoutine(Se::EXPLOSION, vsEffect[1]->particle->settings.delay + EXPLOSION_AFTER_LETTER));
    co_await Seconds(VS_TIME);

    // The black is complete before the backdrop goes and the callback runs, so what follows starts
    // behind a covered screen.
    if (fade) co_await Seconds(Fade(fade, 1));
    back->node.SetActive(false);
    if (OnFinishProduction) OnFinishProduction();
}

}  // namespace brisken

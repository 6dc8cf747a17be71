/*
 * Runs the defeat sequence as one coroutine that starts tweens, sounds and particles and then
 * waits fixed times, or for a tap, before the next step. OnEnable calls Reset, which hides the
 * widgets and lowers isActive; SetData fills in the texts and raises it; Play starts the routine
 * only while it is up. The calls must therefore come in that order, with SetData after the
 * component is enabled. Nothing ties the routine to the end of a tween, so a changed tween time
 * needs its matching wait checked too.
 */
#include "tournament/LoseProduction.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/TouchManager.h"
#include "frame/effects/ParticleController.h"
#include "frame/widgets/UiSlicedController.h"
#include "match/CharacterManager.h"
#include "tournament/BattleStartProduction.h"
#include "tournament/FadeAlpha.h"
#include "tournament/TournamentManagerWordList.h"

namespace brisken {
namespace {

constexpr float DEFAULT_FADE_TIME = 0.5f;
constexpr float BACKDROP_ALPHA = 0.8f, DIM_ALPHA = 0.5f, BALL_ALPHA = 0.8f;
constexpr float TITLE_TIME = 0.5f;
constexpr float SPOTLIGHT_TIME = 0.2f, SPOTLIGHT_WAIT = 0.5f, SPOTLIGHT_OFF_TIME = 0.1f;
constexpr float LETTER_TURNS = 1800, LETTER_TIME = 2, LETTERS_WAIT = 3;
constexpr float WORD_DELAY = 0.75f, REGRET_TIME = 1, ENCOURAGE_TIME = 1.5f;

}  // namespace

void LoseProduction::OnEnable() {
    Reset();
}

// A missing text widget is skipped and does not keep isActive from being raised, so the sequence
// can run without its captions.
void LoseProduction::SetData(int battleNum, int battleNo, std::string userName) {
    if (battleDataText) battleDataText->SetText(BattleStartProduction::RoundText(battleNum, battleNo));
    if (userNameText) userNameText->SetLiteral(userName);
    isActive = true;
}

void LoseProduction::Reset() {
    // These two sheets are switched off as well as made transparent, because the routine activates
    // each of them itself when its fade-in starts.
    for (const Ref<UiSpriteController>& sprite : {back, navigatorBack}) {
        if (!sprite) continue;
        // The tween is stopped before the alpha is set; a fade still running from an earlier visit
        // would otherwise write over the zero.
        Tween::Stop(sprite->node);
        sprite->SetColorA(0);
        sprite->node.SetActive(false);
    }
    // These stay active at zero alpha, since the routine only fades them in and does not activate
    // them. The explicit conversion to the base Ref gives the braced list a single element type.
    for (const Ref<UiSpriteController>& sprite :
         {Ref<UiSpriteController>(userNameBack), Ref<UiSpriteController>(battleDataTextBack)}) {
        if (!sprite) continue;
        Tween::Stop(sprite->node);
        sprite->SetColorA(0);
        sprite->node.SetActive(true);
    }
    for (const Ref<Text>& text : {userNameText, battleDataText}) {
        if (!text) continue;
        Tween::Stop(text->node);
        text->SetAlpha(0);
        text->node.SetActive(true);
    }
    if (vsProduction) {
        vsProduction->Clear();
        vsProduction->Stop();
    }
    for (const Ref<ParticleController>& letter : vsText)
        if (letter) letter->Reset();
    // Only x is flattened, so a light keeps its laid-out height and depth and can later be opened
    // by scaling x alone.
    for (const Node& light : spotLight) {
        Tween::Stop(light);
        Vec3 scale = light.LocalScale();
        scale.x = 0;
        light.SetLocalScale(scale);
    }
    if (ball) {
        Tween::Stop(ball->node);
        ball->SetColorA(0);
    }
    if (tapHint) tapHint.SetActive(false);
    isActive = false;
}

// A negative time selects the default, while zero is passed on as it is: -1 becomes 0.5 and 0
// stays 0. The sprite is dereferenced at once, so the caller has to test it first.
float LoseProduction::Fade(Ref<UiSpriteController> sprite, float alpha, float time) {
    return FadeAlpha(sprite->node, alpha, time < 0 ? DEFAULT_FADE_TIME : time);
}

float LoseProduction::Fade(Ref<Text> text, float alpha, float time) {
    return FadeAlpha(text->node, alpha, time < 0 ? DEFAULT_FADE_TIME : time);
}

// The callback is replaced even when isActive is down and no routine starts. isActive is not
// lowered by a finished run; that is left to Reset.
void LoseProduction::Play(float delay, Action onFinishProduction) {
    OnFinishProduction = onFinishProduction;
    if (isActive) StartRoutine(BattleStartProductionRoutine(delay));
}

Routine LoseProduction::BattleStartProductionRoutine(float delay) {
    // The backdrop is used without further tests below and is what the tap checks look at, so
    // without it the routine ends here, before the callback.
    if (!back) co_return;
    co_await Seconds(delay);

    Fade(back, BACKDROP_ALPHA, DEFAULT_FADE_TIME);
    back->node.SetActive(true);
    if (userNameBack) Fade(userNameBack, 1, DEFAULT_FADE_TIME);
    if (userNameText) Fade(userNameText, 1, DEFAULT_FADE_TIME);
    if (battleDataTextBack) Fade(battleDataTextBack, 1, DEFAULT_FADE_TIME);
    if (battleDataText) Fade(battleDataText, 1, DEFAULT_FADE_TIME);
    const Ref<AudioManager> audio = AudioManager::Instance();
    audio->BgmStop(Bgm::MAX_NUM, true);
    co_await Seconds(TITLE_TIME);

    // The width is zeroed again so that the light opens from nothing whatever happened during the
    // delay. It spreads in 0.2 s, and the wait of 0.5 s leaves 0.3 s of stillness before the
    // letters.
    for (const Node& light : spotLight) {
        Tween::Stop(light);
        Vec3 scale = light.LocalScale();
        scale.x = 0;
        light.SetLocalScale(scale);
        Tween::ScaleTo(light, {X = 1.f, TIME = SPOTLIGHT_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutExpo});
    }
    if (ball) Fade(ball, BALL_ALPHA, SPOTLIGHT_TIME);
    co_await Seconds(SPOTLIGHT_WAIT);

    if (vsProduction) vsProduction->Play();
    audio->SePlay(Se::TOURNAMENT_LOSE);
    // Letters and anchors are paired by index. With three letters and two anchors, the third gets
    // an empty Node and spins without dropping.
    for (size_t i = 0; i < vsText.size(); ++i) {
        const Ref<ParticleController>& letter = vsText[i];
        if (!letter) continue;
        Tween::Stop(letter->node);
        Vec3 at = letter->node.LocalPosition();
        at.z = 0;
        letter->node.SetLocalPosition(at);
        const Node anchor = i < vsTextAnchor.size() ? vsTextAnchor[i] : Node();
        if (anchor) {
            Tween::Stop(anchor);
            // The height is set to 0 first because MoveFrom below ends at the position where the
            // anchor stands: the letter falls from LETTER_DROP to 0.
            Vec3 place = anchor.LocalPosition();
            place.y = 0;
            anchor.SetLocalPosition(place);
        }
        letter->Reset();
        letter->SetIsSimulateActive(true);
        if (letter->particle) letter->particle->Play();
        // Spin and drop wait for the particle system's own start delay, so that they begin
        // together with the letter. A delay of 0.5 ends them at 2.5 s, inside the 3 s waited after
        // the loop; a delay above 1 would outlast it.
        const float start = letter->particle ? letter->particle->settings.delay : 0;
        Tween::RotateTo(letter->node, {Z = LETTER_TURNS, TIME = LETTER_TIME, DELAY = start, IS_LOCAL = true,
                                       EASE_TYPE = Ease::easeOutQuart});
        if (anchor) {
            Tween::MoveFrom(anchor, {Y = LETTER_DROP, TIME = LETTER_TIME, DELAY = start, IS_LOCAL = true,
                                     EASE_TYPE = Ease::easeOutBounce});
        }
    }
    co_await Seconds(LETTERS_WAIT);

    const Ref<CharacterManager> navigator = CharacterManager::Instance();
    const Vec3 stand = navigatorAnchor ? navigatorAnchor.Position() : Vec3();
    navigator->Show(CharacterManager::GIRL, stand, CharacterManager::FaceType::SP_3, 1, true);
    navigator->SetEffectVisible(false);
    // The draw and the read are two calls: this one chooses the line and GetWordData returns it.
    // The result is copied into a local because the encouragement is drawn later, while this
    // line's voice still has to be stopped by name.
    TournamentManagerWordList::GetRandomLoseRegret();
    const TournamentManagerWordList::WordData regret = TournamentManagerWordList::GetWordData();
    // Word and voice get the same delay, so they start together 0.75 s after the navigator is
    // shown.
    navigator->ShowWord(regret.word, WORD_DELAY);
    audio->VoicePlay(regret.voice, false, 0, 1, 1, WORD_DELAY);
    if (navigatorBack) {
        Fade(navigatorBack, DIM_ALPHA, DEFAULT_FADE_TIME);
        navigatorBack->node.SetActive(true);
    }
    co_await Seconds(REGRET_TIME);

    const Node backdrop = back->node;
    // The node is captured by value and the same test serves all three waits. It is first polled
    // after REGRET_TIME, so the regret stays up for at least one second.
    const auto tapped = [backdrop] { return TouchManager::Instance()->CheckHitObject(backdrop, 0); };
    if (tapHint) tapHint.SetActive(true);
    co_await Until(tapped);
    if (tapHint) tapHint.SetActive(false);
    navigator->Show(CharacterManager::GIRL, stand, CharacterManager::FaceType::SP_0, 1, false);
    navigator->SetEffectVisible(false);
    audio->VoiceStop(regret.voice);
    TournamentManagerWordList::GetRandomLoseEncourage();
    const TournamentManagerWordList::WordData encourage = TournamentManagerWordList::GetWordData();
    navigator->ShowWord(encourage.word);
    audio->VoicePlay(encourage.voice);
    co_await Seconds(ENCOURAGE_TIME);

    if (tapHint) tapHint.SetActive(true);
    co_await Until(tapped);
    if (tapHint) tapHint.SetActive(false);
    navigator->Hide(0, true);
    navigator->HideWord();
    if (navigatorBack) Fade(navigatorBack, 0, DEFAULT_FADE_TIME);
    co_await Seconds(DEFAULT_FADE_TIME);

    if (tapHint) tapHint.SetActive(true);
    co_await Until(tapped);
    if (tapHint) tapHint.SetActive(false);
    // The lettering that each simulate action holds lets go.
    for (const Ref<ParticleController>& letter : vsText)
        if (letter && letter->particle) letter->particle->Play();
    Fade(back, 0, DEFAULT_FADE_TIME);
    for (const Ref<UiSpriteController>& sprite :
         {Ref<UiSpriteController>(userNameBack), Ref<UiSpriteController>(battleDataTextBack)})
        if (sprite) Fade(sprite, 0, DEFAULT_FADE_TIME);
    for (const Ref<Text>& text : {userNameText, battleDataText})
        if (text) Fade(text, 0, DEFAULT_FADE_TIME);
    for (const Node& light : spotLight) {
        // Here the width is not reset first, so a light closes from whatever width it has.
        Tween::Stop(light);
        Tween::ScaleTo(light, {X = 0.f, TIME = SPOTLIGHT_OFF_TIME, IS_LOCAL = true});
    }
    if (ball) {
        Tween::Stop(ball->node);
        ball->SetColorA(0);
    }
    audio->BgmPlay(Bgm::TOURNAMENT, true, 0, 1);
    co_await Seconds(DEFAULT_FADE_TIME);

    // The sheets go off after their fades have had time to finish. The callback comes last, when
    // the backdrop is already out of the way for whatever it starts.
    back->node.SetActive(false);
    if (navigatorBack) navigatorBack->node.SetActive(false);
    if (OnFinishProduction) OnFinishProduction();
}

}  // namespace brisken

/*
 * Plays the title's movement and voices. PlayOpening is the main line: it waits for the login
 * bonus to open or end, then brings in the buttons, the logo and a navigator in turn, and holds
 * the title call until the bonus and the help are both out of the way. The series button's shake
 * and its mark run beside it on their own timing.
 */
#include "data/PrefsAccess.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "frame/AudioManager.h"
#include "frame/PlacementExtensions.h"
#include "frame/widgets/UiSpriteController.h"
#include "match/CharacterManager.h"
#include "menus/Scene_Help.h"
#include "menus/title/Scene_Title.h"

namespace brisken {
namespace {

constexpr Vec3 LOGO_START{0, 520, -5};
// Both are measured from the same moment, so PlayOpening waits only the difference, 0.2 seconds,
// between logo and navigator.
constexpr float LOGO_DELAY = 0.3f, CHARA_DELAY = 0.5f;  // after the buttons start
// Button 0 starts after 0.4 seconds, button 1 after 0.5 and button 2 after 0.6.
constexpr float FIRST_BUTTON_DELAY = 0.4f, BUTTON_INTERVAL = 0.1f;
constexpr float BOY_DROP = 8;
constexpr float TITLE_CALL_DELAY = 1.25f, TITLE_CALL_TIME = 2.5f;
constexpr int SERIES_MARK_PERIOD = 5;  // showings

}  // namespace

void Scene_Title::TitleAnimation() {
    // Done before the routine's first wait, so the logo is not seen at its landing place while the
    // bonus is pending.
    logoObj.SetLocalPosition(LOGO_START);
    StartRoutine(PlayOpening());
}

// It starts over each time the title is shown, since leaving ends it.
Routine Scene_Title::PlayOpening() {
    // A bonus may end without opening its calendar, so either flag is enough. On later showings
    // the finished flag is already true and this passes at once.
    co_await Until([this] { return isfinishLoginBonusDialog || isopenLoginBonusDialog; });
    PlayButtonAnim();

    co_await Seconds(LOGO_DELAY);
    Tween::MoveTo(logoObj, {POSITION = logoMovePos.LocalPosition(), TIME = 1.5f, IS_LOCAL = true,
                            EASE_TYPE = Ease::easeOutBounce});

    co_await Seconds(CHARA_DELAY - LOGO_DELAY);
    CharacterManager::Instance()->SetRandomChara();
    // Drawn once and kept, because the voice and the last ShowChara must belong to the same
    // navigator.
    const int no = Random::Range(0, 2);
    ShowChara(no, true, 0.4f);

    // Behind the calendar the logo has long since landed.
    const float callDelay = isfinishLoginBonusDialog ? TITLE_CALL_DELAY : TITLE_CALL_DELAY - 1;
    // The delay is chosen before this wait because the finished flag is true after it in either
    // case: 1.25 seconds if the bonus was already over, 0.25 if it was not.
    co_await Until([this] { return isfinishLoginBonusDialog && !Scene_Help::Instance()->IsShowHelp(); });
    co_await Seconds(callDelay);
    if (isFirstShow) {
        if (no == CharacterManager::BOY) {
            AudioManager::Instance()->VoicePlay(BoyVoice::TITLE_CALL);
        } else {
            AudioManager::Instance()->VoicePlay(GirlVoice::TITLE_CALL);
        }
        co_await Seconds(TITLE_CALL_TIME);
    }
    ShowChara(no, false, 0.5f);
}

void Scene_Title::PlayButtonAnim() {
    for (int i = 0; i < std::ssize(animButton); ++i) {
        animButton[i].SetLocalScale({0, 0, 1});
        Tween::ScaleTo(animButton[i], {X = 1.f, Y = 1.f, TIME = 0.5f, EASE_TYPE = Ease::easeOutBack,
                                       DELAY = FIRST_BUTTON_DELAY + BUTTON_INTERVAL * i});
    }
}

void Scene_Title::ShowChara(int no, bool isFade, float fadeTime) {
    // The number doubles as a multiplier: 0 stands at the anchor's height, 1 stands 8 units lower.
    CharacterManager::Instance()->Show(no, charaAnchor.Position() - math::UP * (BOY_DROP * no),
                                       CharacterManager::FaceType::NORMAL, charaAnchor.LocalScale().x, isFade,
                                       fadeTime);
    CharacterManager::Instance()->SetDepth(charaAnchor.Position().z);
}

void Scene_Title::ShakeTormundButton() {
    Tween::Stop(tormundButton);
    // A shake stopped midway leaves the button tilted, so the angle is zeroed before the next one
    // starts from it.
    TormundButtonShakeEnd();
    Tween::ShakeRotation(tormundButton, {Z = 5.f, TIME = 1.f, DELAY = 3.f, IS_LOCAL = true, LOOP_TYPE = LoopType::loop,
                                         CALL_END_METHOD = {this, &Scene_Title::TormundButtonShakeEnd}});
}

void Scene_Title::TormundButtonShakeEnd() {
    SetLocalEulerAnglesZ(tormundButton, 0);
}

void Scene_Title::ShowTormundCheck() {
    const int count = Prefs::GetIntInRange(TORMUND_CHECK_CNT, 0, SERIES_MARK_PERIOD - 1);
    // The stored count runs 0, 1, 2, 3, 4, 0, so the mark shows at one showing in five. It is
    // advanced before the early return, or the cycle would stick.
    Prefs::SetInt(TORMUND_CHECK_CNT, (count + 1) % SERIES_MARK_PERIOD);

    const Node mark = tormundCheck->node;
    mark.SetActive(count == 0);
    if (count != 0) return;
    // A pulse from an earlier showing may still be running, and it would fight the new growth from
    // zero.
    Tween::Stop(mark);
    mark.SetLocalScale({0, 0, 1});
    tormundCheck->SetColorA(1);
    Tween::ScaleTo(mark, {X = 1.f, Y = 1.f, TIME = 1.f});
    // The growth takes 1 second, so a wait of 1.25 keeps the two scale tweens on this node from
    // overlapping.
    StartRoutine(LinesObjScalingRoutine(1.25f));
}

Routine Scene_Title::LinesObjScalingRoutine(float delay) {
    co_await Seconds(delay);
    Tween::ScaleTo(tormundCheck->node,
                   {X = 1.1f, Y = 1.1f, TIME = 1.f, EASE_TYPE = Ease::easeInOutSine, LOOP_TYPE = LoopType::pingPong});
}

void Scene_Title::DelaySePlayBall() {
    AudioManager::Instance()->SePlay(Se::BALL_SHOT);
}

}  // namespace brisken

/*
 * Steps through the navigator's script one tap at a time and turns a line that names a phase into
 * practice on the desk. Talk and practice alternate: ClickTutorial advances tutorialIdx,
 * StartPhase hides the talk and arms the phase, and CallNextTutorial brings the talk back once the
 * goal is met. The end of the script and the skip button both finish in Leave, which records the
 * tutorial as done before it changes the scene. tutorialFade doubles as the talk flag that the
 * rackets and the camera read.
 */
#include "practice/tutorial/TutorialManager.h"

#include "data/Define.h"
#include "data/GameSaveData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/effects/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/SceneManager.h"
#include "frame/widgets/UiSlicedController.h"
#include "practice/tutorial/TutorialBall.h"
#include "practice/tutorial/TutorialRacket.h"
#include "practice/tutorial/TutorialTextData.h"

namespace brisken {
namespace {

using namespace TutorialTextData;

constexpr float OPENING_DELAY = 1;
constexpr float FADE_IN_TIME = 0.5f;
constexpr float FIRST_FEED_DELAY = 1;
constexpr float THEME_PADDING = 65;

// Indexed by the value of TutorialPhase, so the order must follow the enum; NONE takes the empty
// first entry.
constexpr const char* PHASE_NAMES[] = {"",           "IsWaitBasicMove", "IsWaitServe", "IsWaitNormal", "IsWaitSmash",
                                       "IsWaitDrop", "IsWaitHighClear"};

}  // namespace

void TutorialManager::Init() {
    InitDesk();
    tutorialTouchBloack.SetActive(true);
    animator->node.SetActive(false);
    skipButton.SetActive(true);
    themeLocalYDef = themeDescBack->node.LocalPosition().y;
    WaitAfterExec(OPENING_DELAY, {this, &TutorialManager::OpenTalk});
    // Armed before the first talk, because UpdateCameraPos returns early in this phase and so
    // leaves the camera at rest during the opening delay.
    phase = TutorialPhase::BASIC_MOVE;
}

void TutorialManager::OpenTalk() {
    tutorialIdx = 0;
    const Line& greeting = arrayText[tutorialIdx];
    tutorialFade.SetActive(true);
    ShowThemeDesc(std::string(themeDesc[0]), 0);

    const auto navigator = CharacterManager::Instance();
    navigator->Show(CharacterManager::GIRL, tutorialAnchor.Position(), greeting.face, 1, true, FADE_IN_TIME);
    navigator->ShowWord(strings::Replace(greeting.text, "{}", Define::APPLI_NAME_JP), FADE_IN_TIME);
    AudioManager::Instance()->VoicePlay(Random::Range(1, 100) <= 50 ? GirlVoice::TUTORIAL_0 : GirlVoice::TUTORIAL_1);
    SendRacketsHome();
}

void TutorialManager::ClickTutorial() {
    ++tutorialIdx;
    PlayButtonSound();
    if (tutorialIdx >= std::ssize(arrayText)) {
        HideTalk();
        Leave();
        return;
    }

    const Line& line = arrayText[tutorialIdx];
    // A line with a phase is not spoken; it only starts that phase.
    if (line.phase != TutorialPhase::NONE) return StartPhase(line.phase);

    const auto navigator = CharacterManager::Instance();
    navigator->Show(CharacterManager::GIRL, tutorialAnchor.Position(), line.face);
    navigator->ShowWord(line.text);
    if (line.demonstration == Demonstration::TOUCH) {
        spCursor->color = colors::WHITE.WithAlpha(0);
        animator->node.SetActive(true);
        animator->Play(TOUCH_CLIP);
    } else if (line.demonstration == Demonstration::SLIDE) {
        // Relies on an earlier TOUCH line of the same talk to have activated the node, since
        // HideTalk switches it off.
        animator->Play(SLIDE_CLIP);
    }
    if (line.voice) AudioManager::Instance()->VoicePlay(*line.voice);
}

void TutorialManager::HideTalk() {
    tutorialTouchBloack.SetActive(false);
    tutorialFade.SetActive(false);
    animator->node.SetActive(false);
    CharacterManager::Instance()->Hide();
    CharacterManager::Instance()->HideWord();
}

void TutorialManager::StartPhase(TutorialPhase next) {
    // Must come before SetServe, whose prompt camera update would otherwise still see a talk and
    // go to the resting pose.
    HideTalk();
    // The argument starts the old theme sliding out and gives its duration as the new one's delay:
    // with 1.25 s, 0.625 s out and then 1.25 s in.
    ShowThemeDesc(std::string(themeDesc[static_cast<int>(next)]), HideThemeDesc());

    if (next == TutorialPhase::BASIC_MOVE) {
        phase = next;
    } else if (next == TutorialPhase::SERVE) {
        ball->Show(true);
        phase = next;
        SetServe(false);
        arrayRacket[MAIN_PLAYER_RACKET_NO]->InitGrip();
    } else {
        for (const auto& racket : arrayRacket) racket->ResetPos();
        WaitAfterExec(FIRST_FEED_DELAY, {this, &TutorialManager::StartFeeding, next});
    }
}

void TutorialManager::StartFeeding(TutorialPhase shot) {
    ball->Show(true);
    // Set before SetReceive, because PracticeServe picks the height and depth of the feed by the
    // phase.
    phase = shot;
    SetReceive(false);
}

void TutorialManager::CallNextTutorial() {
    if (phase != TutorialPhase::NONE) {
        // This must land on a spoken line or the end of the script: a phase started here would be
        // wiped by the reset to NONE below.
        AchievedNowTutorial();
        if (IsWaitServe()) StopChengeServeCourtColor();
        Log::Info(PHASE_NAMES[static_cast<int>(phase)]);
        phase = TutorialPhase::NONE;
    }
    SendRacketsHome();
}

void TutorialManager::AchievedNowTutorial() {
    AudioManager::Instance()->SePlay(Se::SE_TRANSITION);
    tutorialFade.SetActive(true);
    ClickTutorial();
}

void TutorialManager::ClickSkipButton() {
    // The button's own active state makes a second tap do nothing.
    if (!skipButton.IsActiveSelf()) return;
    skipButton.SetActive(false);
    PlayButtonSound();
    Leave();
}

void TutorialManager::Leave() {
    GameSaveData::SetTutorial(true);
    const auto scenes = SceneManager::Instance();
    if (scenes->CheckPrevScene(SceneType::TITLE)) {
        scenes->NextScene(SceneType::TITLE);
    } else {
        GameSaveData::SetSelectMainGameMode(GameSaveData::MainGameMode::SINGLE);
        scenes->NextScene(SceneType::MAIN_GAME);
    }
}

float TutorialManager::HideThemeDesc() {
    const float time = themeMoveTime / 2;
    Tween::MoveTo(themeDescBack->node, {Y = themeLocalYDef, TIME = time, IS_LOCAL = true, EASE_TYPE = Ease::linear});
    return time;
}

void TutorialManager::ShowThemeDesc(std::string theme, float delay, float time) {
    StartRoutine(BringInTheme(std::move(theme), delay, time < 0 ? themeMoveTime : time));
}

// Takes the text by value, because the routine resumes after its caller has returned.
Routine TutorialManager::BringInTheme(std::string theme, float delay, float time) {
    co_await Seconds(delay);
    themeDescText->SetText(theme);
    // Measured after SetText, so the width fits the new text: 300 wide gives a back of 365.
    themeDescBack->SetDimensionsX(themeDescText->Size().x + THEME_PADDING);
    Tween::MoveTo(themeDescBack->node, {Y = 0.f, TIME = time, IS_LOCAL = true});
}

}  // namespace brisken

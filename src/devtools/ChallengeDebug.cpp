/*
 * Handles the panel's buttons, which act on the clock, the stage's clear flag and the screen
 * capture. For a capture it passes a rectangle, a file name and a callback to ScreenShotManager,
 * and the callback hides the listed objects and shows them again.
 */
#include "devtools/ChallengeDebug.h"

#include "challenge/ChallengeData.h"
#include "challenge/ChallengeStage.h"
#include "challenge/ChallengeStageManager.h"
#include "challenge/Scene_Challenge.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "frame/AudioManager.h"
#include "promotion/ScreenShotManager.h"

namespace brisken {

void ChallengeDebug::OnCreate() {
    node.SetActive(ChallengeData::DEBUG);
}

// Only the first object decides the clock, whatever the others show.
void ChallengeDebug::ClickDebugBtn() {
    PlayButtonSound();
    for (size_t i = 0; i < debugBtnList.size(); ++i) {
        const Node object = debugBtnList[i];
        object.SetActive(!object.IsActiveSelf());
        // The state is read after the flip, so a first object that has just appeared sets the
        // scale to 0. An empty list leaves the clock alone.
        if (i == 0) Time::SetScale(object.IsActiveSelf() ? 0 : 1);
    }
}

// Named after the stage alone, so that the picture lands in the capture folder as "<stage>.jpg".
void ChallengeDebug::ClickScreenShotBtn() {
    const Ref<ChallengeStage> stage =
        ChallengeStageManager::Exists() ? ChallengeStageManager::Instance()->GetStage() : Ref<ChallengeStage>();
    if (!stage) return Log::Info("no stage to capture");
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    // On a 1000 by 2000 screen the rectangle is 950 by 1300 at x 25 and y 700. It touches the top
    // edge, so y counts from the bottom.
    ScreenShotManager::Instance()->ScreenShot(
        {this, &ChallengeDebug::ScreenShotBeforeAfter}, {}, static_cast<int>((width - width * CAPTURE_WIDTH) * 0.5f),
        static_cast<int>(height - height * CAPTURE_HEIGHT), static_cast<int>(width * CAPTURE_WIDTH),
        static_cast<int>(height * CAPTURE_HEIGHT), strings::Replace(stage->node.Name(), "(Clone)", ""),
        ScreenShotManager::IMAGE_FORMAT_TYPE::JPEG);
}

void ChallengeDebug::ScreenShotBeforeAfter(bool _before) {
    Log::Info(_before ? "撮影前" : "撮影後");
    // The second call shows every listed object, even one that was inactive before the capture.
    for (const Node& object : invisibleScreenShotObj) object.SetActive(!_before);
}

void ChallengeDebug::ClickChallengeClear() {
    PlayButtonSound();
    Scene_Challenge::IsStageClear = true;
}

}  // namespace brisken

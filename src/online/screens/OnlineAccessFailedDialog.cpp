#include "online/screens/OnlineAccessFailedDialog.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "frame/AudioManager.h"
#include "online/screens/Scene_Online.h"

namespace brisken {

namespace {

constexpr float POP_TIME = 0.2f;
constexpr float CLOSE_TIME = 0.3f;  // the window has shrunk by then

}  // namespace

void OnlineAccessFailedDialog::Show(FAILED_TYPE type) {
    FailedType = type;
    CancelCall({this, &OnlineAccessFailedDialog::Closed});
    dialog.SetActive(true);
    const Vec3 scale = frame.LocalScale();
    Tween::Stop(frame);
    frame.SetLocalScale({0, 0, scale.z});
    Tween::ScaleTo(frame, {X = 1.f, Y = 1.f, TIME = POP_TIME, EASE_TYPE = Ease::easeOutQuad});
    // The window has grown before the clock stops: nothing that waits on the game clock runs on behind it.
    if (type == FAILED_TYPE::DISCONNECT) CallAfter(POP_TIME, {this, &OnlineAccessFailedDialog::StopClock});
}

void OnlineAccessFailedDialog::StopClock() {
    // Whatever frame the delayed call lands in, the window stands whole behind the stopped clock.
    Tween::Stop(frame);
    frame.SetLocalScale({1, 1, frame.LocalScale().z});
    Time::SetScale(0);
}

void OnlineAccessFailedDialog::ClickHide() {
    CancelCall({this, &OnlineAccessFailedDialog::StopClock});
    Time::SetScale(1);
    PlayButtonSound();
    Hide();
}

void OnlineAccessFailedDialog::Hide() {
    Tween::ScaleTo(frame, {X = 0.f, Y = 0.f, TIME = POP_TIME, EASE_TYPE = Ease::easeOutQuad});
    CallAfter(CLOSE_TIME, {this, &OnlineAccessFailedDialog::Closed});
}

void OnlineAccessFailedDialog::Closed() {
    dialog.SetActive(false);
    if (FailedType == FAILED_TYPE::TITLE || FailedType == FAILED_TYPE::DISCONNECT) sceneOnline->ToTitle();
}

}  // namespace brisken

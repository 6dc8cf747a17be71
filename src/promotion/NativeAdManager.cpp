/*
 * Runs a panel that shows one house ad and can double as a loading screen. Fill puts an ad's
 * picture and texts in place and remembers its link; LoadStart begins a timed run that OnUpdate
 * carries to the end, moving the gauge and then swapping in the start button. The run only
 * measures time and follows no real loading. Clicks on the ad open the link or a substitute event,
 * while the start button runs the callback given to LoadStart.
 */
#include "promotion/NativeAdManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "platform/Platform.h"
#include "promotion/AdManager.h"
#include "promotion/HouseAdManager.h"
#include "promotion/TipsManager.h"

namespace brisken {
namespace {

constexpr float SHORTEST_RUN = 3;
constexpr float LONGEST_RUN = 5;
constexpr float PULSE_SCALE = 0.9f;
constexpr float PULSE_TIME = 0.5f;
constexpr float CLICK_EVENT_DELAY = 0.4f;

}  // namespace

void NativeAdManager::Show(bool show) {
    // Showing and hiding both put the gauge back to empty and the start button out of sight, so a
    // panel does not reappear with a finished gauge.
    ShowLoadingParts(0, false);
    if (tipsManager) tipsManager->ChangeTips();
    node.SetActive(show);
    SetNativeObjActive(true);
    AdManager::Instance()->ShowBanner(AdManager::BANNER_POS::BOTTOM, !show);
}

void NativeAdManager::SetNativeObjActive(bool isActive) {
    if (nativeObj) nativeObj.SetActive(isActive);
}

void NativeAdManager::Fill(const AppData& data) {
    if (adTex) adTex->SetPicture(data.nativeAdTex);
    if (adTitle) adTitle->SetText(data.appName);
    if (adDescription) adDescription->SetText(data.appDesc);
    SetHouseAdClickListener(data);
}

void NativeAdManager::SetHouseAdClickListener(const AppData& data) {
    houseAdUrl = data.GetUrl();
    // Filling the panel drops any substitute event, so SetAdClickEvent has to be called after Fill
    // to have an effect.
    adClickEvent = {};
}

void NativeAdManager::LoadStart(Action onStart) {
    callBack = std::move(onStart);
    loadTime = 0;
    isLoad = true;
    LOAD_TIME = Random::Range(SHORTEST_RUN, LONGEST_RUN);
    animetionCarveNo = Random::Range(0, static_cast<int>(animetionCarve.size()));
}

void NativeAdManager::OnUpdate() {
    // Without a gauge the run never advances or ends.
    if (!isLoad || !gaugeTex) return;
    // Unscaled time keeps the gauge moving while the game's own time is stopped.
    loadTime += Time::UnscaledDelta();
    isLoad = loadTime < LOAD_TIME;
    // With a run of 4 seconds, 3 seconds in reads the curve at 0.75. From 4 seconds on the curve
    // is not read: the fill is 1 whatever the curve ends on, and isLoad is already false, so this
    // happens once per run.
    ShowLoadingParts(isLoad ? animetionCarve[animetionCarveNo].Evaluate(loadTime / LOAD_TIME) : 1, !isLoad);
}

void NativeAdManager::ShowLoadingParts(float fill, bool isDone) {
    if (!gaugeTex) return;
    gaugeTex->fillAmount = fill;
    loadingTextNow.SetActive(!isDone);
    loadingTextEnd.SetActive(isDone);
    startButtonUnload.SetActive(!isDone);
    startButton.SetActive(isDone);
    // The pulse loops without end, so it is stopped and the scale restored before a new one
    // starts; otherwise the button could keep a size from mid-pulse.
    Tween::Stop(startButton);
    startButton.SetLocalScale(math::ONE);
    if (isDone) {
        Tween::ScaleTo(startButton, {X = PULSE_SCALE, Y = PULSE_SCALE, TIME = PULSE_TIME, EASE_TYPE = Ease::linear,
                                     LOOP_TYPE = LoopType::pingPong});
    }
}

void NativeAdManager::ClickAd() {
    Platform::OpenUrl(houseAdUrl);
    // Every opened link is reported; the house ad manager picks out the LINE account's and pays
    // its reward.
    HouseAdManager::Instance()->CheckShowLineFriendRegister(houseAdUrl);
}

void NativeAdManager::ClickAdButton() {
    adClickEvent ? ClickCheck() : ClickAd();
}

void NativeAdManager::ClickCheck() {
    StartRoutine(RunAdClickEvent());
}

Routine NativeAdManager::RunAdClickEvent() {
    co_await Seconds(CLICK_EVENT_DELAY);
    adClickEvent();
}

void NativeAdManager::ClickStart() {
    // The start button is active only once a run is done, so a call before that does nothing.
    if (!startButton || !startButton.IsActiveSelf()) return;
    AdManager::Instance()->ShowNativeAd(AdManager::NATIVE_LOADING, false, true);
    callBack();
}

void NativeAdManager::ClickClose() {
    Show(false);
    PlayButtonSound();
}

}  // namespace brisken

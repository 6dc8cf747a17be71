/*
 * Runs the two ways to earn something from ads: reward videos and the offer wall. A video starts
 * in PlayVideoAds, and its reported result, or a failure when none arrives after a return to the
 * game, passes through CompleteVideoAd, which starts the cool-down after a success and hands the
 * result to the stored callback. On the wall, GetRewardPoint asks for the balance, the answer is
 * spent, and points are paid once the spending is confirmed. balanceBeingSpent is above 0 during
 * that spending and keeps a second one from starting.
 */
#include "data/PrefsAccess.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "match/PointGetProduction.h"
#include "platform/Platform.h"
#include "platform/ads/AdNetworks.h"
#include "promotion/AdManager.h"

namespace brisken {
namespace {

constexpr char VIDEO_AD_FLG[] = "MOVIE_AD_FLG";
constexpr char VIDEO_AD_SAVE_TIME[] = "MOVIE_AD_SAVE_TIME";
constexpr char PREF_OFFERWALL_POINT_IGNORE[] = "PREF_OFFERWALL_POINT_IGNORE";
constexpr double VIDEO_TIME_SPAN = 60;
constexpr float REPORT_GRACE_SECONDS = 1;

OfferWallNetwork& OfferWall() {
    return Platform::Ads().offerWall;
}

std::optional<DateTime> LastVideoTime() {
    const std::optional<int64_t> bits = strings::ParseInt64(Prefs::GetString(VIDEO_AD_SAVE_TIME));
    return bits ? DateTime::FromBinary(*bits) : std::nullopt;
}

}  // namespace

bool AdManager::IsCanPlayElapsedTime() {
    if (!IsAdActive()) return false;
    // The flag marks a finished video whose cool-down has not been seen to end. 45 seconds after
    // it the answer is no; at 60 the flag is cleared and the answer is yes. A saved time that
    // cannot be read counts as past.
    if (!Prefs::GetFlag(VIDEO_AD_FLG)) return true;
    const std::optional<DateTime> last = LastVideoTime();
    if (last && (Time::UtcNow() - last->ToUniversal()).TotalSeconds() < VIDEO_TIME_SPAN) return false;
    Prefs::Store(VIDEO_AD_FLG, 0);
    return true;
}

bool AdManager::IsCanPlayVideoAds(bool limitless) {
    const AdNetworks& ads = Platform::Ads();
    return IsAdActive() && (IsCanPlayElapsedTime() || limitless) && (ads.videoA.IsReady() || ads.videoB.IsReady());
}

void AdManager::PlayVideoAds(CompleteVideoAdCallBack callBack, bool limitless) {
    if (!IsAdActive()) return;
    // Stored before the cool-down check, so even a refused call replaces the earlier callback.
    completeVideoAdCallBack = std::move(callBack);
    if (!IsCanPlayElapsedTime() && !limitless) return;

    AdNetworks& ads = Platform::Ads();
    if (ads.videoA.IsReady()) {
        isPlayVideoAds = true;
        ads.videoA.ShowRewarded();
    } else if (ads.videoB.IsReady()) {
        isPlayVideoAds = true;
        ads.videoB.Show({this, &AdManager::HandleShowResult});
    } else {
        Log::Info("視聴できる動画がない");
    }
}

void AdManager::HandleVideoEvent(std::string_view event) {
    // Finds the word anywhere in the event's text; an event with none of the words below is passed
    // over.
    const auto says = [event](std::string_view word) { return event.find(word) != event.npos; };
    if (says("HIDDENREWARDED")) {
        Platform::Ads().videoA.LoadRewarded();
        CompleteVideoAd(true);
    } else if (says("USERCLOSEDEARLY") || says("REWARDREJECTED") || says("REWARDTIMEOUT")) {
        CompleteVideoAd(false);
    }
}

void AdManager::HandleShowResult(VideoNetworkB::Result result) {
    CompleteVideoAd(result == VideoNetworkB::Result::Finished);
}

void AdManager::CompleteVideoAd(bool success) {
    isPlayVideoAds = false;
    if (success) {
        Prefs::SetInt(VIDEO_AD_FLG, 1);
        Prefs::Store(VIDEO_AD_SAVE_TIME, std::to_string(Time::Now().ToBinary()));
    }
    // Taken out before it runs, so a second report of the same video finds no callback, and the
    // callback can itself start another video with a new one.
    const CompleteVideoAdCallBack callBack = std::exchange(completeVideoAdCallBack, {});
    if (!callBack.IsStale()) callBack(success);
}

void AdManager::OnApplicationPause(bool paused) {
    if (!paused) StartRoutine(FailUnreportedVideo());
}

Routine AdManager::FailUnreportedVideo() {
    // A report that arrives within this second clears isPlayVideoAds, and the check below then
    // does nothing.
    co_await Seconds(REPORT_GRACE_SECONDS);
    if (isPlayVideoAds) CompleteVideoAd(false);
}

void AdManager::ConnectOfferWall() {
    OfferWallNetwork& wall = OfferWall();
    wall.onConnected.Add({this, &AdManager::HandleConnectSuccess});
    wall.onConnectFailed.Add({this, &AdManager::HandleConnectFailure});
    wall.onContentFailed.Add({this, &AdManager::HandlePlacementRequestFailure});
    wall.onDismissed.Add({this, &AdManager::HandlePlacementContentDismiss});
    wall.onBalance.Add({this, &AdManager::HandleGetCurrencyBalanceResponse});
    wall.onSpent.Add({this, &AdManager::HandleSpendCurrencyResponse});
    wall.onSpendFailed.Add({this, &AdManager::HandleSpendCurrencyFailure});
    wall.Connect();
}

void AdManager::HandleConnectSuccess() {
    if (!std::exchange(isOfferWallConnected, true)) OfferWall().RequestContent();
}

void AdManager::HandleConnectFailure() {
    OfferWall().Connect();
}

void AdManager::HandlePlacementRequestFailure() {
    OfferWall().RequestContent();
}

// So that the next opening is ready.
void AdManager::HandlePlacementContentDismiss() {
    OfferWall().RequestContent();
}

void AdManager::ShowOfferWall() {
    if (isOfferWallConnected && OfferWall().IsContentReady()) OfferWall().ShowContent();
}

void AdManager::GetRewardPoint(OfferWallCallMethod method) {
    if (!isOfferWallConnected || balanceBeingSpent > 0) return;
    offerWallMethod = std::move(method);
    OfferWall().RequestBalance();
}

void AdManager::HandleGetCurrencyBalanceResponse(int balance) {
    // Two polls can be out at once. The first balance of, say, 30 starts the spending; a second
    // answer is dropped here, or the same 30 would be spent twice.
    if (balance <= 0 || !offerWallMethod || balanceBeingSpent > 0) return;
    balanceBeingSpent = balance;
    OfferWall().Spend(balance);
}

// Points are paid only for currency that is really gone; paying first would pay again after a failed spend.
void AdManager::HandleSpendCurrencyResponse() {
    // Both are emptied before the payment, so the method may poll again from inside its call.
    const int points = std::exchange(balanceBeingSpent, 0);
    const OfferWallCallMethod payOut = std::exchange(offerWallMethod, {});
    // The first balance that an installation sees may stem from an earlier one.
    if (!Prefs::GetFlag(PREF_OFFERWALL_POINT_IGNORE)) return Prefs::Store(PREF_OFFERWALL_POINT_IGNORE, 1);
    payOut(points);
    PointGetProduction::Instance()->Play(points, false, {}, 0, true);
}

void AdManager::HandleSpendCurrencyFailure() {
    // Lifts the block, so the next GetRewardPoint can try the balance again.
    balanceBeingSpent = 0;
}

}  // namespace brisken

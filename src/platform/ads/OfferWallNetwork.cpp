/*
 * Runs an offer wall that answers through events and keeps its balance in the saved preferences.
 * Content must have arrived before the wall can open. Completed offers then raise the balance, and
 * spending lowers it.
 */
#include "platform/ads/OfferWallNetwork.h"

#include <algorithm>
#include <utility>

#include "engine/storage/Prefs.h"

namespace brisken {
namespace {

constexpr char BALANCE_KEY[] = "LOCAL_OFFERWALL_BALANCE";
constexpr int MAX_BALANCE = 1'000'000;

void SetBalance(int balance) {
    Prefs::SetInt(BALANCE_KEY, balance);
    Prefs::Save();
}

}  // namespace

void OfferWallNetwork::Connect() {
    Request([this] { onConnected(); }, [this] { onConnectFailed(); });
}

void OfferWallNetwork::RequestContent() {
    Request([this] { isContentReady = true; }, [this] { onContentFailed(); });
}

void OfferWallNetwork::ShowContent() {
    // One showing uses the content up, so it must be requested again before the next.
    if (std::exchange(isContentReady, false)) isOpen = true;
}

void OfferWallNetwork::RequestBalance() {
    if (!isOpen) Request([this] { onBalance(Balance()); });
}

void OfferWallNetwork::Spend(int amount) {
    Request(
        [this, amount] {
            // The balance is checked on delivery, not when asked, so queued spends cannot overdraw
            // it: with 50 held, two of 30 leave 20 and one failure.
            if (amount > Balance()) return onSpendFailed();
            SetBalance(Balance() - amount);
            onSpent();
        },
        [this] { onSpendFailed(); });
}

void OfferWallNetwork::CompleteOffer(int offer) {
    if (!std::exchange(offersDone[offer], true)) SetBalance(Balance() + OFFER_REWARDS[offer]);
}

void OfferWallNetwork::Dismiss() {
    if (std::exchange(isOpen, false)) Later([this] { onDismissed(); });
}

// The limits are applied on reading: a stored 999,990 plus 30 is saved as 1,000,020 but counts as
// 1,000,000.
int OfferWallNetwork::Balance() {
    return std::clamp(Prefs::GetInt(BALANCE_KEY), 0, MAX_BALANCE);
}

}  // namespace brisken

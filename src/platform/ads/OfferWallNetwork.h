#pragma once

#include <array>

#include "engine/scene/Delegate.h"
#include "platform/ads/AdNetwork.h"

namespace brisken {

// A wall of offers that earn the network's own currency, which the game then spends.
class OfferWallNetwork : public AdNetwork {
public:
    // Each can be earned once in a run of the game.
    static constexpr std::array OFFER_REWARDS{30, 50, 80};

    Event<> onConnected, onConnectFailed, onContentFailed, onDismissed, onSpent, onSpendFailed;
    Event<int> onBalance;

    void Connect();
    void RequestContent();
    bool IsContentReady() const { return isContentReady; }
    void ShowContent();
    void RequestBalance();  // unanswered while the wall is up, which would hide the payout
    void Spend(int amount);

    // The player's side.
    bool IsOnScreen() const { return isOpen; }
    bool IsOfferDone(int offer) const { return offersDone[offer]; }
    void CompleteOffer(int offer);
    void Dismiss();

    // Outlasts the run, as an account with a real network would.
    static int Balance();

private:
    std::array<bool, OFFER_REWARDS.size()> offersDone{};
    bool isContentReady = false;
    bool isOpen = false;
};

}  // namespace brisken

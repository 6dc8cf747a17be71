/*
 * Switches between the two busy panels and drives what moves on them. Show picks the panel,
 * restarts the clock that GetShowTime reads and sets the rally going, OnUpdate steps the dots, and
 * Hide takes both panels and the ad down.
 */
#include "online/screens/OnlineAccessDialog.h"

#include <array>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/AccessAnimation.h"
#include "promotion/AdManager.h"

namespace brisken {

namespace {

constexpr float DOT_INTERVAL = 0.3f;  // seconds between two steps of the dots
constexpr int NATIVE_AD_SLOT = 1;
constexpr std::array<std::string_view, 4> BUSY_TEXT = {"通信中", "通信中.", "通信中..", "通信中..."};
constexpr std::array<std::string_view, 4> FIND_TEXT = {"対戦相手を探しています", "対戦相手を探しています.",
                                                       "対戦相手を探しています..", "対戦相手を探しています..."};

}  // namespace

void OnlineAccessDialog::Show(bool find) {
    dialog.SetActive(!find);
    if (findDialog) findDialog.SetActive(find);
    showTime = 0;
    if (accessAnimation) {
        // Init comes first because it does nothing once the rally is started, and the shuttle
        // would stay where its last flight left it.
        accessAnimation->Init();
        accessAnimation->StartAnimation();
    }
    const Ref<ZedovNetwork> network = ZedovNetwork::Instance();
    const Ref<AdManager> ads = AdManager::Instance();
    if (network && network->popNaiveAd && ads) ads->ShowNativeAd(NATIVE_AD_SLOT, true, true);
}

void OnlineAccessDialog::Hide() {
    // The ad is hidden whatever popNaiveAd says by now, so one shown earlier cannot stay up.
    if (const Ref<AdManager> ads = AdManager::Instance()) ads->ShowNativeAd(NATIVE_AD_SLOT, false, true);
    dialog.SetActive(false);
    if (findDialog) findDialog.SetActive(false);
    if (accessAnimation) accessAnimation->EndAnimation();
}

void OnlineAccessDialog::OnUpdate() {
    showTime += Time::Delta();
    // The frame that steps the dots adds no time of its own. With frames of 0.125 s, three bring
    // the sum to 0.375 and the fourth makes the step.
    if (textAnimeInterval < DOT_INTERVAL) {
        textAnimeInterval += Time::Delta();
        return;
    }
    // One index serves both tables, so they must stay the same length. After 3 it wraps to 0, the
    // text without dots.
    textAnimeNum = (textAnimeNum + 1) % static_cast<int>(BUSY_TEXT.size());
    textAnimeInterval = 0;
    if (text) text->SetText(BUSY_TEXT[textAnimeNum]);
    if (text2) text2->SetText(FIND_TEXT[textAnimeNum]);
}

}  // namespace brisken

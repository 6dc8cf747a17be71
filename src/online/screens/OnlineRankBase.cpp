/*
 * Fills one row of the daily ranking and passes a tap on it to the ranking dialog, which shows
 * that player's card.
 */
#include "online/screens/OnlineRankBase.h"

#include <fmt/format.h>

#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/scroll/RecyclingList.h"
#include "frame/scroll/ScrollManager.h"
#include "online/screens/OnlineDailyRanking.h"
#include "online/screens/OnlineRankingUser.h"

namespace brisken {
namespace {

constexpr Color MY_ROW{0 / 255.f, 210 / 255.f, 54 / 255.f, 1};
constexpr Color OTHER_ROW{255 / 255.f, 131 / 255.f, 0 / 255.f, 1};
constexpr int MEDAL_RANKS = 3;

}  // namespace

void OnlineRankBase::SetData(int ind, int num, std::string_view name, bool myFlg) {
    index = ind;
    // Kept counting from 0 for ShowUser, while the text shows the rank from 1.
    number = num - 1;
    if (numText) numText->SetText(fmt::format("{}位", num));
    if (nameText) nameText->SetLiteral(name);

    // Rank 2 hides the number and shows silver; rank 4 shows its number and hides the medal. Both
    // states are written on every call, so a row filled again does not keep its old medal.
    const bool medal = num >= 1 && num <= MEDAL_RANKS;
    if (numText) numText->node.SetActive(!medal);
    if (numImage) {
        numImage->node.SetActive(medal);
        if (medal) {
            numImage->SetPicture(num == 1 ? gold : num == 2 ? silver : bronze);
            numImage->node.SetLocalScale(math::ONE);
        }
    }
    if (imageFrame) imageFrame->color = myFlg ? MY_ROW : OTHER_ROW;
}

void OnlineRankBase::Click() {
    if (!onlineDailyRanking) return;
    // While a player's card is open, taps on the rows behind it are ignored.
    if (onlineDailyRanking->user && onlineDailyRanking->user->showFlg) return;
    // A finger that lifts at the end of a drag, or stops a coasting list, has not chosen the row under it.
    const Ref<RecyclingList>& list = onlineDailyRanking->scrollRect;
    if (list && list->scrollView && list->scrollView->IsButtonInvalid()) return;
    AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
    onlineDailyRanking->ShowUser(index, number);
}

}  // namespace brisken

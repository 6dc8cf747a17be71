#include "online/screens/OnlineRankBase.h"

#include <fmt/format.h>

#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "online/screens/OnlineDailyRanking.h"
#include "online/screens/OnlineRankingUser.h"

namespace brisken {
namespace {

constexpr Color OWN_ROW = Color::Bytes(0, 210, 54, 255), OTHER_ROW = Color::Bytes(255, 131, 0, 255);
constexpr int MEDALS = 3;

}  // namespace

void OnlineRankBase::SetData(int ind, int num, std::string_view name, bool myFlg) {
    index = ind;
    number = num - 1;
    numText->SetText(fmt::format("{}位", num));
    // What a player wrote is drawn as it stands, never read as markup.
    nameText->SetLiteral(name);
    const bool medal = num >= 1 && num <= MEDALS;
    numText->node.SetActive(!medal);
    if (numImage) {
        numImage->node.SetActive(medal);
        if (medal) {
            numImage->SetPicture(num == 1 ? gold : num == 2 ? silver : bronze);
            numImage->node.SetLocalScale(math::ONE);
        }
    }
    if (imageFrame) imageFrame->color = myFlg ? OWN_ROW : OTHER_ROW;
}

void OnlineRankBase::Click() {
    if (!onlineDailyRanking) return;
    if (onlineDailyRanking->user && onlineDailyRanking->user->showFlg) return;
    PlayButtonSound();
    onlineDailyRanking->ShowUser(index, number);
}

}  // namespace brisken

#pragma once

#include <string>

#include "frame/LayerClose.h"
#include "online/client/ZedovNetwork.h"

namespace brisken {

class Text;
class TextField;

// A developer's screen for the online client: the player's and the rival's records and the backend's clock, written
// every frame, and a button for each of the client's requests, which logs how it ended. It has no scene slot.
class NetworkTest : public Component {
public:
    ZedovNetwork::BATTLE_RESULT battleResult = ZedovNetwork::BATTLE_RESULT::WIN;  // what the result button sends
    std::string takeOverId;  // what the take-over button sends; a secret, never logged or shown
    Ref<Text> myDataText, rivalDataText, clockText;
    Ref<TextField> takeOverField;  // its own text stays hidden: `takeOverMask` shows one mark a character
    Ref<Text> takeOverMask;

    // None of them looks at the client's busy flag.
    void ClickTime();
    void ClickSignUp();
    void ClickLogin();
    void ClickTakeOver();
    void ClickUpdate();
    void ClickFindRival();
    void ClickBattleResult();
    void ClickGetProfileRanking();
    void ClickGetDailyRanking();
    // Also the back key's, while the screen is the top layer.
    void ClickClose();
    void LayerEnd(LayerCloseType closeType);

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void LogFiveWay(ReturnData data);
    void LogTwoWay(ReturnData data);
    void LogProfileRanking(ReturnData data);
    void LogDailyRanking(ReturnData data);
    void TypeTakeOver();
    void ShowTakeOverMask();
};

}  // namespace brisken

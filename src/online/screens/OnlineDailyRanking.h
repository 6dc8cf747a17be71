#pragma once

#include <array>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "online/client/UserData.h"

namespace brisken {

class OnlineRanking;
class OnlineRankingUser;
class OnlineSetRanking;
class RecyclingList;
class Sprite;
class Text;

// The dialog of the players who won online battles on one day, today or yesterday, most wins first, with the
// player's own rank, medals for the first three, and a user card for a tapped row. The ranking page makes one from
// its template for each successful request, and it destroys itself when it has closed.
class OnlineDailyRanking : public Component {
public:
    std::array<Color, 2> DialogColor;  // the background of today's list and of yesterday's
    Ref<OnlineRanking> onlineRanking;
    Ref<OnlineSetRanking> onlineSetRanking;
    Ref<RecyclingList> scrollRect;
    Node dialog;  // the panel
    Node Frame;   // the backdrop
    Ref<OnlineRankingUser> user;
    std::vector<UserData> userList;  // at most 300
    Ref<Sprite> titleText;           // the heading picture
    Ref<Text> dayText, numText;
    int myNum = -1;            // the player's rank, from 1; -1 while not found
    bool deleteOkFlg = false;  // it may close
    bool showOkFlg = true;     // it may open
    int add = 0;               // days before today: 0 or 1
    Node yesterdayBt, todayBt;
    Ref<Sprite> imageDialog;   // the background
    float updateInterval = 1;  // the day buttons wait while it runs

    // Fills it and opens it; the ranking page calls it once, right after making it.
    void Show(bool toDay, std::vector<UserData> value);
    // Opens the backdrop, and the panel `time` seconds later.
    void Show(int _add, float time);
    // Closes and destroys it; refused while it opens. While the user card is up, it closes the card instead.
    void Hide();
    void ShowUser(int index, int number);
    void ClickToDayDaily();
    void ClickYesterdayDaily();

    void OnUpdate() override;

private:
    void OpenPanel();
    void Opened();
    void Closed();
    void SwitchDay(bool toDay);
    bool IsUserBusy() const;  // the card is opening, open or closing

    bool closing = false;  // a second close while the first runs changes nothing
};

}  // namespace brisken

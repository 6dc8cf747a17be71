#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Templates.h"
#include "online/client/ReturnData.h"

namespace brisken {

class OnlineChart;
class OnlineDailyRanking;
class Scene_Online;

// The ranking page: which prefectures, clubs and subjects won most of the day's online battles, as three charts of a
// list beside a pie, with the daily ranking of players, a reload, the privacy policy and a return.
class OnlineRanking : public Component {
public:
    // In the game's installed files; the privacy button opens it unless a link is set.
    static constexpr char PRIVACY_POLICY_FILE[] = "documents/agreement_all.html";

    std::vector<Color> RankingColor;  // by slice: the first five entries, then the rest; at least a chart's rows
    Ref<Scene_Online> sceneOnline;
    Node Frame;  // the page is open while it is active
    Ref<OnlineChart> addressChart, clubChart, subjectChart;
    // The heading, the three charts' panels and the button bar, which slide in and out; they rest at (0, 0).
    Node textFrame, addressFrame, clubFrame, subjectFrame, buttonFrame;
    float updateInterval = 1;                    // while it runs, the reload and the daily ranking are refused
    Template DailyRanking;                       // the daily ranking's dialog
    Ref<OnlineDailyRanking> onlineDailyRanking;  // the one made last, if any
    bool toDayFlg = true;                        // the next daily request is for today, not yesterday
    Node dailyParent;                            // the daily dialog is open while it has a child
    Node privacyPolicyButton;

    void Show();
    void Hide(float time);
    bool IsActive() const;
    bool IsActiveDailyRanking() const;
    // Asks an open daily dialog to close, which it may refuse.
    void CloseDailyRanking();
    void GetDairyRanking();

    void ClickGetDairyRanking();
    void ClickGetRanking();
    void ClickReturn();
    void ClickPrivacyPolicy();

    void OnUpdate() override;

    // What the privacy button opens: the link that is set, or the path of the installed copy.
    static std::string PrivacyPolicyLink();

private:
    void SlideIn();
    void GetRanking();
    void RankingCallback(ReturnData data);
    void DailyFirstCallback(ReturnData data);
    void DailyCallback(ReturnData data);
};

}  // namespace brisken

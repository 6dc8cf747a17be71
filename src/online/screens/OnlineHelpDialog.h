#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

class OnlineProfile;

// The paged help of the profile page, the lobby and the rankings. A tap turns the page, and on the last one closes it.
class OnlineHelpDialog : public Component {
public:
    enum class DIALOG_TYPE { HELP_PROFILE, HELP_MAIN, HELP_RANKING };

    DIALOG_TYPE dialogType = DIALOG_TYPE::HELP_PROFILE;
    Ref<OnlineProfile> onlineProfile;                      // its controls are freed when any help closes
    std::array<Node, 3> dialog;                            // a window per type
    std::vector<Node> profilePage, mainPage, rankingPage;  // in reading order
    Node Frame;                                            // the root and backdrop
    bool showFlg = false;                                  // from Show until it closes
    float Interval = 0;  // after opening or closing it takes neither Show nor taps for this long
    int maxPage = 0;
    int page = 0;

    void Show(DIALOG_TYPE type);
    void ClickHide();
    // The next page or the close, without the guard and without a sound.
    void Hide();

    void OnUpdate() override;

private:
    std::vector<Node>& Pages(DIALOG_TYPE type);
    void ShowOnly(int pageNo);
    void Closed();
};

}  // namespace brisken

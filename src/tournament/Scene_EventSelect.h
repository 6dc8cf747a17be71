#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "frame/LayerClose.h"

namespace brisken {

class Text;

// The event menu, between the title and the two events that need an online profile: the expedition against rivals
// across Japan (the online scene) and the tournament. A badge on the tournament tells whether the player takes part,
// whether one is being held, or in how many days the next one opens.
class Scene_EventSelect : public Component {
public:
    enum EventNo { EVENT_ONLINE = 0, EVENT_TOURNAMENT = 1 };

    std::array<Node, 2> tournamentDataObj;  // the status badge, the countdown badge
    std::array<Ref<Text>, 2> jointText;     // their labels

    void OpenLayer();
    void LayerEnd(LayerCloseType closeType);
    void ReturnScene();
    bool IsActive();

    void ShowTournamentData();
    void ClickEventBtn(int eventNo);
    void ClickReturnBtn();

    void OnEnable() override;
};

}  // namespace brisken

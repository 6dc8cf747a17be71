#include "devtools/NetworkTestEntry.h"

#include "devtools/NetworkTest.h"
#include "engine/scene/Templates.h"
#include "online/client/ZedovNetwork.h"

namespace brisken {

void NetworkTestEntry::ClickOpen() {
    // One screen at a time; its own back button closes it. A request of the scene's own must end first, since the
    // screen's buttons do not wait for it and would take its answer.
    if (FindByType<NetworkTest>() || ZedovNetwork::Instance()->GetAccessFlg()) return;
    // In front of the entry itself, which stands in front of the scene it belongs to.
    constexpr float IN_FRONT = 50;
    const Node screen = Instantiate(TEMPLATE_NAME, node.Parent());
    screen.SetLocalPosition({0, 0, node.LocalPosition().z - IN_FRONT});
}

}  // namespace brisken

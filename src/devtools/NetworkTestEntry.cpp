#include "devtools/NetworkTestEntry.h"

#include "devtools/NetworkTest.h"
#include "engine/scene/Templates.h"

namespace brisken {

void NetworkTestEntry::ClickOpen() {
    // One screen at a time; its own back button closes it.
    if (FindByType<NetworkTest>()) return;
    // In front of the entry itself, which stands in front of the scene it belongs to.
    constexpr float IN_FRONT = 50;
    const Node screen = Instantiate(TEMPLATE_NAME, node.Parent());
    screen.SetLocalPosition({0, 0, node.LocalPosition().z - IN_FRONT});
}

}  // namespace brisken

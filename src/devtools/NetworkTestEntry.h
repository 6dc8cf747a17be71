#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// A developer build's way into the backend test screen, which has no scene slot: it opens the screen over its own
// object's parent.
class NetworkTestEntry : public Component {
public:
    static constexpr char TEMPLATE_NAME[] = "NetworkTest";

    void ClickOpen();
};

}  // namespace brisken

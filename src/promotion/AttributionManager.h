#pragma once

#include "engine/scene/Component.h"
#include "platform/Platform.h"

namespace brisken {

// Holds the key of the install-attribution service. The game makes no attribution call.
class AttributionManager : public Component {
public:
    const std::string apiKey = Platform::GetSettings().attributionKey;
};

}  // namespace brisken

#pragma once

#include "engine/scene/Component.h"

namespace brisken {

// Marks an object that exists only for developers. Whether it stays is decided once, at its creation.
class DebugObject : public Component {
public:
    void OnCreate() override;
};

}  // namespace brisken

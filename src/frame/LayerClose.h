#pragma once

#include "engine/scene/Delegate.h"

namespace brisken {

enum class LayerCloseType { NORMAL, CHANGE_SCENE, BACK_KEY };

// A screen's or popup's close handler, as it stands on the scene manager's layer stack.
using LayerClose = Delegate<void(LayerCloseType)>;

}  // namespace brisken

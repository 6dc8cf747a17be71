#pragma once

#include "engine/scene/Node.h"

namespace brisken {

class SoundManager;

// The fold-out sound switches. They slide out to the left of `at`.
Ref<SoundManager> AddSoundPanel(Node parent, At at);

}  // namespace brisken

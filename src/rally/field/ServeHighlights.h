#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace brisken {

class Racket;
class Sprite;

// Over the court's quarters: 0 and 2 light up for a serve from the right, 1 and 3 from the left. Any may be absent.
using ServeHighlights = std::array<Ref<Sprite>, 4>;

// Does nothing unless that racket holds a serve, and leaves a pulse that is running alone.
void PulseServeHighlights(const ServeHighlights& highlights, const Racket& server);
void StopServeHighlights(const ServeHighlights& highlights);

}  // namespace brisken

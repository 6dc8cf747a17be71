#pragma once

#include <span>

#include "engine/scene/Node.h"

namespace brisken {

// One stage of an area as the catalogue names it, and the template that builds it.
struct StageEntry {
    const char* name;
    void (*build)(Node);
};

// Registers an area's stages under "Stage/Area<area>/<name>", each with its thumbnail picture.
void RegisterAreaStages(int area, std::span<const StageEntry> stages);

}  // namespace brisken

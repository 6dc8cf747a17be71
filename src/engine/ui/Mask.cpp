#include "engine/ui/Mask.h"

namespace brisken {
namespace {

// Only a hint that saves a walk up the tree for every drawable; a count off by one costs that walk, nothing else.
int& Live() {
    static int live = 0;
    return live;
}

}  // namespace

int Mask::LiveCount() {
    return Live();
}

void Mask::OnEnable() {
    ++Live();
}

void Mask::OnDisable() {
    --Live();
}

}  // namespace brisken

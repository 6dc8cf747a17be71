/*
 * Swaps the model's whole material for one from its colour list; without a list it stays
 * unchanged.
 */
#include "rally/racket/RacketScript.h"

namespace brisken {

void RacketScript::ChangeColor(int color) {
    if (colorMaterial.empty()) return;
    const bool isKnown = color >= 0 && color < std::ssize(colorMaterial);
    node.Get<MeshRenderer>()->material = colorMaterial[isKnown ? color : 0];
}

}  // namespace brisken

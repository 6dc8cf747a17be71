#pragma once

#include "engine/render/MeshRenderer.h"

namespace brisken {

// Marks the tile that fills the racket grid's last cell when the number of rackets is odd.
class RacketSelectComingSoon : public Component {
public:
    SharedMesh racketMesh;
    Material racketMaterial;
};

}  // namespace brisken

#pragma once

#include "engine/render/Shader.h"

namespace brisken {

class Texture;

// Takes the steps out of the edges of meshes where multisampling would cost too much. Sprites and text are smooth
// already and must stay sharp, so meshes mark their pixels by lowering the frame's alpha.
class EdgeSmoother {
public:
    static constexpr int DRAW_CALLS = 2;

    EdgeSmoother();

    // Draws the frame into the bound frame buffer, which has its size and a depth buffer.
    void Draw(const Texture& frame, int width, int height) const;

private:
    Shader find, blend;
};

}  // namespace brisken

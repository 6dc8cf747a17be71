#pragma once

#include "engine/core/WorkerPool.h"
#include "engine/render/Image.h"

namespace brisken {

// Takes the steps out of the edges of meshes where multisampling would cost too much. Sprites and text are smooth
// already and must stay sharp, so meshes mark their pixels by lowering the frame's alpha.
// This is no shader because a software renderer would run one for whole blocks of pixels, at ten times the cost.
class EdgeSmoother {
public:
    EdgeSmoother();

    // The result is opaque, and lasts until the next call.
    const Image& Smooth(const Image& frame);

private:
    Image result;
    WorkerPool workers;
};

}  // namespace brisken

#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "engine/core/WorkerPool.h"
#include "engine/render/Image.h"

namespace brisken {

// Takes the steps out of the edges of meshes where multisampling would cost too much. Sprites and text are smooth
// already and must stay sharp, so meshes mark their pixels by lowering the frame's alpha.
// This is no shader because a software renderer would run one for whole blocks of pixels, at ten times the cost.
class EdgeSmoother {
public:
    EdgeSmoother();

    // Fill or take a number of rows, from the first given, of a frame `width` wide.
    using ReadRows = std::function<void(int firstRow, int rows, uint8_t* pixels)>;
    using WriteRows = std::function<void(int firstRow, int rows, const uint8_t* pixels)>;

    // The result is opaque, and lasts until the next call.
    const Image& Smooth(const Image& frame);
    // Reads the frame a band of rows at a time and writes the result back the same way, so that reading, smoothing
    // and writing go on at once. Both are called on the calling thread, in order of rows.
    void Smooth(int width, int height, const ReadRows& read, const WriteRows& write);

private:
    Image frame, result;
    std::unique_ptr<std::atomic<bool>[]> isBandDone;
    int bandCapacity = 0;
    WorkerPool workers;
};

}  // namespace brisken

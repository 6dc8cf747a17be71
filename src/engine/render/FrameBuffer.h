#pragma once

#include "engine/render/EdgeSmoother.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"

namespace brisken {

// Colour and depth to draw a frame into, whatever the window offers, and the way from there to smooth edges:
// by multisampling or by the EdgeSmoother.
class FrameBuffer {
public:
    FrameBuffer(int width, int height, bool multisampled);
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;
    ~FrameBuffer();

    const int width, height;

    void Bind() const;
    // Does nothing to a multisampled frame.
    void SmoothEdges(const PixelRect& area);
    void ShowInWindow() const;
    void Resolve() const;
    Image ReadResolved() const;

private:
    enum { SAMPLED_COLOR, DEPTH, RESOLVED_COLOR, BUFFER_COUNT };

    void Copy(unsigned from, unsigned to) const;

    // Unless it is multisampled.
    std::optional<Texture> color;
    std::optional<EdgeSmoother> smoother;

    unsigned drawn = 0, resolved = 0;
    unsigned buffers[BUFFER_COUNT]{};
};

}  // namespace brisken

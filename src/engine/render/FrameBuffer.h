#pragma once

#include "engine/render/EdgeSmoother.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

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
    // Both take a smoother, or null to leave the edges as they are.
    void ShowInWindow(const EdgeSmoother* smoother) const;
    void Resolve(const EdgeSmoother* smoother) const;
    Image ReadResolved() const;

private:
    enum { SAMPLED_COLOR, DEPTH, RESOLVED_COLOR, BUFFER_COUNT };

    void Copy(unsigned from, unsigned to, const EdgeSmoother* smoother) const;

    std::optional<Texture> color;  // unless multisampled
    unsigned drawn = 0, resolved = 0;
    unsigned buffers[BUFFER_COUNT]{};
};

}  // namespace brisken

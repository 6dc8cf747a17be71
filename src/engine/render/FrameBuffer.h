#pragma once

#include "engine/render/Image.h"

namespace brisken {

// Colour and depth to draw a frame into, whatever the window offers.
class FrameBuffer {
public:
    FrameBuffer(int width, int height, bool multisampled);
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;
    ~FrameBuffer();

    const int width, height;

    void Bind() const;
    void CopyToWindow() const;
    Image Read() const;

private:
    enum { DRAWN_COLOR, DEPTH, RESOLVED_COLOR, BUFFER_COUNT };

    void BindResolvedForReading() const;

    unsigned drawn = 0, resolved = 0;  // the second only when multisampled
    unsigned buffers[BUFFER_COUNT]{};
};

}  // namespace brisken

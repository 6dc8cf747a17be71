/*
 * Holds an offscreen frame and brings it to the window or into memory. A multisampled frame is
 * made of renderbuffers alone; otherwise its colour is a texture, which SmoothEdges reads, smooths
 * and writes back in place. ReadResolved sees only what the last Resolve copied. Copying changes
 * the framebuffer bindings, so Bind must come again before more drawing.
 */
#include "engine/render/FrameBuffer.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace brisken {
namespace {

constexpr int SAMPLES = 4;  // every OpenGL ES 3.0 device has as many
constexpr GLuint WINDOW = 0;

}  // namespace

FrameBuffer::FrameBuffer(int width, int height, bool multisampled) : width(width), height(height) {
    glGenRenderbuffers(BUFFER_COUNT, buffers);
    const auto attach = [&](int buffer, GLenum attachment, GLenum format, int samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffers[buffer]);
        // Zero samples give plain storage, so one call serves both kinds of frame.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffers[buffer]);
    };
    glGenFramebuffers(1, &resolved);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    attach(RESOLVED_COLOR, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);

    glGenFramebuffers(1, &drawn);
    // From here on, attach works on the drawn framebuffer, as it uses whichever one is bound.
    Bind();
    attach(DEPTH, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, multisampled ? SAMPLES : 0);
    if (multisampled) {
        attach(SAMPLED_COLOR, GL_COLOR_ATTACHMENT0, GL_RGBA8, SAMPLES);
    } else {
        color.emplace(width, height, Texture::Format::Color);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color->Id(), 0);
        smoother.emplace();
    }
}

FrameBuffer::~FrameBuffer() {
    glDeleteFramebuffers(1, &drawn);
    glDeleteFramebuffers(1, &resolved);
    glDeleteRenderbuffers(BUFFER_COUNT, buffers);
}

void FrameBuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawn);
}

void FrameBuffer::SmoothEdges(const PixelRect& area) {
    if (!smoother || area.IsEmpty()) return;
    // The reads take from the bound framebuffer. The smoother calls both functions on this thread,
    // where the context is current, and reads all rows before it writes the first.
    Bind();
    smoother->Smooth(
        area.width, area.height,
        [&](int firstRow, int rows, uint8_t* pixels) {
            glReadPixels(area.x, area.y + firstRow, area.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        },
        [&](int firstRow, int rows, const uint8_t* pixels) {
            color->Write(area.x, area.y + firstRow, area.width, rows, pixels);
        });
}

void FrameBuffer::Copy(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    // OpenGL ES resolves samples only between equal rectangles, so this cannot scale as well.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void FrameBuffer::Resolve() const {
    Copy(drawn, resolved);
}

void FrameBuffer::ShowInWindow() const {
    if (color) return Copy(drawn, WINDOW);
    // Samples resolve only into their own format, and the window's may differ.
    Resolve();
    Copy(resolved, WINDOW);
}

Image FrameBuffer::ReadResolved() const {
    Image image{width, height, std::vector<uint8_t>(size_t{4} * width * height)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL gives the bottom row first. Of 5 rows, 0 swaps with 4 and 1 with 3, and the middle
    // one stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(image.At(0, y), image.At(0, y + 1), image.At(0, height - 1 - y));
    // Meshes lower the frame's alpha to mark their pixels, which must not turn into transparency
    // in the image.
    for (size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

}  // namespace brisken

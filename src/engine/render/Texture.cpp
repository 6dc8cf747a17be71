/*
 * Allocates OpenGL textures and uploads pixels to them, with an optional chain of smaller levels
 * made on the CPU. Construction and Write leave the texture bound to the active unit, which
 * replaces what was bound there.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/render/Texels.h"

namespace brisken {
namespace {

GLenum Channels(Texture::Format format) {
    return format == Texture::Format::Color ? GL_RGBA : GL_RED;
}

}  // namespace

Texture::Texture(int width, int height, Format format)
    : format(format), bytes(int64_t{format == Format::Color ? 4 : 1} * width * height) {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // The default filter expects mipmaps, and a texture without them would count as incomplete and
    // sample black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, format == Format::Color ? GL_RGBA8 : GL_R8, width, height, 0, Channels(format),
                 GL_UNSIGNED_BYTE, nullptr);
}

Texture::Texture(const Image& image, bool mipmapped) : Texture(image.width, image.height, Format::Color) {
    Write(0, 0, image.width, image.height, image.pixels.data());
    // A software renderer would compile shaders for glGenerateMipmap, which takes far longer than this.
    Image smaller;
    // Goes down to one pixel: 100 by 30 gives 50 by 15, 25 by 7, 12 by 3, 6 by 1, 3 by 1 and 1 by
    // 1.
    for (int level = 1; mipmapped && std::max(image.width, image.height) >> level > 0; ++level) {
        smaller = texels::Halve(level == 1 ? image : smaller);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, smaller.width, smaller.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     smaller.pixels.data());
    }
}

Texture::~Texture() {
    glDeleteTextures(1, &id);
}

void Texture::Write(int x, int y, int width, int height, const uint8_t* pixels) {
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows are packed tightly. The default alignment of 4 would skew one-byte pixels whenever the
    // width is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, Channels(format), GL_UNSIGNED_BYTE, pixels);
}

}  // namespace brisken

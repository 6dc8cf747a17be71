#pragma once

#include <cstdint>

namespace brisken {

struct Image;

// A texture on the graphics device, filtered linearly and clamped. Making one needs a GlSurface.
class Texture {
public:
    enum class Format { Color, Coverage };  // premultiplied RGBA, or one byte a pixel

    Texture(int width, int height, Format format);
    explicit Texture(const Image& image, bool mipmapped = false);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    void Write(int x, int y, int width, int height, const uint8_t* pixels);

    unsigned Id() const { return id; }
    Format GetFormat() const { return format; }
    int64_t Bytes() const { return bytes; }

private:
    unsigned id = 0;
    Format format;
    int64_t bytes;
};

}  // namespace brisken

/*
 * Moves RGBA images between files and memory through SDL_image. Loading turns the decoder's format
 * into tightly packed rows. Both savers share one template, which wraps the pixels in a surface,
 * encodes into a buffer and opens the file only once that has succeeded.
 */
#include "engine/render/Image.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include <SDL_image.h>

namespace brisken {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    return {surface, &SDL_FreeSurface};
}

// Encodes into memory first: the encoders do not notice a full disk.
template <class Encoder>
bool Save(const Image& image, const std::string& path, Encoder encode) {
    // The surface below borrows the pixels without knowing their length, so a wrong size would be
    // read past the end.
    if (image.pixels.empty() || image.pixels.size() != size_t{4} * image.width * image.height) return false;
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width, image.height, 32,
                                               image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return false;

    constexpr size_t ROOM_FOR_HEADERS = 4096;
    // The stream cannot grow this buffer, so it is sized ahead: 100 by 100 pixels take 40000 bytes
    // and get 84096.
    std::vector<char> encoded(image.pixels.size() * 2 + ROOM_FOR_HEADERS);
    SDL_RWops* memory = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
    if (!memory) return false;
    const bool isEncoded = encode(surface.get(), memory) == 0;
    const auto size = static_cast<size_t>(SDL_RWtell(memory));
    SDL_RWclose(memory);

    std::FILE* file = isEncoded ? std::fopen(path.c_str(), "wb") : nullptr;
    if (!file) return false;
    const bool isWritten = std::fwrite(encoded.data(), 1, size, file) == size;
    // fclose flushes what is still buffered, so its failure counts too. It is called first so that
    // a short write still closes the file.
    return std::fclose(file) == 0 && isWritten;
}

}  // namespace

std::optional<Image> Image::Load(const std::string& path) {
    const Surface loaded = Own(IMG_Load(path.c_str()));
    if (!loaded) return {};
    const Surface rgba = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {};

    const size_t rowBytes = size_t{4} * rgba->w;
    Image image{rgba->w, rgba->h, std::vector<uint8_t>(rowBytes * rgba->h)};
    for (int y = 0; y < image.height; ++y) {
        // The surface may pad its rows to `pitch`; the image has no padding.
        std::memcpy(image.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, rowBytes);
    }
    return image;
}

bool Image::SavePng(const std::string& path) const {
    // The 0 leaves the stream open, because Save still reads its position.
    return Save(*this, path, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

bool Image::SaveJpeg(const std::string& path, int quality) const {
    return Save(*this, path,
                [quality](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, quality); });
}

}  // namespace brisken

#include "engine/render/Texels.h"

#include <algorithm>
#include <fstream>

#include <zstd.h>

namespace brisken::texels {
namespace {

constexpr int MAX_SIDE = 8192;
constexpr int COMPRESSION_LEVEL = 3;

struct Header {
    int32_t width, height;
    uint32_t compressedSize;
};

}  // namespace

void Premultiply(Image& image) {
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        const int alpha = image.pixels[i + 3];
        if (alpha == 255) continue;
        for (size_t c = i; c < i + 3; ++c)
            image.pixels[c] = static_cast<uint8_t>((image.pixels[c] * alpha + 127) / 255);
    }
}

Image Halve(const Image& image) {
    Image half{std::max(image.width / 2, 1), std::max(image.height / 2, 1)};
    half.pixels.resize(size_t{4} * half.width * half.height);
    const int right = image.width > 1 ? 4 : 0;
    for (int y = 0; y < half.height; ++y) {
        const uint8_t* upper = image.At(0, y * 2);
        const uint8_t* lower = image.At(0, std::min(y * 2 + 1, image.height - 1));
        uint8_t* out = half.At(0, y);
        for (int x = 0; x < half.width; ++x, upper += 8, lower += 8, out += 4) {
            for (int c = 0; c < 4; ++c) {
                out[c] = static_cast<uint8_t>((upper[c] + upper[c + right] + lower[c] + lower[c + right] + 2) / 4);
            }
        }
    }
    return half;
}

std::optional<Image> Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    Header header{};
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return {};
    if (header.width < 1 || header.height < 1 || header.width > MAX_SIDE || header.height > MAX_SIDE) return {};
    const size_t size = size_t{4} * header.width * header.height;
    if (header.compressedSize > ZSTD_compressBound(size)) return {};

    std::vector<char> compressed(header.compressedSize);
    if (!file.read(compressed.data(), header.compressedSize)) return {};
    Image image{header.width, header.height, std::vector<uint8_t>(size)};
    if (ZSTD_decompress(image.pixels.data(), size, compressed.data(), compressed.size()) != size) return {};
    return image;
}

bool Save(const Image& image, const std::string& path) {
    std::vector<char> compressed(ZSTD_compressBound(image.pixels.size()));
    const size_t size = ZSTD_compress(compressed.data(), compressed.size(), image.pixels.data(), image.pixels.size(),
                                      COMPRESSION_LEVEL);
    if (ZSTD_isError(size)) return false;

    const Header header{image.width, image.height, static_cast<uint32_t>(size)};
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(compressed.data(), header.compressedSize);
    file.close();
    return file.good();
}

}  // namespace brisken::texels

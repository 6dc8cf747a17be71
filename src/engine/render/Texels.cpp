/*
 * Reads and writes pictures as a short header followed by one run of zstd-compressed RGBA, and
 * prepares pixels for use as textures. Load unpacks a picture in one go, while LoadInBands streams
 * it through a small read buffer and one reused band, halving each band before passing it on. Both
 * check the header first, as the sizes of their buffers come from it.
 */
#include "engine/render/Texels.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include <zstd.h>

namespace brisken::texels {
namespace {

// Keeps a picture within 256 MiB of pixels, so that its compressed size fits the 32 bits in the
// header.
constexpr int MAX_SIDE = 8192;
constexpr int COMPRESSION_LEVEL = 3;
constexpr size_t BAND_BYTES = 1 << 20;  // of the picture at full size
constexpr size_t READ_BYTES = 64 << 10;

// Goes to and from the file as raw bytes, so the order and types of these fields are the file
// format. A change makes existing files unreadable.
struct Header {
    int32_t width, height;
    uint32_t compressedSize;
};

std::optional<Header> ReadHeader(std::ifstream& file) {
    Header header{};
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return {};
    if (header.width < 1 || header.height < 1 || header.width > MAX_SIDE || header.height > MAX_SIDE) return {};
    // Compression can't need more than this bound for so many pixels, so a larger number means a
    // damaged header. Load allocates what the header says.
    if (header.compressedSize > ZSTD_compressBound(size_t{4} * header.width * header.height)) return {};
    return header;
}

}  // namespace

// Works in place and leaves no mark on the image, so a second call would darken it again.
void Premultiply(Image& image) {
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        const int alpha = image.pixels[i + 3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain
        // division would give 100.
        for (size_t c = i; c < i + 3; ++c)
            image.pixels[c] = static_cast<uint8_t>((image.pixels[c] * alpha + 127) / 255);
    }
}

Image Halve(const Image& image) {
    Image half{std::max(image.width / 2, 1), std::max(image.height / 2, 1)};
    half.pixels.resize(size_t{4} * half.width * half.height);
    // Bytes to the pixel on the right. In a picture one pixel wide it is 0, which counts the pixel
    // twice instead of reading past the row; the lower row is limited likewise. An odd last column
    // or row is dropped, so a width of 5 becomes 2.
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
    const std::optional<Header> read = ReadHeader(file);
    if (!read) return {};
    const Header header = *read;
    const size_t size = size_t{4} * header.width * header.height;

    std::vector<char> compressed(header.compressedSize);
    if (!file.read(compressed.data(), header.compressedSize)) return {};
    Image image{header.width, header.height, std::vector<uint8_t>(size)};
    // An error code from zstd is a huge number and never equals size, so this one test catches
    // both damaged data and a wrong length.
    if (ZSTD_decompress(image.pixels.data(), size, compressed.data(), compressed.size()) != size) return {};
    return image;
}

bool LoadInBands(const std::string& path, int level, const std::function<void(int width, int height)>& begin,
                 const BandTaker& take) {
    std::ifstream file(path, std::ios::binary);
    const std::optional<Header> header = ReadHeader(file);
    if (!header) return false;
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), &ZSTD_freeDCtx);
    if (!context) return false;

    // Whole steps of halving in each band, so that halving band by band gives what halving the whole would.
    const int step = 1 << level;
    const size_t rowBytes = size_t{4} * header->width;
    // For a width of 1000 and level 3, 1048576 / 4000 is 262 rows, cut to 256, a multiple of 8.
    // Very wide rows still get one whole step.
    const int bandRows = std::max(1, static_cast<int>(BAND_BYTES / rowBytes) / step) * step;
    int halvedWidth = header->width, halvedHeight = header->height;
    // Has to round as Halve does, since begin announces this size before any pixel is halved.
    for (int i = 0; i < level; ++i) {
        halvedWidth = std::max(halvedWidth / 2, 1);
        halvedHeight = std::max(halvedHeight / 2, 1);
    }
    begin(halvedWidth, halvedHeight);

    std::vector<char> compressed(READ_BYTES);
    // Lives outside the loop over bands, because a chunk read for one band may hold the start of
    // the next.
    ZSTD_inBuffer in{compressed.data(), 0, 0};
    size_t compressedLeft = header->compressedSize;
    Image band;
    int halvedRow = 0;
    for (int row = 0; row < header->height; row += bandRows) {
        band.width = header->width;
        band.height = std::min(bandRows, header->height - row);
        band.pixels.resize(rowBytes * band.height);
        ZSTD_outBuffer out{band.pixels.data(), band.pixels.size(), 0};
        while (out.pos < out.size) {
            if (in.pos == in.size) {
                // The data ended before the picture did. By now begin and perhaps some bands have
                // been delivered, so a caller must be ready to discard them.
                if (compressedLeft == 0) return false;
                const size_t chunk = std::min(compressedLeft, compressed.size());
                if (!file.read(compressed.data(), static_cast<std::streamsize>(chunk))) return false;
                in = {compressed.data(), chunk, 0};
                compressedLeft -= chunk;
            }
            if (ZSTD_isError(ZSTD_decompressStream(context.get(), &out, &in))) return false;
        }
        if (level == 0) {
            // The band is overwritten in the next round, so take has to use or copy the pixels
            // before it returns.
            take(band, row);
            continue;
        }
        Image halved = Halve(band);
        for (int i = 1; i < level; ++i) halved = Halve(halved);
        // A last band of fewer rows than a step halves to one row, which halving the whole picture would not give.
        halved.height = std::min(halved.height, halvedHeight - halvedRow);
        halved.pixels.resize(size_t{4} * halved.width * halved.height);
        if (halved.height > 0) take(halved, halvedRow);
        halvedRow += halved.height;
    }
    // Level 0 skips the counting in the loop, so its total is filled in here. For other levels the
    // rows handed over must add up to what begin was told.
    if (level == 0) halvedRow = header->height;
    return halvedRow == halvedHeight;
}

bool Save(const Image& image, const std::string& path) {
    // With room for the worst case, compression can't fail for want of space.
    std::vector<char> compressed(ZSTD_compressBound(image.pixels.size()));
    const size_t size = ZSTD_compress(compressed.data(), compressed.size(), image.pixels.data(), image.pixels.size(),
                                      COMPRESSION_LEVEL);
    if (ZSTD_isError(size)) return false;

    const Header header{image.width, image.height, static_cast<uint32_t>(size)};
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(compressed.data(), header.compressedSize);
    // Closing writes out what is still buffered, so a full disk may show only now. A file that did
    // not open fails the same test.
    file.close();
    return file.good();
}

}  // namespace brisken::texels

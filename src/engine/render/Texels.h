#pragma once

#include <functional>

#include "engine/render/Image.h"

// Images on their way to a texture: alpha is premultiplied, so that filtering leaves no dark fringes.
// The asset packer writes the files that the game reads.
namespace brisken::texels {

void Premultiply(Image& image);
Image Halve(const Image& image);

// Width, height and the compressed pixels. Such a file loads many times faster than a PNG.
inline constexpr const char* EXTENSION = ".texels";
std::optional<Image> Load(const std::string& path);
// The same picture halved `level` times, handed over in bands of rows from the top, so that the whole picture is never
// in memory at full size. `begin` learns the size before the first band. False when the file does not load.
using BandTaker = std::function<void(const Image& band, int firstRow)>;
bool LoadInBands(const std::string& path, int level, const std::function<void(int width, int height)>& begin,
                 const BandTaker& take);
[[nodiscard]] bool Save(const Image& image, const std::string& path);

}  // namespace brisken::texels

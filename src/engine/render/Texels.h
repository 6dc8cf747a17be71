#pragma once

#include "engine/render/Image.h"

// Images on their way to a texture: alpha is premultiplied, so that filtering leaves no dark fringes.
// The asset packer writes the files that the game reads.
namespace brisken::texels {

void Premultiply(Image& image);
Image Halve(const Image& image);

// Width, height and the compressed pixels. Such a file loads many times faster than a PNG.
inline constexpr const char* EXTENSION = ".texels";
std::optional<Image> Load(const std::string& path);
[[nodiscard]] bool Save(const Image& image, const std::string& path);

}  // namespace brisken::texels

#pragma once

#include <array>
#include <string>

#include "engine/render/Image.h"

namespace brisken {

// A picture or texture, read from an SVG or PNG file.
struct Source {
    std::string name;
    Image image;                  // premultiplied
    float width = 0, height = 0;  // in units
    std::array<float, 4> borders{};

    // Throws std::runtime_error with a line that names the file.
    static Source Load(const std::string& path, float pixelsPerUnit);
};

}  // namespace brisken

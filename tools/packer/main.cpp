// Turns the SVG and PNG sources into the files that the game loads.
#include <cstdio>
#include <stdexcept>

#include "AtlasPacker.h"
#include "engine/render/Texels.h"

using namespace brisken;

namespace {

// Atlas pictures get two pixels to a unit, unless an SVG sets its own data-scale.
constexpr float PICTURE_PIXELS_PER_UNIT = 2;

void Pack(const std::vector<std::string>& arguments) {
    if (arguments.size() >= 3 && arguments[0] == "atlas") {
        std::vector<Source> sources;
        for (size_t i = 2; i < arguments.size(); ++i) {
            // A picture that fails to load throws here, before PackAtlas is called.
            sources.push_back(Source::Load(arguments[i], PICTURE_PIXELS_PER_UNIT));
        }
        PackAtlas(sources, arguments[1]);
    } else if (arguments.size() == 3 && arguments[0] == "texture") {
        // At a scale of 1 an SVG texture is drawn with one pixel to a unit, again unless it has a
        // data-scale.
        if (!texels::Save(Source::Load(arguments[2], 1).image, arguments[1])) {
            throw std::runtime_error(arguments[1] + ": cannot be written");
        }
    } else {
        throw std::runtime_error("usage: brisken-pack atlas PREFIX PICTURE... | texture OUTPUT PICTURE");
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The range starts after the program's name, so arguments[0] is the mode and arguments[1]
        // the output.
        Pack({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}

#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Service.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace brisken {

enum class FontWeight;

// The shape of a character in one of the faces.
struct Glyph {
    uint8_t face = 0;
    uint16_t index = 0;  // 0 when no face has the character
    float advance = 0;   // in ems
};

// How much of each pixel a shape covers, top row first.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;  // from the pen, y up
    std::vector<uint8_t> coverage;
};

// The game's typeface in its weights, and a second one for the characters that it lacks.
class Fonts : public Service<Fonts> {
public:
    // In the order of FontWeight, then the fallback.
    static constexpr std::array FILES{"fonts/Mplus1-Bold.otf", "fonts/Mplus1-ExtraBold.otf", "fonts/Mplus1-Black.otf",
                                      "fonts/VL-Gothic-Regular.ttf"};

    Fonts();
    ~Fonts();

    Glyph Find(char32_t character, FontWeight weight);
    GlyphBitmap Rasterise(Glyph glyph, float emPixels);

private:
    FT_FaceRec_* Face(int face);

    FT_LibraryRec_* library = nullptr;
    std::array<FT_FaceRec_*, FILES.size()> faces{};
    std::unordered_map<uint32_t, Glyph> glyphs;
};

}  // namespace brisken

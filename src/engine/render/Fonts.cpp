/*
 * Picks the face that has a character and rasterises its shape with FreeType. Find caches a glyph
 * for each character and weight, with its advance in ems; Rasterise draws such a glyph at a given
 * pixel size. Both get their faces from Face, which opens a file on first use. A face holds one
 * size and one glyph slot, so Rasterise copies the pixels out before it returns.
 */
#include "engine/render/Fonts.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace brisken {
namespace {

constexpr int FALLBACK_FACE = Fonts::FILES.size() - 1;
constexpr float FALLBACK_EXTRA_WEIGHT = 0.05f;  // in ems: it comes in a regular weight only
constexpr float SUBPIXELS = 64;

}  // namespace

Fonts::Fonts() {
    FT_Init_FreeType(&library);
}

Fonts::~Fonts() {
    // This also frees the faces still open, so they are not closed one by one.
    FT_Done_FreeType(library);
}

FT_Face Fonts::Face(int face) {
    if (!faces[face] && FT_New_Face(library, Assets::Path(FILES[face]).c_str(), 0, &faces[face]) != 0) {
        Log::Fault("cannot read " + Assets::Path(FILES[face]));
    }
    return faces[face];
}

Glyph Fonts::Find(char32_t character, FontWeight weight) {
    // With four files, 'A' (65) in weight 2 gets the key 65 * 4 + 2 = 262. A character that no
    // face has stays cached too, with index 0.
    const auto [place, isNew] = glyphs.try_emplace(character * FILES.size() + static_cast<int>(weight));
    if (!isNew) return place->second;

    for (const int number : {static_cast<int>(weight), FALLBACK_FACE}) {
        const FT_Face face = Face(number);
        const FT_UInt index = face ? FT_Get_Char_Index(face, character) : 0;
        FT_Fixed advance = 0;
        if (index == 0 || FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance) != 0) continue;
        place->second = {static_cast<uint8_t>(number), static_cast<uint16_t>(index),
                         static_cast<float>(advance) / face->units_per_EM};
        break;
    }
    return place->second;
}

GlyphBitmap Fonts::Rasterise(Glyph glyph, float emPixels) {
    const FT_Face face = Face(glyph.face);
    // FreeType takes sizes in 64ths of a pixel: 20.5 pixels become 1312.
    const auto size = static_cast<FT_Long>(emPixels * SUBPIXELS);
    FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_NOMINAL, size, size, 0, 0};
    if (!face || FT_Request_Size(face, &request) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }

    const FT_GlyphSlot slot = face->glyph;
    if (glyph.face == FALLBACK_FACE) {
        const auto extra = static_cast<FT_Pos>(emPixels * SUBPIXELS * FALLBACK_EXTRA_WEIGHT);
        FT_Outline_Embolden(&slot->outline, extra);
        // Emboldening moves the shape's right and top edges only, so half of the growth is taken
        // back to keep it centred.
        FT_Outline_Translate(&slot->outline, -extra / 2, -extra / 2);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& pixels = slot->bitmap;
    GlyphBitmap bitmap{static_cast<int>(pixels.width), static_cast<int>(pixels.rows), slot->bitmap_left,
                       slot->bitmap_top};
    for (int y = 0; y < bitmap.height; ++y) {
        // The pitch may exceed the width, so rows are copied one at a time.
        const uint8_t* row = pixels.buffer + y * pixels.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

}  // namespace brisken

#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Fonts.h"
#include "engine/render/Texture.h"

namespace brisken {

// Glyphs and their outlines, rasterised at the sizes in use and packed into textures.
class GlyphCache : public Service<GlyphCache> {
public:
    // Larger glyphs are to be drawn magnified.
    static constexpr float MAX_EM_PIXELS = 320;

    struct Stamp {
        const Texture* texture = nullptr;  // null for a blank
        Vec2 min, max;                     // in pixels from the pen
        Vec2 uvMin, uvMax;
    };

    // The glyph itself, or with an outline width the rim round it. Valid until the next frame begins.
    const Stamp& Find(Glyph glyph, float emPixels, float outlinePixels);

    // Starts afresh once the glyphs have outgrown their pages.
    void BeginFrame();

private:
    struct Shelf {
        Texture* page;
        int y, height;
        int used = 0;
    };

    Stamp Store(const GlyphBitmap& bitmap);
    Shelf& ShelfFor(int width, int height);

    std::unordered_map<uint64_t, Stamp> stamps;
    std::vector<std::unique_ptr<Texture>> pages;
    std::vector<Shelf> shelves;
    size_t pageLimit = 1;
    bool justCleared = false;
};

}  // namespace brisken

/*
 * Rasterises glyphs and their rims on demand and packs them into coverage textures. On a miss,
 * Find gets the bitmap from Fonts, passes it through Outline if a rim is wanted, and has Store
 * write it to a page, where ShelfFor finds room in a row of similar height. Stamps and shelves
 * point at the pages, so BeginFrame drops all three together, and must not run while a frame still
 * uses its stamps.
 */
#include "engine/render/GlyphCache.h"

#include <algorithm>

namespace brisken {
namespace {

constexpr int PAGE_SIDE = 2048;
constexpr int SHELF_STEP = 8;
constexpr float STEPS_PER_PIXEL = 4;
constexpr float MAX_OUTLINE_PIXELS = 64;

GlyphBitmap Padded(const GlyphBitmap& shape, int margin) {
    GlyphBitmap padded{shape.width + 2 * margin, shape.height + 2 * margin, shape.left - margin, shape.top + margin};
    padded.coverage.resize(static_cast<size_t>(padded.width) * padded.height);
    for (int y = 0; y < shape.height; ++y) {
        std::copy_n(&shape.coverage[y * shape.width], shape.width,
                    &padded.coverage[(y + margin) * padded.width + margin]);
    }
    return padded;
}

// Rolls a round pen along the shape's edge. A pixel's coverage tells how far past its centre the edge lies, which
// keeps the rim smooth. The solid inside is left out, so that a fading text does not show the rim through it.
GlyphBitmap Outline(const GlyphBitmap& glyph, float radius) {
    const int reach = static_cast<int>(radius) + 1, side = 2 * reach + 1;
    std::vector<int> pen;
    for (int y = -reach; y <= reach; ++y) {
        // With a radius of 2, the pen holds 255 at distance 1, 0 at distance 2 and -60 at (2, 1).
        // Added to a full pixel's 255, the last leaves a coverage of 195.
        for (int x = -reach; x <= reach; ++x) pen.push_back(static_cast<int>((radius - std::hypot(x, y)) * 255));
    }

    const GlyphBitmap shape = Padded(glyph, reach);
    const std::vector<uint8_t>& ink = shape.coverage;
    const int width = shape.width;
    std::vector<int> rim(ink.size());
    for (int at = 0; at < std::ssize(ink); ++at) {
        // Only covered pixels with a side neighbour that is not full stamp the pen. The padding of
        // `reach` pixels keeps these neighbours and the pen's whole square inside the buffer.
        if (ink[at] == 0 || std::min({ink[at - 1], ink[at + 1], ink[at - width], ink[at + width]}) == 255) continue;
        for (int y = 0; y < side; ++y) {
            int* row = &rim[at + (y - reach) * width - reach];
            for (int x = 0; x < side; ++x) row[x] = std::max(row[x], pen[y * side + x] + ink[at]);
        }
    }

    GlyphBitmap outline = shape;
    for (size_t at = 0; at < ink.size(); ++at) {
        outline.coverage[at] = static_cast<uint8_t>(std::min(rim[at], 255));
        // The pixel's own test comes first: it fails in the empty padding, so no neighbour is read
        // beyond the buffer.
        if (ink[at] == 255 && std::min({ink[at - 1], ink[at + 1], ink[at - width], ink[at + width]}) > 127) {
            outline.coverage[at] = 0;
        }
    }
    return outline;
}

}  // namespace

const GlyphCache::Stamp& GlyphCache::Find(Glyph glyph, float emPixels, float outlinePixels) {
    // Quarter-pixel steps let close sizes share a stamp: 20.1 pixels round to 80 steps and are
    // rasterised at 20.
    const uint64_t emSteps = std::lround(math::Clamp(emPixels, 1, MAX_EM_PIXELS) * STEPS_PER_PIXEL);
    const uint64_t outlineSteps = std::lround(math::Clamp(outlinePixels, 0, MAX_OUTLINE_PIXELS) * STEPS_PER_PIXEL);
    // Each part has 16 bits of the key. The steps fit, being at most 1280 and 256.
    const auto [place, isNew] = stamps.try_emplace(emSteps << 48 | outlineSteps << 32 | glyph.face << 16 | glyph.index);
    if (isNew) {
        const GlyphBitmap bitmap = Fonts::Get().Rasterise(glyph, static_cast<float>(emSteps) / STEPS_PER_PIXEL);
        // The empty stamp stays in the map, so a blank is not rasterised again until the cache is
        // cleared.
        if (bitmap.coverage.empty()) return place->second;
        place->second =
            Store(outlineSteps ? Outline(bitmap, static_cast<float>(outlineSteps) / STEPS_PER_PIXEL) : bitmap);
    }
    return place->second;
}

GlyphCache::Stamp GlyphCache::Store(const GlyphBitmap& bitmap) {
    // The quad takes in the inner pixel of an empty margin; the outer one keeps the filter off the neighbours.
    const GlyphBitmap cell = Padded(bitmap, 2);
    Shelf& shelf = ShelfFor(cell.width, cell.height);
    // A glyph 10 pixels wide gets a cell of 14 and a quad of 12, which starts one pixel into the
    // cell.
    const Vec2 corner(shelf.used + 1, shelf.y + 1), size(cell.width - 2, cell.height - 2);
    shelf.page->Write(shelf.used, shelf.y, cell.width, cell.height, cell.coverage.data());
    shelf.used += cell.width;

    const Vec2 min(cell.left + 1, cell.top + 1 - cell.height);
    // Bitmaps are stored top row first while the pen's y points up, so uvMin, which belongs to the
    // lower left corner, takes the larger v.
    return {shelf.page, min, min + size, (corner + Vec2(0, size.y)) / float{PAGE_SIDE},
            (corner + Vec2(size.x, 0)) / float{PAGE_SIDE}};
}

GlyphCache::Shelf& GlyphCache::ShelfFor(int width, int height) {
    height = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : shelves) {
        // A shelf may be up to a quarter taller than needed: a height of 40 accepts 48 but not 56.
        if (shelf.height >= height && shelf.height * 4 <= height * 5 && shelf.used + width <= PAGE_SIDE) return shelf;
    }
    // New shelves go only on the newest page. Without any shelf, y starts at the page's end, which
    // forces a new page.
    int y = shelves.empty() ? PAGE_SIDE : shelves.back().y + shelves.back().height;
    if (y + height > PAGE_SIDE) {
        pages.push_back(std::make_unique<Texture>(PAGE_SIDE, PAGE_SIDE, Texture::Format::Coverage));
        y = 0;
    }
    return shelves.emplace_back(Shelf{pages.back().get(), y, height});
}

void GlyphCache::BeginFrame() {
    // What a single frame needs must fit, or every frame would start afresh.
    if (justCleared) pageLimit = std::max<size_t>(pages.size(), 1);
    // If the frame after a clearing fills 3 pages by itself, the limit becomes 3, and only a
    // fourth page clears the cache again.
    justCleared = pages.size() > pageLimit;
    if (!justCleared) return;
    stamps.clear();
    shelves.clear();
    pages.clear();
}

}  // namespace brisken

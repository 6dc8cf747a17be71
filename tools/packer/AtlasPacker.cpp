#include "AtlasPacker.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iomanip>

#include "engine/render/Texels.h"

namespace brisken {
namespace {

// Cells start on this grid and are padded by it, so that a page halved twice still keeps its pictures apart.
constexpr int GRID = 4;
// A page loads in the frame that first draws it, so it must be small enough not to stall that frame.
constexpr int PAGE_SIDE = 1024;
// Larger pictures get a page each: showing one of them then loads no other.
constexpr int MAX_SHARED_AREA = 150'000;

constexpr int RoundUp(int value) {
    return (value + GRID - 1) / GRID * GRID;
}

struct Cell {
    const Source* source;
    int left = 0, top = 0, width = 0, height = 0;  // the part of the source that is kept
    bool opaque = true;
    bool opaqueMiddle = false;   // between the slice borders
    int page = 0, x = 0, y = 0;  // of the padded cell

    int PaddedWidth() const { return RoundUp(width) + 2 * GRID; }
    int PaddedHeight() const { return RoundUp(height) + 2 * GRID; }
    bool IsLarge() const {
        return width * height > MAX_SHARED_AREA || std::max(PaddedWidth(), PaddedHeight()) > PAGE_SIDE;
    }
};

// Whether every pixel between the slice borders is solid: what a panel stretched over others hides of them.
bool IsMiddleOpaque(const Source& source) {
    const Image& image = source.image;
    const auto [left, top, right, bottom] = source.borders;
    const float perUnitX = static_cast<float>(image.width) / source.width;
    const float perUnitY = static_cast<float>(image.height) / source.height;
    const int fromX = static_cast<int>(std::floor(left * perUnitX));
    const int toX = image.width - static_cast<int>(std::floor(right * perUnitX));
    const int fromY = static_cast<int>(std::floor(top * perUnitY));
    const int toY = image.height - static_cast<int>(std::floor(bottom * perUnitY));
    if (fromX >= toX || fromY >= toY) return false;
    for (int y = fromY; y < toY; ++y) {
        for (int x = fromX; x < toX; ++x) {
            if (image.At(x, y)[3] < 255) return false;
        }
    }
    return true;
}

// Cuts off empty margins, but for a rim into which the edges can fade.
Cell Trim(const Source& source) {
    const Image& image = source.image;
    Cell cell{&source};
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t alpha = image.At(x, y)[3];
            if (alpha < 255) cell.opaque = false;
            if (alpha == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (right == 0) left = top = 0;
    cell.left = std::max(left - GRID, 0) / GRID * GRID;
    cell.top = std::max(top - GRID, 0) / GRID * GRID;
    cell.width = std::min(right + GRID, image.width) - cell.left;
    cell.height = std::min(bottom + GRID, image.height) - cell.top;
    cell.opaqueMiddle = cell.opaque || IsMiddleOpaque(source);
    return cell;
}

// Puts the cells on shelves, tallest first, and returns empty pages of the sizes needed.
std::vector<Image> Arrange(std::vector<Cell>& cells) {
    std::ranges::stable_sort(cells, std::greater(), &Cell::height);
    double area = 0;
    int shelfWidth = 0;
    for (const Cell& cell : cells) {
        if (cell.IsLarge()) continue;
        area += cell.PaddedWidth() * cell.PaddedHeight();
        shelfWidth = std::max(shelfWidth, cell.PaddedWidth());
    }
    constexpr double SLACK = 1.3;
    shelfWidth = std::clamp(static_cast<int>(std::sqrt(area) * SLACK), shelfWidth, PAGE_SIDE);

    std::vector<Image> pages;
    int shared = -1, x = 0, y = 0;
    const auto addPage = [&pages] {
        pages.emplace_back();
        return static_cast<int>(pages.size()) - 1;
    };
    for (Cell& cell : cells) {
        if (cell.IsLarge()) {
            cell.page = addPage();
        } else {
            if (shared >= 0 && x + cell.PaddedWidth() > shelfWidth) {
                x = 0;
                y = pages[shared].height;
            }
            if (shared < 0 || y + cell.PaddedHeight() > PAGE_SIDE) {
                shared = addPage();
                x = y = 0;
            }
            cell.page = shared;
            cell.x = x;
            cell.y = y;
            x += cell.PaddedWidth();
        }
        Image& page = pages[cell.page];
        page.width = std::max(page.width, cell.x + cell.PaddedWidth());
        page.height = std::max(page.height, cell.y + cell.PaddedHeight());
    }
    for (Image& page : pages) page.pixels.resize(size_t{4} * page.width * page.height);
    return pages;
}

// The padding repeats the edge, so that a stretched picture stays solid to its rim.
void Paste(const Cell& cell, Image& page) {
    for (int y = 0; y < cell.PaddedHeight(); ++y) {
        const int fromY = cell.top + std::clamp(y - GRID, 0, cell.height - 1);
        for (int x = 0; x < cell.PaddedWidth(); ++x) {
            const int fromX = cell.left + std::clamp(x - GRID, 0, cell.width - 1);
            std::memcpy(page.At(cell.x + x, cell.y + y), cell.source->image.At(fromX, fromY), 4);
        }
    }
}

void Describe(const Cell& cell, std::ostream& out) {
    const Source& source = *cell.source;
    out << std::quoted(source.name) << ' ' << cell.page << ' ' << cell.opaque << ' ' << source.width << ' '
        << source.height;
    for (float border : source.borders) out << ' ' << border;
    for (int pixels : {source.image.width, source.image.height, cell.left, cell.top, cell.width, cell.height,
                       cell.x + GRID, cell.y + GRID}) {
        out << ' ' << pixels;
    }
    out << ' ' << cell.opaqueMiddle << '\n';
}

}  // namespace

void PackAtlas(const std::vector<Source>& sources, const std::string& prefix) {
    std::vector<Cell> cells;
    for (const Source& source : sources) cells.push_back(Trim(source));
    std::vector<Image> pages = Arrange(cells);
    for (const Cell& cell : cells) Paste(cell, pages[cell.page]);

    for (size_t i = 0; i < pages.size(); ++i) {
        const std::string path = prefix + "." + std::to_string(i) + texels::EXTENSION;
        if (!texels::Save(pages[i], path)) throw std::runtime_error(path + ": cannot be written");
    }

    std::ofstream description(prefix + ".atlas");
    description << pages.size() << '\n';
    for (const Image& page : pages) description << page.width << ' ' << page.height << '\n';
    for (const Cell& cell : cells) Describe(cell, description);
    description.close();
    if (!description) throw std::runtime_error(prefix + ".atlas: cannot be written");
}

}  // namespace brisken

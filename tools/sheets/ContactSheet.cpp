/*
 * Turns what the screen shows into picture files, either one shot at half size or a grid of
 * captioned shots. A ContactSheet resizes the engine's screen to one cell, keeps a capture of the
 * whole screen for each shot, and lays them out row by row when saved. Its captions belong to an
 * overlay node with a 2D camera, which lives as long as the sheet. The screen must keep the cell's
 * size between shots, because Save copies cells by that size.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"

namespace brisken {
namespace {

// Averages each 2x2 block per channel, dropping fractions: 10, 10, 10 and 13 give 43 / 4 = 10. An
// odd last row or column is left out, which matches the rounded-down size.
Image Halved(const Image& large) {
    Image small{large.width / 2, large.height / 2};
    for (int y = 0; y + 1 < large.height; y += 2) {
        for (int x = 0; x + 1 < large.width; x += 2) {
            for (int c = 0; c < 4; ++c) {
                small.pixels.push_back(
                    (large.At(x, y)[c] + large.At(x + 1, y)[c] + large.At(x, y + 1)[c] + large.At(x + 1, y + 1)[c]) /
                    4);
            }
        }
    }
    return small;
}

}  // namespace

void SaveHalvedShot(const std::string& path) {
    if (!Halved(CaptureScreen()).SavePng(path)) throw std::runtime_error("cannot write " + path);
}

ContactSheet::ContactSheet(int columns, int cellWidth, int cellHeight)
    : columns(columns), cellWidth(cellWidth), cellHeight(cellHeight), overlay(Node::Create("ContactSheet")) {
    Engine::Get().Resize(cellWidth, cellHeight);
    overlay.SetLayer(Layer::Ui);
    overlay.SetPosition({LAYOUT_CENTER, 0});
    // Half the cell's height above and below the middle makes one unit one pixel.
    Camera::Add2D(overlay)->orthographicSize = cellHeight / 2.f;
    AddText(overlay, "", {0, 14 - cellHeight / 2, -2000},
            {.fontSize = 16, .color = colors::WHITE, .outline = 2, .maxWidth = cellWidth - 8.f});
}

ContactSheet::~ContactSheet() {
    // Switched off first, so that the camera and caption are out of later shots whenever the
    // destruction takes effect.
    overlay.SetActive(false);
    overlay.Destroy();
}

// Calls no Step, so the caller must let things move and settle beforehand.
void ContactSheet::Shoot(std::string_view caption) {
    overlay.GetInChildren<Text>()->SetText(caption);
    cells.push_back(CaptureScreen());
}

void ContactSheet::Save(const std::string& path) const {
    constexpr int CHANNELS = 4;
    const int count = static_cast<int>(cells.size());
    // The number of rows is rounded up: 10 shots in 8 columns need (10 + 7) / 8 = 2 rows.
    Image sheet{columns * cellWidth, (count + columns - 1) / columns * cellHeight};
    // Cells left over in the last row stay opaque white.
    sheet.pixels.resize(static_cast<size_t>(sheet.width) * sheet.height * CHANNELS, 255);
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < cellHeight; ++y) {
            // Index of the pixel where this line of the cell begins. With 8 columns of 240 pixels,
            // shot 9 is in row 1, column 1 and starts at 240 * 1920 + 240.
            const int first = (i / columns * cellHeight + y) * sheet.width + i % columns * cellWidth;
            std::copy_n(&cells[i].pixels[y * cellWidth * CHANNELS], cellWidth * CHANNELS,
                        &sheet.pixels[first * CHANNELS]);
        }
    }
    if (!sheet.SavePng(path)) throw std::runtime_error("cannot write " + path);
}

}  // namespace brisken

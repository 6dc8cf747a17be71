#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brisken {

// RGBA pixels in memory, top row first.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;

    // The four bytes of a pixel.
    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }

    static std::optional<Image> Load(const std::string& path);
    // False when the file could not be written.
    [[nodiscard]] bool SavePng(const std::string& path) const;
    [[nodiscard]] bool SaveJpeg(const std::string& path, int quality = 90) const;
};

// Draws the scene as it stands, also in a headless run, and reads it back.
Image CaptureScreen();

// Frees the pictures and meshes that have not been drawn lately. They load again when needed.
void ReleaseUnusedAssets();

}  // namespace brisken

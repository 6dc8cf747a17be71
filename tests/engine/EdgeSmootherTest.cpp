/*
 * Draws a hard black and white edge, smooths it and measures how near it comes to the ideal greys
 * worked out from the distance to the line. The alpha of the input tells the smoother what it
 * sees: 0 is smoothed, 255 is left alone, and the result is opaque either way. The smoother also
 * has a form that works through callbacks, which must give the same pixels as the one for whole
 * images.
 */
#include "engine/render/EdgeSmoother.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace brisken {
namespace {

constexpr int SIDE = 300;  // tall enough to be shared out among threads
constexpr uint8_t MESH = 0, SPRITE = 255;

// The greys of a straight edge through the middle: as they should be, and as they are drawn.
struct Edge {
    float angle;

    // Signed distance in pixels from a line through about (142.9, 142.9), whose normal points
    // along `angle`.
    float Distance(int x, int y) const {
        return (x - SIDE / 2.1f) * std::cos(angle) + (y - SIDE / 2.1f) * std::sin(angle);
    }
    // A ramp one pixel wide: a distance of -0.5 gives 0, 0 gives 127.5 and 0.5 gives 255.
    float Ideal(int x, int y) const { return 255 * std::clamp(Distance(x, y) + 0.5f, 0.f, 1.f); }

    Image Draw(uint8_t alpha, int width = SIDE, int height = SIDE) const {
        // Fills all four channels with the alpha. The loop then overwrites the three colours.
        Image image{width, height, std::vector<uint8_t>(size_t{4} * width * height, alpha)};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) std::fill_n(image.At(x, y), 3, Distance(x, y) > 0 ? 255 : 0);
        }
        return image;
    }

    float ErrorOf(const Image& image) const {
        float sum = 0;
        for (int y = 0; y < SIDE; ++y) {
            // Reads the first channel alone, as the drawing is grey, and expects a picture of SIDE
            // by SIDE.
            for (int x = 0; x < SIDE; ++x) sum += std::pow(*image.At(x, y) - Ideal(x, y), 2.f);
        }
        return sum;
    }
};

TEST(EdgeSmootherTest, MeshEdgesComeNearTheTrueLineInEveryDirection) {
    EdgeSmoother smoother;
    // 24 directions, 15 degrees apart. The start at 0.1 keeps them off the exact horizontal and
    // vertical, where a hard edge has no steps to smooth.
    for (float angle = 0.1f; angle < 6.28f; angle += 0.2618f) {
        const Edge edge{angle};
        const Image drawn = edge.Draw(MESH);
        EXPECT_LT(edge.ErrorOf(smoother.Smooth(drawn)), edge.ErrorOf(drawn) / 2) << "at " << angle;
    }
}

TEST(EdgeSmootherTest, SpritesStaySharpAndAFrameOfAnySizeComesOutOpaque) {
    EdgeSmoother smoother;
    const Image sprite = Edge{0.3f}.Draw(SPRITE);
    EXPECT_TRUE(smoother.Smooth(sprite).pixels == sprite.pixels);

    for (const auto& [width, height] : {std::pair(1, 1), {1, 200}, {200, 1}, {3, 113}}) {
        // At angle 0 the edge is upright at x 142.9, outside the narrow pictures and inside the
        // one 200 wide. It needs no smoothing there, so nothing but the alpha may change.
        const Edge farAway{0};
        EXPECT_TRUE(smoother.Smooth(farAway.Draw(MESH, width, height)).pixels ==
                    farAway.Draw(SPRITE, width, height).pixels);
    }
}

TEST(EdgeSmootherTest, AFrameReadAndWrittenInBandsComesOutAsAWholeOneDoes) {
    EdgeSmoother smoother;
    for (const int height : {1, 113, 1334}) {
        const Image drawn = Edge{0.7f}.Draw(MESH, SIDE, height);
        const Image whole = smoother.Smooth(drawn);

        const size_t rowBytes = size_t{4} * SIDE;
        Image written{SIDE, height, std::vector<uint8_t>(drawn.pixels.size())};
        int nextRow = 0;
        smoother.Smooth(
            SIDE, height,
            [&](int firstRow, int rows, uint8_t* pixels) {
                std::copy_n(drawn.pixels.data() + firstRow * rowBytes, rows * rowBytes, pixels);
            },
            [&](int firstRow, int rows, const uint8_t* pixels) {
                // Rows must be written from the top down, with no gap or overlap. The check after
                // the call makes sure that they reach the bottom.
                EXPECT_EQ(firstRow, nextRow);
                nextRow = firstRow + rows;
                std::copy_n(pixels, rows * rowBytes, written.At(0, firstRow));
            });
        EXPECT_EQ(nextRow, height);
        EXPECT_TRUE(written.pixels == whole.pixels) << "at a height of " << height;
    }
}

}  // namespace
}  // namespace brisken

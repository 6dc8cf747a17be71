/*
 * Saves pictures of noise to a temporary folder, reads them back in bands at a reduced size, and
 * compares the result byte for byte with the whole picture halved in memory. LoadWhole joins the
 * bands and checks their order on the way; it returns nothing if the reader reports failure.
 */
#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "engine/render/Texels.h"
#include "support/TempFolder.h"

namespace brisken {
namespace {

Image Noise(int width, int height) {
    // Seeding from the size gives the same noise on each run, so a failing case can be repeated.
    std::mt19937 random(static_cast<unsigned>(width * 131 + height));
    Image image{width, height, std::vector<uint8_t>(size_t{4} * width * height)};
    for (uint8_t& byte : image.pixels) byte = static_cast<uint8_t>(random());
    return image;
}

// Gathers the bands into one picture, and checks that they come in order and fill it.
std::optional<Image> LoadWhole(const std::string& path, int level) {
    Image whole;
    int nextRow = 0;
    const bool isRead = texels::LoadInBands(
        path, level,
        [&whole](int width, int height) {
            whole = {width, height, std::vector<uint8_t>(size_t{4} * width * height)};
        },
        [&](const Image& band, int firstRow) {
            EXPECT_EQ(firstRow, nextRow);
            EXPECT_EQ(band.width, whole.width);
            // Stops this callback before the copy could write past the end of the picture. It
            // leaves only the lambda, so reading goes on.
            ASSERT_LE(firstRow + band.height, whole.height);
            std::ranges::copy(band.pixels, whole.At(0, firstRow));
            nextRow = firstRow + band.height;
        });
    // Bands may have arrived before a failure, so the row count is compared only after a success.
    if (!isRead) return {};
    EXPECT_EQ(nextRow, whole.height);
    return whole;
}

TEST(TexelsTest, APictureReadInBandsIsTheWholePictureHalvedAsOften) {
    const TempFolder folder;
    // Odd sides, single rows and columns, and pictures tall enough to come in several bands of uneven length.
    const struct {
        int width, height, level;
    } cases[] = {{5, 7, 0},      {5, 7, 1},      {3, 1, 2},      {1, 9, 2},
                 {600, 1801, 0}, {600, 1803, 1}, {600, 1806, 2}, {2048, 517, 2}};
    for (const auto& [width, height, level] : cases) {
        SCOPED_TRACE(testing::Message() << width << "x" << height << " level " << level);
        const Image picture = Noise(width, height);
        const std::string path = folder / "picture.texels";
        ASSERT_TRUE(texels::Save(picture, path));

        Image expected = picture;
        // Halving the whole picture knows no band edges, so a reader that treated the rows at an
        // edge differently would not match.
        for (int i = 0; i < level; ++i) expected = texels::Halve(expected);
        const std::optional<Image> read = LoadWhole(path, level);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->width, expected.width);
        EXPECT_EQ(read->height, expected.height);
        // Compared inside EXPECT_TRUE so that a mismatch does not print the pixel lists.
        EXPECT_TRUE(read->pixels == expected.pixels);
    }
}

TEST(TexelsTest, ADamagedFileDoesNotReadInBands) {
    const TempFolder folder;
    const std::string path = folder / "picture.texels";
    ASSERT_TRUE(texels::Save(Noise(700, 900), path));
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    EXPECT_FALSE(LoadWhole(path, 1));
    EXPECT_FALSE(LoadWhole(folder / "missing.texels", 0));

    // The temporary stream closes at the end of this statement, so the text is in the file before
    // it is read.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "not a picture at all";
    EXPECT_FALSE(LoadWhole(path, 0));
}

}  // namespace
}  // namespace brisken

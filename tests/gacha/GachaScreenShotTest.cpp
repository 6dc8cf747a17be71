/*
 * Drives the gacha's screenshot saver through its buttons and by direct calls, and checks what
 * reaches the disk, the screen and the share sheet. A shot takes its name from a pattern that may
 * hold a time and a running count, goes to the picture folder if that exists, and is shown at one
 * set height. The fixture's helpers read the results back from the live saver, and a parameterised
 * fixture repeats the height check on other screen sizes.
 */
#include <filesystem>
#include <fstream>

#include "engine/render/Image.h"
#include "engine/ui/Sprite.h"
#include "gacha/GachaBenchTest.h"
#include "gacha/GachaScreenShot.h"
#include "platform/Platform.h"
#include "platform/ShareSheet.h"

namespace brisken {
namespace {

class GachaScreenShotTest : public GachaBenchTest {
protected:
    GachaScreenShot& Saver() const { return *Piece<GachaScreenShot>(); }
    std::string Folder() const { return dataFolder.Path() + "/Pictures/Brisken"; }
    float ShownHeight() const {
        const Sprite& sprite = *Saver().screenShotSprite;
        return sprite.Size().y * sprite.node.LocalScale().y;
    }
    static bool IsJpegFile(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        // For a missing or too short file get() returns end-of-file, which equals neither marker
        // byte, so such a file counts as no JPEG.
        return file.get() == 0xFF && file.get() == 0xD8;
    }
};

TEST_F(GachaScreenShotTest, TheCameraButtonSavesAJpegInThePictureFolderAndShowsItAsTallAsSet) {
    EXPECT_FALSE(Saver().isOpen());
    Play("tap ClickShot\nwait 0.5");
    const std::string path = Folder() + "/img_.jpg";
    EXPECT_TRUE(IsJpegFile(path));
    const std::optional<Image> image = Image::Load(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 750);
    EXPECT_EQ(image->height, 1334);
    EXPECT_TRUE(Saver().isOpen());
    EXPECT_FLOAT_EQ(ShownHeight(), Saver().ImageHeight);

    Play("tap ClickSocial");
    EXPECT_EQ(Platform::Sharing().Last()->text, GachaScreenShot::SHARE_TEXT);
    EXPECT_EQ(Platform::Sharing().Last()->picturePath, path);
    Play("tap GachaScreenShot::Close");
    EXPECT_FALSE(Saver().isOpen());
}

TEST_F(GachaScreenShotTest, NamesCountEveryCallAndTheFormatChoosesExtensionAndType) {
    Saver().saveName = "gacha_[time]_[count]";
    const std::string stamp = Saver().timeStamp;
    // The rows must stay in this order, because each call takes the next count. The BMP row shows
    // a format other than the first two falling to the PNG extension and type.
    const std::tuple<std::string, std::string, std::string_view> cases[] = {
        {"JPEG", "gacha_" + stamp + "_0.jpg", "image/jpeg"},
        {"PNG", "gacha_" + stamp + "_1.png", "image/png"},
        {"BMP", "gacha_" + stamp + "_2.png", "image/png"},
    };
    for (const auto& [format, name, type] : cases) {
        EXPECT_EQ(Saver().GetNextName(format), name);
        EXPECT_EQ(GachaScreenShot::MimeType(format), type);
    }
    // "JPG" is read as "JPEG" by the capture, and a pattern without the count still moves it on.
    Saver().saveName = "pic";
    EXPECT_EQ(std::filesystem::path(Saver().Shot(nullptr, "JPG")).filename(), "pic.jpg");
    Saver().saveName = "[count]";
    // The three rows took counts 0 to 2 and the "pic" shot took 3 without showing it, which leaves
    // 4 for this name.
    EXPECT_EQ(Saver().GetNextName("PNG"), "4.png");
}

TEST_F(GachaScreenShotTest, AShareBeforeAnyPictureSendsTheTextAlone) {
    Saver().ClickSocial();
    EXPECT_EQ(Platform::Sharing().Last()->text, GachaScreenShot::SHARE_TEXT);
    EXPECT_EQ(Platform::Sharing().Last()->picturePath, "");
}

TEST_F(GachaScreenShotTest, WithoutAFolderThePictureIsOnlyShown) {
    std::filesystem::remove_all(Folder());
    // A missing folder does not fail the shot: a name still comes back and Open still has a
    // picture to show, but the folder is not made again. With an empty saveDir, below, the name is
    // empty too.
    EXPECT_NE(Saver().Shot(nullptr, "JPEG"), "");
    Step(2);
    EXPECT_FALSE(std::filesystem::exists(Folder()));
    Saver().Open();
    EXPECT_FLOAT_EQ(ShownHeight(), Saver().ImageHeight);

    Saver().saveDir = "";
    EXPECT_EQ(Saver().Shot(nullptr, "JPEG"), "");
    Step(2);
    EXPECT_FALSE(std::filesystem::exists(Folder()));
}

class GachaScreenShotSizeTest : public GachaScreenShotTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    GachaScreenShotSizeTest() {
        // googletest constructs the fixture before it calls SetUp, so the screen size is in place
        // for whatever set-up reads it.
        options.screenWidth = GetParam().first;
        options.screenHeight = GetParam().second;
    }
};

TEST_P(GachaScreenShotSizeTest, TheShownPictureIsAsTallOnEveryScreen) {
    Play("tap ClickShot\nwait 0.5");
    EXPECT_EQ(Saver().tex->width, GetParam().first);
    EXPECT_FLOAT_EQ(ShownHeight(), Saver().ImageHeight);
}

INSTANTIATE_TEST_SUITE_P(Screens, GachaScreenShotSizeTest,
                         testing::Values(std::pair{1080, 2340}, std::pair{768, 1024}));

}  // namespace
}  // namespace brisken

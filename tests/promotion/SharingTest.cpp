/*
 * Tests the ways a picture or message leaves the game, along with the permission request and the
 * queue of toasts. Capture starts a shot and WaitForPreview waits for its dialog; the tests then
 * press the dialog's buttons and compare the saved file with the platform's records of the last
 * share and the opened links.
 */
#include <fstream>

#include "data/Define.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/ui/Sprite.h"
#include "platform/Permissions.h"
#include "platform/ShareSheet.h"
#include "promotion/PermissionsCheck.h"
#include "promotion/PostShare.h"
#include "promotion/PromotionTest.h"
#include "promotion/ScreenShotManager.h"
#include "promotion/ToastManager.h"

namespace brisken {
namespace {

using screen_reader::ShowsText;
using Format = ScreenShotManager::IMAGE_FORMAT_TYPE;

class SharingTest : public PromotionTest {
protected:
    static ScreenShotManager& Shots() { return *ScreenShotManager::Instance(); }

    // As a screen's camera button does it.
    void Capture(std::string name, Format format = Format::JPEG, int x = 0, int y = 0, int size = 0) {
        // The first callback hides the preview while the shot is taken and shows it afterwards.
        // One size serves as width and height, and the default of 0 captures the whole screen, 750
        // by 1334 in the first test.
        Shots().ScreenShot([](bool before) { Shots().ShowScreenShot(!before); }, [this] { ++closings; }, x, y, size,
                           size, std::move(name), format);
    }
    void WaitForPreview() {
        driver->WaitUntil([] { return Shots().IsDialogFlg(); }, 1);
    }
    std::string InFolder(const std::string& name) const { return dataFolder.Path() + "/Pictures/Brisken/" + name; }

    int closings = 0;
};

TEST_F(SharingTest, ACaptureIsSavedUnderItsNameAndSharedWhilePaused) {
    Time::SetScale(0);
    // Only the [time] token is replaced, while [2,3] stays in the file name. The second request
    // comes before the first has reached its preview; the single closing and the shared path below
    // must belong to the first.
    Capture("QELM_Challenge[2,3]_[time]");
    Capture("refused");
    WaitForPreview();
    const std::string path = InFolder("QELM_Challenge[2,3]_" + Time::Now().Format("yyyy_MM_dd_HH_mm_ss") + ".jpg");
    const std::optional<Image> image = Image::Load(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 750);
    EXPECT_EQ(image->height, 1334);
    EXPECT_EQ(std::ifstream(path).get(), 0xFF);  // how a JPEG begins

    Play("back\nwait 2.6");
    EXPECT_EQ(closings, 0);
    Play("tap ClickScreenShotYesButton");
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Platform::Sharing().Last()->text, Define::SHARE_TEXT + Define::URL_ANDROID_STORE());
    EXPECT_EQ(Platform::Sharing().Last()->picturePath, path);

    Platform::Sharing().isOnScreen = true;
    Play("tap ClickOpenPicture\ntap ClickClose");
    EXPECT_THAT(Links(), testing::ElementsAre(
                             testing::AllOf(testing::StartsWith("file:///"), testing::HasSubstr("%5B2%2C3%5D"))));
}

TEST_F(SharingTest, TheRectangleCountsFromTheBottomLeftAndHasNoFlashOrBanner) {
    const Node mark = Node::Create("Mark");
    mark.SetLayer(Layer::Ui);
    AddSprite(mark, pictures::WHITE, {.at = {120, 50}, .size = Vec2(60, 60), .color = {1, 0, 0}});
    // The square covers x 100 to 140 and y 30 to 70, so its centre is the mark's (120, 50). Both
    // [count] tokens take the same number, which gives 0_0.png.
    Capture("[count]_[count]", Format::PNG, 100, 30, 40);
    WaitForPreview();
    const std::optional<Image> image = Image::Load(InFolder("0_0.png"));
    ASSERT_TRUE(image);
    ASSERT_EQ(image->pixels.size(), 40u * 40 * 4);
    EXPECT_THAT(std::vector(image->pixels.end() - 4, image->pixels.end()), testing::ElementsAre(255, 0, 0, 255));
}

TEST_F(SharingTest, APictureThatCouldNotBeWrittenIsPreviewedButNotShared) {
    // A directory that already has the picture's name makes the write fail.
    std::filesystem::create_directories(InFolder("blocked.jpg"));
    Capture("blocked");
    WaitForPreview();
    Play("wait 2.6\ntap ClickScreenShotYesButton");
    EXPECT_EQ(Platform::Sharing().Last()->picturePath, "");
}

TEST_F(SharingTest, PostsCarryTheWholeMessageEscaped) {
    PostShare::ToLINE("a&b あ");
    PostShare::ToTwitter();
    ASSERT_EQ(Links().size(), 2u);
    EXPECT_THAT(Links()[0], testing::HasSubstr("/R/msg/text/?%5B%E6%96%B0"));
    EXPECT_THAT(Links()[0], testing::HasSubstr("%0Aa%26b%20%E3%81%82%0Ahttps%3A%2F%2F"));
    EXPECT_THAT(Links()[1], testing::HasSubstr("%EF%BC%81%0Ahttps%3A%2F%2F"));
    EXPECT_FALSE(Platform::Links().Open("--help"));
}

TEST_F(SharingTest, OnlyTrueGrantsThePermissionAndTheWaitAlwaysEnds) {
    const auto check = PermissionsCheck::Instance();
    check->CheckPermissionContacts();
    EXPECT_TRUE(check->IsCheckWait());
    // The answer arrives with a later step and not inside the call, which is why the wait is still
    // on before this.
    Step();
    EXPECT_TRUE(check->IsPermit());
    check->OnRequestPermissions("yes");
    EXPECT_FALSE(check->IsPermit());

    // With the platform's permissions unavailable, the wait must already be over when the call
    // returns, without a step.
    Platform::GetPermissions().isAvailable = false;
    check->CheckPermissionContacts();
    EXPECT_FALSE(check->IsCheckWait());
}

TEST_F(SharingTest, ToastsWaitTheirTurn) {
    for (const char* text : {"ひとつめ", "ふたつめ"}) ToastManager::Instance()->ShowToast(text);
    StepSeconds(2);
    EXPECT_TRUE(ShowsText("ひとつめ"));
    // Counted from the start, the first toast shows at 2 seconds, the second has followed at 3,
    // and that one is gone at 6.
    StepSeconds(1);
    EXPECT_TRUE(ShowsText("ふたつめ"));
    StepSeconds(3);
    EXPECT_FALSE(ShowsText("ふたつめ"));
}

}  // namespace
}  // namespace brisken

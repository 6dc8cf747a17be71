/*
 * Takes a picture of the whole screen, saves it where the platform has a picture folder, and shows
 * it in a popup that scales up. ClickShot chains two routines: the inner one waits for the end of
 * the frame, reads the screen and writes the file, while the outer one waits for it to finish and
 * then calls Open. They share `tex`, the picture, and `capture`, the id that also keeps a second
 * press out. Initialize picks the folder and the time stamp that later file names draw on.
 */
#include "gacha/GachaScreenShot.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "frame/AudioManager.h"
#include "platform/PictureFolder.h"
#include "platform/Platform.h"
#include "platform/ShareSheet.h"

namespace brisken {
namespace {

// OnStart parks the backdrop at the first place and Open moves it to the second; Close only
// deactivates it and leaves it there.
constexpr Vec3 FADE_PARKED{0, -1000, 1}, FADE_SHOWN{0, -175, 1};
constexpr float FRAME_TIME = 0.3f;

bool IsJpeg(std::string_view format) {
    return format == "JPEG";
}

}  // namespace

std::shared_ptr<Image> GachaScreenShot::ScreenSizedTexture() {
    auto image = std::make_shared<Image>();
    image->width = Screen::Width();
    image->height = Screen::Height();
    // Four bytes per pixel, all zero: 1080 x 1920 gives 8,294,400. The cast comes first so that
    // the product is not computed in int.
    image->pixels.assign(static_cast<size_t>(image->width) * image->height * 4, 0);
    return image;
}

void GachaScreenShot::OnStart() {
    tex = ScreenSizedTexture();
    Initialize();
    backFrame.SetLocalScale({0, 0, 1});
    backFade.SetLocalPosition(FADE_PARKED);
    backFade.SetActive(false);
}

void GachaScreenShot::Initialize() {
    count = 0;
    timeStamp = Time::Now().Format(timeStampFormat);
    saveDir = GetExternalStorageDir();
}

std::string GachaScreenShot::GetExternalStorageDir() {
    const std::string folder = PictureFolder::Prepare();
    if (folder.empty()) Log::Warning("GachaScreenShot: no picture folder");
    return folder;
}

std::string GachaScreenShot::Shot(std::shared_ptr<Image> texture, std::string ImageFormat) {
    // IsJpeg compares exactly, so the short spelling is folded into the long one here; a
    // lower-case "jpg" still ends up as a PNG.
    if (ImageFormat == "JPG") ImageFormat = "JPEG";
    const std::string name = GetNextName(ImageFormat);
    // Without a folder the path stays empty, rather than naming a file beside the program.
    const std::string filePath = saveDir.empty() ? "" : (std::filesystem::path(saveDir) / name).string();
    tex = std::move(texture);
    std::error_code error;
    // With the error code, a folder that cannot be examined counts as absent instead of throwing.
    const bool save = !saveDir.empty() && std::filesystem::is_directory(saveDir, error);
    capture = StartRoutine(CaptureScreen_GetTexture(filePath, save, ImageFormat));
    return filePath;
}

std::string GachaScreenShot::GetNextName(std::string_view ImageFormat) {
    std::string name = strings::Replace(saveName, "[time]", timeStamp);
    name = strings::Replace(name, "[count]", std::to_string(count));
    // The number goes up even when nothing is saved: "shot_[count]" gives shot_0.jpg, then
    // shot_1.jpg.
    ++count;
    return name + (IsJpeg(ImageFormat) ? ".jpg" : ".png");
}

std::string_view GachaScreenShot::MimeType(std::string_view ImageFormat) {
    return IsJpeg(ImageFormat) ? "image/jpeg" : "image/png";
}

Routine GachaScreenShot::CaptureScreen_GetTexture(std::string filePath, bool save, std::string ImageFormat) {
    co_await EndOfFrame();
    // A fresh picture each time, so that one already shown is never changed under it.
    tex = std::make_shared<Image>(CaptureScreen());
    // The picture is already in `tex`, so the popup can show it even when there is no folder to
    // save to.
    if (!save) co_return;
    const bool isWritten = IsJpeg(ImageFormat) ? tex->SaveJpeg(filePath, JPEG_QUALITY) : tex->SavePng(filePath);
    if (!isWritten) {
        Log::Warning("GachaScreenShot: could not write " + filePath);
        co_return;
    }
    co_await NextFrame();
    ScanMedia(filePath, ImageFormat);
}

void GachaScreenShot::ScanMedia(const std::string& filePath, std::string_view ImageFormat) {
    PictureFolder::Announce(filePath, MimeType(ImageFormat));
}

void GachaScreenShot::Open() {
    screenShotSprite->SetImage(nullptr);
    // A height of zero would divide by zero in the scale below.
    if (!tex || tex->height == 0) {
        Log::Info("GachaScreenShot: nothing captured");
    } else {
        const Vec2 pixels(tex->width, tex->height);
        // One factor for both axes keeps the proportions: a 1080 x 1920 picture gets 480 / 1920 =
        // 0.25 and shows as 270 x 480.
        const float scale = ImageHeight / pixels.y;
        screenShotSprite->SetImage(tex);
        screenShotSprite->size = pixels;
        screenShotSprite->node.SetLocalScale({scale, scale, 1});
    }
    backFade.SetLocalPosition(FADE_SHOWN);
    backFrame.SetLocalPosition({});
    backFrame.SetLocalScale({0, 0, 1});
    // A closing tween may still be shrinking the frame and would fight the opening one.
    Tween::Stop(backFrame, Tween::Kind::Scale);
    Tween::ScaleTo(backFrame, {X = 1.f, Y = 1.f, TIME = FRAME_TIME, EASE_TYPE = Ease::linear});
    backFade.SetActive(true);
}

void GachaScreenShot::Close() {
    Tween::Stop(backFrame, Tween::Kind::Scale);
    Tween::ScaleTo(backFrame, {X = 0.f, Y = 0.f, TIME = FRAME_TIME, EASE_TYPE = Ease::linear});
    // isOpen turns false here at once, while the frame still takes FRAME_TIME to shrink.
    backFade.SetActive(false);
}

bool GachaScreenShot::isOpen() const {
    return backFade.IsActiveSelf();
}

void GachaScreenShot::ClickSocial() {
    AudioManager::Instance()->SePlay(Se::BUTTON_COMMON);
    // The sheet leaves out a picture that is not there, so a share before any capture sends the text alone.
    Platform::Sharing().Open(SHARE_TEXT, "", path);
}

void GachaScreenShot::ClickShot() {
    if (IsRunning(capture)) return;
    AudioManager::Instance()->SePlay(Se::SHUTTER);
    StartRoutine(ShotAndOpenRoutine());
}

Routine GachaScreenShot::ShotAndOpenRoutine() {
    SetTexturePath(Shot(tex, "JPEG"));
    // The capture also ends when the write fails, so the popup opens either way.
    co_await Until([this] { return !IsRunning(capture); });
    Open();
}

}  // namespace brisken

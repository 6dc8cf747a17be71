/*
 * Takes a picture of a screen rectangle, writes it to a file and previews it with share and close
 * buttons. A full capture runs as a routine: callback, shutter sound, flash, reading at the end of
 * a frame, writing, callback again. The rectangle, format, path and last picture are kept in
 * members, which later captures and the preview reuse. The preview registers as a scene layer, and
 * its buttons and the layer's closing all end in CloseDialog.
 */
#include "promotion/ScreenShotManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "frame/AudioManager.h"
#include "frame/SceneManager.h"
#include "frame/widgets/UiSlicedController.h"
#include "platform/PictureFolder.h"
#include "platform/Platform.h"
#include "platform/ShareSheet.h"
#include "promotion/PostShare.h"

namespace brisken {
namespace {

constexpr char DEFAULT_NAME[] = "img_";
constexpr char TIME_STAMP_FORMAT[] = "yyyy_MM_dd_HH_mm_ss";
constexpr int JPEG_QUALITY = 75;
constexpr float FLASH_TIME = 0.1f;
constexpr float ENTRANCE_DELAY = 1.5f;
constexpr float ENTRANCE_TIME = 1;
constexpr float PREVIEW_Y = 147;
constexpr float FRAME_MARGIN = 20;

// The corner is counted from the bottom left. What lies outside the image is left out.
Image Crop(const Image& image, int x, int y, int width, int height) {
    constexpr int CHANNELS = 4;
    // An outside corner is moved to the nearest pixel inside, so at least one column and one row
    // remain.
    x = std::clamp(x, 0, image.width - 1);
    y = std::clamp(y, 0, image.height - 1);
    Image part;
    part.width = width > 0 ? std::min(width, image.width - x) : image.width - x;
    part.height = height > 0 ? std::min(height, image.height - y) : image.height - y;
    // Rows are stored from the top while y counts from the bottom. In an image 1000 high, y 100
    // and height 200 give rows 700 to 899.
    for (int row = image.height - y - part.height; row < image.height - y; ++row) {
        const auto first = image.pixels.begin() + (row * image.width + x) * CHANNELS;
        part.pixels.insert(part.pixels.end(), first, first + part.width * CHANNELS);
    }
    return part;
}

}  // namespace

void ScreenShotManager::ScreenShot(BeforeAfter beforeAfter, Action onClose, int x, int y, int width, int height,
                                   std::string name, IMAGE_FORMAT_TYPE format) {
    // A refused call changes nothing and runs neither callback, so the running capture keeps its
    // own settings.
    if (IsRunning(capture)) return;
    shotBeforeAfter = std::move(beforeAfter);
    closeDialog = std::move(onClose);
    textureRect = {x, y, width, height};
    textureName = std::move(name);
    imageFormat = format;
    capture = StartRoutine(Capture());
}

std::string ScreenShotManager::ScreenShot(std::shared_ptr<const Image> tex, IMAGE_FORMAT_TYPE format) {
    if (IsRunning(capture)) return {};
    imageFormat = format;
    // The path is made before the routine starts because it is returned at once. It is empty if
    // the picture folder could not be prepared, and the file does not exist until the frame ends.
    texturePath = MakePath();
    screenShotTex = std::move(tex);
    capture = StartRoutine(SaveAtEndOfFrame());
    return texturePath;
}

Routine ScreenShotManager::Capture() {
    shotBeforeAfter(true);
    AudioManager::Instance()->SePlay(Se::SHUTTER);

    Tween::Stop(flash->node);
    flash->node.SetActive(true);
    flash->SetColorA(0);
    // The flash ignores the time scale; in a paused game the wait below would otherwise not end.
    Tween::ColorTo(flash->node, {COLOR = colors::WHITE, TIME = FLASH_TIME, IGNORE_TIME_SCLAE = true});
    co_await Until([this] { return Tween::Count(flash->node) == 0; });
    // Hidden before the screen is read, so the flash is not in the picture.
    flash->node.SetActive(false);

    texturePath = MakePath();
    co_await SaveAtEndOfFrame();
    shotBeforeAfter(false);
}

Routine ScreenShotManager::SaveAtEndOfFrame() {
    co_await EndOfFrame();
    screenShotTex = std::make_shared<Image>(ReadRectangle());
    Write(*screenShotTex);
}

Routine ScreenShotManager::CaptureScreen() {
    co_await EndOfFrame();
    Write(ReadRectangle());
}

Image ScreenShotManager::ReadRectangle() const {
    // Hidden just for the reading, and active afterwards whatever they were before.
    phoneViews.SetActive(false);
    const Image screen = brisken::CaptureScreen();
    phoneViews.SetActive(true);
    return Crop(screen, textureRect.x, textureRect.y, textureRect.width, textureRect.height);
}

void ScreenShotManager::Write(const Image& image) {
    // Without a path the picture still stays in memory, so the preview can show it.
    if (texturePath.empty()) return;
    const bool isSaved =
        imageFormat == IMAGE_FORMAT_TYPE::JPEG ? image.SaveJpeg(texturePath, JPEG_QUALITY) : image.SavePng(texturePath);
    // Clearing the path tells later users that there is no file behind the picture.
    if (!isSaved) Log::Warning("Could not write " + std::exchange(texturePath, {}));
}

std::string ScreenShotManager::MakePath() {
    // A given name serves one capture; the next without its own falls back to the default.
    std::string name = textureName.empty() ? DEFAULT_NAME : std::exchange(textureName, {});
    name = strings::Replace(name, "[time]", Time::Now().Format(TIME_STAMP_FORMAT));
    // The counter advances only for names that use it, and starts from 0 with each new manager.
    if (name.find("[count]") != name.npos) name = strings::Replace(name, "[count]", std::to_string(count++));
    const std::string folder = PictureFolder::Prepare();
    if (folder.empty()) return {};
    return folder + "/" + name + (imageFormat == IMAGE_FORMAT_TYPE::JPEG ? ".jpg" : ".png");
}

void ScreenShotManager::ShowScreenShot(bool show) {
    if (show == IsDialogFlg()) return;
    if (!show) return CloseDialog();

    // The picture starts where it was taken, as large as it was, and shrinks into its frame.
    const float unitsPerPixel = LAYOUT_SIZE.y / Screen::Height();
    // With no capture kept, the full screen height stands in, which puts the starting offset at 0.
    const int takenHeight = screenShotTex ? screenShotTex->height : Screen::Height();
    // Must come before ScaleFrom, which animates from the given scale to the one the node has now.
    SizePreview();
    Tween::ScaleFrom(screenShotSprite->node,
                     {X = unitsPerPixel, Y = unitsPerPixel, TIME = ENTRANCE_TIME, DELAY = ENTRANCE_DELAY,
                      EASE_TYPE = Ease::easeOutQuad, IGNORE_TIME_SCLAE = true});
    const Node anchor = screenShotSpriteAnchor;
    Tween::Stop(anchor);
    // Places the picture as if it reached the top of the screen. On a screen 1000 pixels high, one
    // 600 high covers 400 to 1000; its centre, 700, is 200 above the screen's, which is (1000 -
    // 600) / 2.
    anchor.SetLocalPosition({0, (Screen::Height() - takenHeight) * unitsPerPixel / 2, anchor.LocalPosition().z});
    Tween::MoveTo(anchor, {Y = PREVIEW_Y, IS_LOCAL = true, TIME = ENTRANCE_TIME, DELAY = ENTRANCE_DELAY,
                           EASE_TYPE = Ease::easeOutQuad, IGNORE_TIME_SCLAE = true});

    dialogObject.SetActive(true);
    // The same delegate identifies this layer in TakesInput and CloseComplete, so the three must
    // stay alike.
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &ScreenShotManager::LayerEnd});
}

void ScreenShotManager::SizePreview() {
    Tween::Stop(screenShotSprite->node);
    if (!screenShotTex) return Log::Info("tex == null");
    const Vec2 pixels(screenShotTex->width, screenShotTex->height);
    // At an ImageHeight of 480, a picture of 600 x 960 gets a scale of 0.5 and appears as 300 x
    // 480; the frame behind it is 320 x 500.
    const float scale = ImageHeight / pixels.y;
    screenShotSprite->SetImage(screenShotTex);
    screenShotSprite->size = pixels;
    screenShotSprite->node.SetLocalScale({scale, scale, 1});
    texBack->SetDimensions(pixels * scale + FRAME_MARGIN);
}

void ScreenShotManager::ScreenShotBeforeAfter(bool before) {
    Log::Info(before ? "撮影前" : "撮影後");
}

bool ScreenShotManager::TakesInput() {
    // Clicks are ignored while another layer lies on top or the picture is still moving into its
    // frame.
    return SceneManager::Instance()->IsTopLayer({this, &ScreenShotManager::LayerEnd}) &&
           Tween::Count(screenShotSpriteAnchor) == 0;
}

void ScreenShotManager::ClickScreenShotYesButton() {
    if (!TakesInput()) return;
    Platform::Sharing().Open(PostShare::Message(), "", texturePath);
    CloseDialog();
}

void ScreenShotManager::ClickScreenShotNoButton() {
    if (TakesInput()) CloseDialog();
}

void ScreenShotManager::LayerEnd(LayerCloseType) {
    // Closing the layer from outside acts as the No button, so it too is ignored during the
    // entrance.
    ClickScreenShotNoButton();
}

void ScreenShotManager::CloseDialog() {
    screenShotSprite->SetImage(nullptr);
    dialogObject.SetActive(false);
    SceneManager::Instance()->CloseComplete({this, &ScreenShotManager::LayerEnd});
    // Runs last, when the preview is hidden and its layer reported closed.
    closeDialog();
}

}  // namespace brisken

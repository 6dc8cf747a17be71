#pragma once

#include <memory>
#include <string>

#include "frame/LayerClose.h"
#include "frame/SingletonCustom.h"

namespace brisken {

struct Image;
class Sprite;
class UiSlicedController;
class UiSpriteController;

// Captures part of the screen to a file and previews it with a share button. It works while the game is paused.
class ScreenShotManager : public SingletonCustom<ScreenShotManager> {
public:
    enum class IMAGE_FORMAT_TYPE { PNG, JPEG };
    using BeforeAfter = Delegate<void(bool before)>;

    Node dialogObject;
    Node screenShotSpriteAnchor;
    Ref<Sprite> screenShotSprite;
    Ref<UiSlicedController> texBack;
    Ref<UiSpriteController> flash;
    Node phoneViews;  // the networks' ads are no part of the game's picture
    float ImageHeight = 480;

    // The rectangle is in pixels from the bottom left; a size of 0 is the screen's. "[time]" and "[count]" in the name
    // are filled in. Refused while a capture runs.
    void ScreenShot(BeforeAfter shotBeforeAfter, Action closeDialog, int x = 0, int y = 0, int width = 0,
                    int height = 0, std::string textureName = {},
                    IMAGE_FORMAT_TYPE imageFormatType = IMAGE_FORMAT_TYPE::JPEG);
    // Captures the last rectangle again without flash or sound, and gives the path it will have. `tex` stands in for
    // the capture until the end of the frame.
    std::string ScreenShot(std::shared_ptr<const Image> tex, IMAGE_FORMAT_TYPE imageFormatType);

    // Writes the last rectangle to TexturePath() again, and leaves the kept capture as it is.
    Routine CaptureScreen();
    void ShowScreenShot(bool show);
    bool IsDialogFlg() const { return dialogObject.IsActiveSelf(); }
    // From the press to the file: the flash, then the capture at the end of a frame.
    bool IsCapturing() const { return IsRunning(capture); }
    // A screen that takes input meanwhile, its back key included, could leave or cover itself before the preview
    // opens over it, and the preview would stand where nothing can close it.
    static bool IsCaptureRunning() { return Exists() && Instance()->IsCapturing(); }

    const std::string& TexturePath() const { return texturePath; }
    void SetTexturePath(std::string path) { texturePath = std::move(path); }
    void ScreenShotBeforeAfter(bool before);

    void ClickScreenShotYesButton();
    void ClickScreenShotNoButton();
    void LayerEnd(LayerCloseType closeType);

private:
    struct Pixels {
        int x = 0, y = 0, width = 0, height = 0;
    };

    Routine Capture();
    Routine SaveAtEndOfFrame();
    Image ReadRectangle() const;
    void Write(const Image& image);
    std::string MakePath();
    void SizePreview();
    bool TakesInput();
    void CloseDialog();

    BeforeAfter shotBeforeAfter;
    Action closeDialog;
    Pixels textureRect;
    std::string textureName;
    IMAGE_FORMAT_TYPE imageFormat = IMAGE_FORMAT_TYPE::JPEG;
    RoutineId capture = RoutineId::None;
    int count = 0;
    std::shared_ptr<const Image> screenShotTex;
    std::string texturePath;  // empty when no file was written
};

}  // namespace brisken

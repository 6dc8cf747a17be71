#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace brisken {

struct Image;
class Sprite;

// Captures the whole screen, saves it in the picture folder, shows it in a framed popup and shares it with a fixed
// text. The gacha's own screenshot goes through ScreenShotManager; this one stands alone.
class GachaScreenShot : public Component {
public:
    static constexpr const char* SHARE_TEXT = "新たなクラブペンをゲット！";
    static constexpr int JPEG_QUALITY = 75;

    Node backFrame;  // scaled from nothing when opened
    Node backFade;   // the popup is open while it is active
    Ref<Sprite> screenShotSprite;
    std::string saveDir;            // the picture folder, chosen at initialisation; empty when there is none
    std::string saveName = "img_";  // "[time]" and "[count]" are filled in
    int count = 0;
    std::string timeStampFormat = "yyyy_MM_dd_HH_mm_ss";
    std::string timeStamp;
    float ImageHeight = 480;  // of the shown picture, in layout units
    std::shared_ptr<Image> tex;
    std::string path;  // what ClickSocial shares

    void OnStart() override;

    void Initialize();
    static std::string GetExternalStorageDir();
    // "JPEG" or "JPG" saves a JPEG, anything else a PNG. The file is written at the end of the frame, into the folder
    // as it stands now; the path is returned at once, and names no file when there is no folder.
    std::string Shot(std::shared_ptr<Image> texture, std::string ImageFormat);
    std::string GetNextName(std::string_view ImageFormat);
    static std::string_view MimeType(std::string_view ImageFormat);
    void SetTexturePath(std::string _path) { path = std::move(_path); }
    void Open();
    void Close();
    bool isOpen() const;
    void ClickSocial();
    // The bench's camera button: a capture that is shared from, and then shown.
    void ClickShot();

private:
    Routine CaptureScreen_GetTexture(std::string filePath, bool save, std::string ImageFormat);
    Routine ShotAndOpenRoutine();
    static void ScanMedia(const std::string& filePath, std::string_view ImageFormat);
    static std::shared_ptr<Image> ScreenSizedTexture();

    RoutineId capture = RoutineId::None;
};

}  // namespace brisken

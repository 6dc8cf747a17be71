#include "devtools/ScreenShotScript.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "platform/Platform.h"

namespace brisken {
namespace {

constexpr Key CAPTURE_KEY{'S'};

}  // namespace

void ScreenShotScript::OnUpdate() {
    if (!Input::IsKeyHeld(CAPTURE_KEY)) return;
    StartRoutine(SaveScreen());
    Log::Info("screenshot");
}

// As drawn at the end of the frame, at the screen's own size.
Routine ScreenShotScript::SaveScreen() {
    const std::string folder = Platform::Options().dataFolder;
    co_await EndOfFrame();
    if (folder.empty()) co_return;
    if (!CaptureScreen().SavePng(folder + "/" + FILE_NAME)) Log::Warning("Could not write " + std::string(FILE_NAME));
}

}  // namespace brisken

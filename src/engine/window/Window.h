#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/render/GlSurface.h"

union SDL_Event;

namespace brisken {

struct Image;

// The game's place on the desktop: a resizable portrait window and the loop that runs in it. Make it before the Engine.
class Window : public Service<Window> {
public:
    // Throws std::runtime_error, with a line for the player, when there is no display or no GL.
    Window(const std::string& title, bool fullscreen);

    void SetIcon(const Image& icon);

    // Calls `step` 60 times a second, until the window is closed or the engine is asked to quit. A slow machine draws
    // only the last of several frames. Minimising pauses the engine and stops the calls.
    void Run(const std::function<void(bool draw)>& step);

    // Both give false when they fail, and in a run without a window.
    static bool OpenUrl(const std::string& url);
    static bool SetClipboardText(const std::string& text);

private:
    void RunFrames(int count, const std::function<void(bool draw)>& step);
    std::vector<SDL_Event> PollEvents();
    void SleepWhileMinimised();
    bool IsMinimised() const;
    void ToggleFullscreen();
    void FollowTextInputArea();

    GlSurface surface;
    std::optional<Rect> textInputArea{Rect{}};  // differs from none, so that the first frame stops SDL's own input
};

}  // namespace brisken

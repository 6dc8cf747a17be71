#include "engine/window/Window.h"

#include <algorithm>
#include <thread>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/window/FramePacer.h"
#include "engine/window/InputEvents.h"
#include "engine/window/WindowSize.h"

namespace brisken {
namespace {

constexpr float DESKTOP_SHARE = 0.9f;  // leaves room for the title bar
constexpr Vec2 SMALLEST_SIZE{188, 334};
constexpr int MINIMISED_POLL_MILLISECONDS = 100;

Vec2 SizeThatFitsDesktop() {
    SDL_Rect desktop{.w = 1280, .h = 720};
    GlSurface::SkipUnreachableDrivers();
    // A failure here is reported by the surface, which meets it next.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_GetDisplayUsableBounds(0, &desktop);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return LAYOUT_SIZE * (DESKTOP_SHARE * std::min(desktop.w / LAYOUT_SIZE.x, desktop.h / LAYOUT_SIZE.y));
}

GlSurface::Options SurfaceOptions(const std::string& title, bool fullscreen) {
    // SDL would otherwise ask the whole desktop to stop compositing, and swallow the press that brings the focus back.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    const Vec2 size = SizeThatFitsDesktop();
    // Rounded so that it is never narrower than the layout, which would leave a band above and below.
    return {.visible = true,
            .title = title,
            .width = static_cast<int>(std::ceil(size.x)),
            .height = static_cast<int>(size.y),
            .fullscreen = fullscreen};
}

}  // namespace

Window::Window(const std::string& title, bool fullscreen) : surface(SurfaceOptions(title, fullscreen)) {
    SDL_SetWindowMinimumSize(surface.Handle(), static_cast<int>(SMALLEST_SIZE.x), static_cast<int>(SMALLEST_SIZE.y));
    SDL_GL_SetSwapInterval(1);
}

void Window::SetIcon(const Image& icon) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.pixels.data()), icon.width,
                                                             icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(surface.Handle(), pixels);
    SDL_FreeSurface(pixels);
}

void Window::Run(const std::function<void(bool draw)>& step) {
    FramePacer pacer(FramePacer::Clock::now());
    while (!Engine::Get().IsQuitRequested()) {
        if (IsMinimised()) {
            SleepWhileMinimised();
            pacer = FramePacer(FramePacer::Clock::now());
            continue;
        }
        std::this_thread::sleep_until(pacer.NextFrameTime());
        if (const int due = pacer.TakeDueFrames(FramePacer::Clock::now())) RunFrames(due, step);
    }
}

void Window::RunFrames(int count, const std::function<void(bool draw)>& step) {
    const std::vector<SDL_Event> events = PollEvents();

    const Vec2 windowPoints = FitScreenToWindow(surface.Handle());

    // The events are shared out among the frames. Otherwise a swing on a slow machine would leap, then stand still.
    size_t fed = 0;
    for (int frame = 1; frame <= count; ++frame) {
        for (; fed * count < events.size() * frame; ++fed) FeedInput(events[fed], windowPoints);
        step(frame == count);
    }
    surface.Swap();
    FollowTextInputArea();
}

// The keyboard and the IME's window come up beside the focused text field, and go when it loses the focus.
void Window::FollowTextInputArea() {
    const std::optional<Rect>& area = Input::TextInputArea();
    if (area == textInputArea) return;
    textInputArea = area;
    if (!area) return SDL_StopTextInput();
    const WindowSize size = GrantedSize(surface.Handle());
    // From pixels from the bottom left to the window's points from the top left.
    const float across = size.points.x / size.pixels.x;
    const float down = size.points.y / size.pixels.y;
    SDL_Rect rect{.x = static_cast<int>(area->x * across),
                  .y = static_cast<int>(size.points.y - (area->y + area->height) * down),
                  .w = static_cast<int>(area->width * across),
                  .h = static_cast<int>(area->height * down)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

// Deals with what concerns the window itself, and returns the rest.
std::vector<SDL_Event> Window::PollEvents() {
    std::vector<SDL_Event> others;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            Engine::Quit();
        } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
            if (!event.key.repeat) ToggleFullscreen();
        } else {
            others.push_back(event);
        }
    }
    return others;
}

void Window::SleepWhileMinimised() {
    Engine::Get().SetPaused(true);
    // The other events stay queued, so a finger or key let go in the meantime is not left held.
    while (IsMinimised() && !SDL_HasEvent(SDL_QUIT)) {
        SDL_Delay(MINIMISED_POLL_MILLISECONDS);
        SDL_PumpEvents();
    }
    if (SDL_HasEvent(SDL_QUIT)) return Engine::Quit();
    Engine::Get().SetPaused(false);
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(surface.Handle()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::ToggleFullscreen() {
    const bool isFullscreen = (SDL_GetWindowFlags(surface.Handle()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(surface.Handle(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::OpenUrl(const std::string& url) {
    return Exists() && SDL_OpenURL(url.c_str()) == 0;
}

bool Window::SetClipboardText(const std::string& text) {
    return Exists() && SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace brisken

#include "engine/window/WindowSize.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include <EGL/egl.h>
#include <SDL.h>

#include "engine/Engine.h"

// Last, since it brings Xlib, whose macros (None, Status, Bool) would break the headers after it.
#include <SDL_syswm.h>

namespace brisken {
namespace {

std::optional<Vec2> AskXServer(SDL_Window* window) {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height, &border, &depth)) {
        return {};
    }
    return Vec2(static_cast<float>(width), static_cast<float>(height));
#else
    (void)window;
    return {};
#endif
}

// The offscreen driver draws into a surface made once at the first size, which no later request changes.
std::optional<Vec2> AskOffscreenSurface() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen") return {};
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    EGLint width = 0, height = 0;
    if (surface == EGL_NO_SURFACE || !eglQuerySurface(display, surface, EGL_WIDTH, &width) ||
        !eglQuerySurface(display, surface, EGL_HEIGHT, &height)) {
        return {};
    }
    return Vec2(static_cast<float>(width), static_cast<float>(height));
}

}  // namespace

WindowSize GrantedSize(SDL_Window* window) {
    int width = 0, height = 0, pixelsWide = 0, pixelsHigh = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_GL_GetDrawableSize(window, &pixelsWide, &pixelsHigh);
    const Vec2 asked(std::max(width, 1), std::max(height, 1));
    const Vec2 askedPixels(std::max(pixelsWide, 1), std::max(pixelsHigh, 1));
    // SDL's ratio of pixels to points holds, whatever became of the size.
    std::optional<Vec2> pixels = AskXServer(window);
    if (!pixels) pixels = AskOffscreenSurface();
    if (!pixels || pixels->x < 1 || pixels->y < 1) return {asked, askedPixels};
    return {*pixels * asked / askedPixels, *pixels};
}

Vec2 FitScreenToWindow(SDL_Window* window) {
    const WindowSize size = GrantedSize(window);
    Engine::Get().Resize(static_cast<int>(size.pixels.x), static_cast<int>(size.pixels.y));
    return size.points;
}

}  // namespace brisken

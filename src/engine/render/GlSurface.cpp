/*
 * Opens an SDL window, visible or hidden, with an OpenGL ES 3.0 context. The constructor first
 * settles which video driver SDL may use, then starts SDL's video, creates the window and the
 * context, and finally asks the context whether it renders in software. Each failure becomes an
 * exception. Close undoes whatever has been set up so far, both for the destructor and for a
 * constructor that gives up halfway.
 */
#include "engine/render/GlSurface.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>

namespace brisken {
namespace {

bool IsSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    for (const char* mark : {"llvmpipe", "softpipe", "SwiftShader", "Software"}) {
        // The mark may stand anywhere in the name, as drivers add versions and other details to
        // it.
        if (name && std::string_view(name).find(mark) != std::string_view::npos) return true;
    }
    return false;
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0];
}

}  // namespace

void GlSurface::SkipUnreachableDrivers() {
    // Without a runtime folder, a Wayland client can only reach a socket given by its full path.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A driver chosen through the environment is left alone, and so is a session where Wayland can
    // be reached.
    if (IsSet("SDL_VIDEODRIVER") || IsSet("XDG_RUNTIME_DIR") || (wayland && wayland[0] == '/')) return;

    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view name = SDL_GetVideoDriver(i);
        if (name == "wayland" || name == "offscreen" || name == "dummy") continue;
        // Builds a list in SDL's order of preference, with commas between the names, such as
        // "x11,KMSDRM".
        drivers += (drivers.empty() ? "" : ",") + std::string(name);
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

GlSurface::GlSurface(const Options& options) : visible(options.visible) {
    const bool isDriverChosen = IsSet("SDL_VIDEODRIVER");
    if (visible) {
        SkipUnreachableDrivers();
    } else {
        // The override priority beats even SDL_VIDEODRIVER in the environment, so a hidden surface
        // does not touch the display.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would otherwise catch an interrupt and turn it into a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The hint has served once the video has started; left in place, it would force a later
    // visible surface offscreen too.
    if (!visible) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started && visible && !isDriverChosen) throw std::runtime_error("cannot open the display: none was found");
    if (!started) throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());

    // Left to choose, SDL falls back on a driver that shows nothing.
    if (visible && !isDriverChosen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        // The destructor does not run when the constructor throws, so the video must be shut down
        // here.
        Close();
        throw std::runtime_error("cannot open the display: none was found");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The window needs no depth of its own, since FrameBuffer brings one.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) {
        // Copied before Close, whose SDL calls could replace the error text.
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error("cannot start OpenGL ES 3.0: " + reason);
    }
    // Asking for the renderer's name needs a current context, which creating one has just
    // provided.
    software = IsSoftwareRenderer();
}

GlSurface::~GlSurface() {
    Close();
}

void GlSurface::Swap() {
    SDL_GL_SwapWindow(window);
}

void GlSurface::Close() {
    // The context goes before the window that it draws on. Either may be null after a failed
    // start.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace brisken

#ifdef __SANITIZE_ADDRESS__
// The GL driver's global tables would count as leaks once SDL had unloaded it, so sanitized builds unload nothing.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

#pragma once

#include <string>

#include "engine/core/Service.h"

struct SDL_Window;

namespace brisken {

// A window with a current OpenGL ES 3.0 context. The renderer shows its frames on the one that exists, and opens a
// hidden one when it has to draw and there is none. A visible one must outlive the Engine that draws on it.
class GlSurface : public Service<GlSurface> {
public:
    struct Options {
        bool visible = false;  // a hidden surface needs no display
        std::string title;
        int width = 16, height = 16;  // in the desktop's points
        bool fullscreen = false;
    };

    // Starts SDL's video. Throws std::runtime_error, with a line for the player, when there is no display or no GL.
    explicit GlSurface(const Options& options);
    ~GlSurface();

    // Keeps SDL from trying a display driver that has nothing to connect to, and would say so on standard error.
    // Call it before SDL's video starts.
    static void SkipUnreachableDrivers();

    SDL_Window* Handle() const { return window; }
    bool IsVisible() const { return visible; }
    bool IsSoftware() const { return software; }
    void Swap();

private:
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool visible;
    bool software = false;
};

}  // namespace brisken

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/render/Image.h"

namespace brisken {

class Camera;

// Draws what the live cameras see. It leaves OpenGL alone until the first frame is asked for; the drawing calls throw
// std::runtime_error when there is none to be had.
class Renderer : public Service<Renderer> {
public:
    Renderer();
    ~Renderer();

    // Throws std::runtime_error, with a line for the player, when the pictures or fonts are not in the asset folder.
    static void CheckAssets();

    // A frame for the surface, ready to be swapped.
    void Draw();
    Image Capture();
    void ReleaseUnusedAssets();

    // For benchmarks. Drawing goes on after Draw has returned; Finish waits for it.
    void Finish();
    int DrawCalls() const { return drawCalls; }  // of the last frame
    // Clears and draws three blended, textured layers that fill the screen: what frames are measured against.
    void DrawYardstick();

private:
    friend class Camera;
    struct Resources;
    struct Device;
    struct Pass;

    Device& BeginFrame();
    std::vector<Pass> GatherPasses() const;
    void DrawScene();
    void DrawPass(const Pass& pass);

    std::vector<Camera*> cameras;  // the live ones
    std::unique_ptr<Resources> resources;
    int drawCalls = 0;
};

}  // namespace brisken

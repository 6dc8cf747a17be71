/*
 * Turns the cameras and the live drawables of the world into a frame on the graphics device.
 * BeginFrame creates the surface, device and frame buffer as needed; GatherPasses then makes a
 * draw list for each camera that is not hidden, top camera first, and DrawScene draws these in
 * reverse, bottom up. Areas with meshes are smoothed after the last pass. Draw shows the result in
 * the window or just resolves it, while Capture reads it back. Areas are in clip coordinates, from
 * -1 to 1 across a view, until they become pixel rectangles.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <fstream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include "engine/core/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/DeviceMeshCache.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/GlSurface.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/MeshPainter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/QuadPainter.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace brisken {
namespace {

constexpr Color LETTERBOX_COLOR = Color::Hex(0x1C3A32);

// A software renderer sets triangles up on the calling thread, and its other threads fill none until it is flushed.
// Flushing lets both go on at once, but takes time itself: it pays only with this much of each kind of work at hand.
constexpr float MIN_VIEWS_TO_FILL = 0.3f;
constexpr int MIN_TRIANGLES_TO_SET_UP = 3000;

// At least one pixel each way, so that divisions by the size and the frame buffer hold up when the
// screen has no size.
PixelRect WholeScreen() {
    return {0, 0, std::max(Screen::Width(), 1), std::max(Screen::Height(), 1)};
}

PixelRect PixelsUnder(const DrawList::Area& area) {
    constexpr float MARGIN = 2;
    if (!area.IsVisible()) return {};
    const Vec2 screen(WholeScreen().width, WholeScreen().height);
    // Grown by the margin and kept on the screen: at 1000 pixels wide, -0.5 to 0.5 becomes 248 to
    // 752.
    const glm::ivec2 min(glm::max((area.min + 1.f) / 2.f * screen - MARGIN, 0.f));
    const glm::ivec2 max(glm::min((area.max + 1.f) / 2.f * screen + MARGIN, screen));
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// Joins the areas that share rows of pixels, or nearly do.
std::vector<DrawList::Area> JoinIntoStrips(std::vector<DrawList::Area> areas) {
    constexpr float MIN_GAP_PIXELS = 16;
    // Clip space is 2 high, hence the factor: on 800 rows this is 0.04. The gap is wider than two
    // margins of PixelsUnder, so the strips do not overlap once they are in pixels.
    const float minGap = 2 * MIN_GAP_PIXELS / WholeScreen().height;
    // Sorted by lower edge, an area can only join the last strip, never an earlier one.
    std::ranges::sort(areas, {}, [](const DrawList::Area& area) { return area.min.y; });
    std::vector<DrawList::Area> strips;
    for (const DrawList::Area& area : areas) {
        if (strips.empty() || area.min.y > strips.back().max.y + minGap) strips.emplace_back();
        strips.back().Include(area);
    }
    return strips;
}

float ShareOfView(const DrawList::Area& area) {
    if (!area.IsVisible()) return 0;
    // Cut to the view, which is 2 by 2 in clip space, so that a full one gives 1.
    const Vec2 size = glm::clamp(area.max, -1.f, 1.f) - glm::clamp(area.min, -1.f, 1.f);
    return size.x * size.y / 4;
}

// Whole pixels of a viewport, empty for an area that is.
PixelRect PixelsOf(const DrawList::Area& part, const PixelRect& viewport) {
    const Vec2 min = glm::clamp(part.min, -1.f, 1.f), max = glm::clamp(part.max, -1.f, 1.f);
    if (min.x >= max.x || min.y >= max.y) return {viewport.x, viewport.y, 0, 0};
    // Rounds each edge by itself rather than the length, so that two areas that meet in clip space
    // meet in pixels too: in a viewport that starts at 10 and is 100 wide, 0 is pixel 60 for both.
    const auto pixel = [&](float at, int origin, int length) {
        return origin + static_cast<int>(std::lround((at + 1) * 0.5f * static_cast<float>(length)));
    };
    const int left = pixel(min.x, viewport.x, viewport.width), right = pixel(max.x, viewport.x, viewport.width);
    const int bottom = pixel(min.y, viewport.y, viewport.height), top = pixel(max.y, viewport.y, viewport.height);
    return {left, bottom, right - left, top - bottom};
}

int MeshTriangles(const DrawList::Batch& batch) {
    return batch.mesh ? static_cast<int>(batch.renderer->mesh->indices.size() / 3) : 0;
}

void Clear(const PixelRect& area, GLbitfield buffers, Color color = {}) {
    // A software renderer clears the whole frame much faster than a part of it.
    const bool isPart = !area.Contains(WholeScreen());
    if (isPart) glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
    glClearColor(color.r, color.g, color.b, 1);
    // glClear obeys the depth mask, which QuadPainter leaves off.
    glDepthMask(GL_TRUE);
    glClear(buffers);
    glDisable(GL_SCISSOR_TEST);
}

// In tree order.
std::vector<Drawable*> LiveDrawables() {
    std::vector<Drawable*> drawables;
    for (detail::NodeData* root : World::Get().Roots()) {
        root->Walk(false, [&drawables](detail::NodeData& node) {
            for (Component* component : node.components) {
                auto* drawable = component->IsLive() ? dynamic_cast<Drawable*>(component) : nullptr;
                // A NaN or infinity in either vector survives the sum, so one check covers
                // position and scale.
                if (drawable && math::IsFinite(node.Pose().position + node.Pose().scale)) drawables.push_back(drawable);
            }
        });
    }
    return drawables;
}

}  // namespace

struct Renderer::Device {
    Device() {
        glDepthFunc(GL_LEQUAL);
        glPolygonOffset(0, -4);  // keeps decals above the surface on which they lie
        glDisable(GL_DITHER);
    }

    // Declared before the meshes, whose initialiser reads it.
    const bool isSoftware = GlSurface::Get().IsSoftware();
    QuadPainter quads;
    MeshPainter meshes{isSoftware};
    std::optional<FrameBuffer> frame;
    std::optional<Texture> yardstickLayer;
};

// The surface comes first, so that it outlasts everything that lives on it.
struct Renderer::Resources {
    std::optional<GlSurface> hiddenSurface;
    std::optional<Device> device;
    PictureLibrary pictures;
    Fonts fonts;
    GlyphCache glyphs;
    DeviceMeshCache meshes;
};

struct Renderer::Pass {
    const Camera* camera;
    DrawList list;

    bool HasMeshes() const {
        return std::ranges::any_of(list.Batches(), [](const auto& batch) { return batch.mesh != nullptr; });
    }
    // As parts of the whole screen.
    void AppendMeshAreas(std::vector<DrawList::Area>& areas) const {
        const PixelRect& pixels = list.view.pixels;
        const Vec2 screen(WholeScreen().width, WholeScreen().height);
        const auto onScreen = [&](Vec2 point) {
            // From the clip space of the view to that of the screen: for a view over the right
            // half of 1000 pixels, -1 becomes 0 and 1 stays 1.
            return (Vec2(pixels.x, pixels.y) * 2.f + (point + 1.f) * Vec2(pixels.width, pixels.height)) / screen - 1.f;
        };
        for (const DrawList::Batch& batch : list.Batches()) {
            if (batch.mesh && batch.area.IsVisible())
                areas.push_back({onScreen(batch.area.min), onScreen(batch.area.max)});
        }
    }
    // Whether nothing drawn below this pass can show in the area.
    bool Hides(const PixelRect& area) const {
        return (camera->clearsColor || list.IsCovered()) && list.view.pixels.Contains(area);
    }
};

Renderer::Renderer() : resources(std::make_unique<Resources>()) {}

// Defined here, where Resources is complete and the unique_ptr can delete it.
Renderer::~Renderer() = default;

void Renderer::CheckAssets() {
    const auto expect = [](const char* name) {
        if (!std::ifstream(Assets::Path(name))) throw std::runtime_error("missing asset: " + Assets::Path(name));
    };
    expect("atlases/index.txt");
    std::ranges::for_each(Fonts::FILES, expect);
}

void Renderer::Draw() {
    DrawScene();
    const FrameBuffer& frame = *resources->device->frame;
    if (GlSurface::Get().IsVisible()) {
        frame.ShowInWindow();
    } else {
        frame.Resolve();
    }
    // Hands the commands over without waiting for them; Finish is what waits.
    glFlush();
}

Image Renderer::Capture() {
    DrawScene();
    const FrameBuffer& frame = *resources->device->frame;
    frame.Resolve();
    return frame.ReadResolved();
}

void Renderer::Finish() {
    // Before the first frame there is no device, so nothing to wait for and perhaps no context to
    // ask.
    if (resources->device) glFinish();
}

void Renderer::ReleaseUnusedAssets() {
    resources->pictures.ReleaseUnused();
    resources->meshes.ReleaseUnused();
#ifdef __GLIBC__
    // The allocator keeps what was freed for later use; a screen that has gone for good gives it back to the system.
    malloc_trim(0);
#endif
}

Renderer::Device& Renderer::BeginFrame() {
    // The order matters: the device makes GL objects as it is constructed, and the picture library
    // may send textures in its BeginFrame, so a surface has to exist before both.
    if (!GlSurface::Exists()) resources->hiddenSurface.emplace(GlSurface::Options{});
    if (!resources->device) resources->device.emplace();
    Device& device = *resources->device;

    const PixelRect screen = WholeScreen();
    if (!device.frame || device.frame->width != screen.width || device.frame->height != screen.height) {
        device.frame.emplace(screen.width, screen.height, !device.isSoftware);
    }
    device.frame->Bind();
    resources->pictures.BeginFrame();
    resources->glyphs.BeginFrame();
    resources->meshes.BeginFrame();
    drawCalls = 0;
    return device;
}

// From the top camera down, so that one which is hidden costs nothing.
std::vector<Renderer::Pass> Renderer::GatherPasses() const {
    std::vector<Camera*> sorted = cameras;
    // Stable, then reversed: of two cameras with the same depth, the later one in the list counts
    // as higher.
    std::ranges::stable_sort(sorted, {}, &Camera::depth);
    std::ranges::reverse(sorted);
    const std::vector<Drawable*> drawables = LiveDrawables();

    std::vector<Pass> passes;
    for (const Camera* camera : sorted) {
        DrawList list(*camera);
        const auto hidesIt = [&list](const Pass& above) { return above.Hides(list.view.pixels); };
        // One pass above has to hide the view alone; two that each cover half of it do not count.
        if (list.view.pixels.IsEmpty() || std::ranges::any_of(passes, hidesIt)) continue;
        for (Drawable* drawable : drawables) {
            if (camera->layers.Has(drawable->node.GetLayer())) drawable->Submit(list);
        }
        list.Finish();
        passes.push_back({camera, std::move(list)});
    }
    return passes;
}

void Renderer::DrawScene() {
    Device& device = BeginFrame();
    const std::vector<Pass> passes = GatherPasses();
    // The last pass is the lowest. Had a higher one hidden the whole screen, this one would not be
    // here, so it alone decides whether the letterbox could show.
    if (passes.empty() || !passes.back().Hides(WholeScreen()))
        Clear(WholeScreen(), GL_COLOR_BUFFER_BIT, LETTERBOX_COLOR);

    std::vector<DrawList::Area> meshAreas;
    for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass) {
        DrawPass(*pass);
        pass->AppendMeshAreas(meshAreas);
    }
    // Only once all passes are drawn, so that rows shared by the meshes of several cameras are
    // smoothed once.
    for (const DrawList::Area& strip : JoinIntoStrips(std::move(meshAreas)))
        device.frame->SmoothEdges(PixelsUnder(strip));
}

void Renderer::DrawPass(const Pass& pass) {
    Device& device = *resources->device;
    const DrawList& list = pass.list;
    const PixelRect& area = list.view.pixels;
    const bool hasMeshes = pass.HasMeshes();
    // A covered list paints over the whole view, so clearing it first would be wasted.
    if (pass.camera->clearsColor && !list.IsCovered()) Clear(area, GL_COLOR_BUFFER_BIT, pass.camera->backgroundColor);
    // Depths left by the pass below mean nothing to this camera, and could hide its meshes.
    if (hasMeshes) Clear(WholeScreen(), GL_DEPTH_BUFFER_BIT);

    glViewport(area.x, area.y, area.width, area.height);
    device.quads.Upload(list.Vertices());
    float viewsToFill = 0;
    int trianglesLeft = 0;
    for (const DrawList::Batch& batch : list.Batches()) trianglesLeft += MeshTriangles(batch);
    for (const DrawList::Batch& batch : list.Batches()) {
        // With meshes that each fill 0.2 of the view, the third finds 0.4 and flushes, provided
        // that 3000 triangles, its own included, are still to come.
        if (device.isSoftware && batch.mesh && viewsToFill >= MIN_VIEWS_TO_FILL &&
            trianglesLeft >= MIN_TRIANGLES_TO_SET_UP) {
            glFlush();
            viewsToFill = 0;
        }
        viewsToFill += ShareOfView(batch.area);
        trianglesLeft -= MeshTriangles(batch);

        if (batch.mesh && batch.isScissored) {
            const PixelRect cut = PixelsOf(batch.scissor, area);
            glEnable(GL_SCISSOR_TEST);
            glScissor(cut.x, cut.y, cut.width, cut.height);
            drawCalls += device.meshes.Draw(batch, list);
            // Off again, since quads and unscissored meshes do not set it.
            glDisable(GL_SCISSOR_TEST);
        } else if (batch.mesh) {
            drawCalls += device.meshes.Draw(batch, list);
        } else {
            // Without meshes the depth buffer was not cleared for this pass, so a test would
            // compare with old depths.
            device.quads.Draw(batch, hasMeshes && !list.is2D);
            ++drawCalls;
        }
    }
}

// Draws three textured layers over the whole screen, an amount of work that does not depend on the
// scene.
void Renderer::DrawYardstick() {
    constexpr int LAYERS = 3;
    Device& device = BeginFrame();
    const PixelRect screen = WholeScreen();
    // Made once, at the size the screen has then, and stretched if that changes later.
    if (!device.yardstickLayer) {
        constexpr uint8_t HALF = 128;
        device.yardstickLayer.emplace(
            Image{screen.width, screen.height, std::vector<uint8_t>(size_t{4} * screen.width * screen.height, HALF)});
    }
    std::vector<DrawList::Vertex> corners;
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // Takes 0..1 to -1..1, so that (1, 0) lands in the lower right corner at (1, -1).
        corners.push_back({{uv * 2.f - 1.f, 0, 1}, uv, PackedColor(colors::WHITE)});
    }

    Clear(screen, GL_COLOR_BUFFER_BIT, LETTERBOX_COLOR);
    glViewport(0, 0, screen.width, screen.height);
    device.quads.Upload(corners);
    // BeginFrame has set drawCalls to 0, so this draws exactly LAYERS times.
    for (; drawCalls < LAYERS; ++drawCalls)
        device.quads.Draw({.texture = &*device.yardstickLayer, .vertexCount = 4}, false);
}

Image CaptureScreen() {
    return Renderer::Get().Capture();
}

void ReleaseUnusedAssets() {
    Renderer::Get().ReleaseUnusedAssets();
}

}  // namespace brisken

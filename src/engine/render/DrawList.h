#pragma once

#include <array>
#include <tuple>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/MaskClip.h"
#include "engine/render/PackedColor.h"
#include "engine/render/View.h"

namespace brisken {

class DeviceMesh;
class MeshRenderer;
class Texture;

// What one camera draws in one frame: gathered from the drawables, then put in order and into batches.
class DrawList {
public:
    struct Corner {
        Vec3 position;  // in the world
        Vec2 uv;
        PackedColor color;  // from Tint
    };
    using Quad = std::array<Corner, 4>;  // round its rim, either way

    struct Vertex {
        glm::vec4 clip;
        Vec2 uv;
        PackedColor color;
    };

    // A part of the view, which reaches from -1 to 1 both ways.
    struct Area {
        Vec2 min{2, 2}, max{-2, -2};

        void Include(const glm::vec4& clip);
        void Include(const Area& other);
        bool Overlaps(const Area& other) const;
        bool IsVisible() const { return min.x < max.x && min.y < max.y && Overlaps({{-1, -1}, {1, 1}}); }
    };

    // One mesh, or a run of the vertices that share a texture.
    struct Batch {
        const Texture* texture = nullptr;
        bool blended = true;
        const MeshRenderer* renderer = nullptr;
        const DeviceMesh* mesh = nullptr;
        int firstVertex = 0, vertexCount = 0;
        Area area;
        // A mesh under a mask is cut to this part of the view; quads are cut to the mask's own shape.
        bool isScissored = false;
        Area scissor;
    };

    explicit DrawList(const Camera& camera);

    const View view;
    const bool is2D;

    // Premultiplies. An additive colour is one that covers nothing, so it needs no batch of its own.
    static PackedColor Tint(Color color, Blend blend);

    // Whether any of a drawable's local bounds may be seen.
    bool Sees(const Drawable& drawable, const Bounds& local) const { return AreaOf(drawable, local).IsVisible(); }
    // A one-sided drawable whose plane, spanned by its object's x and y axes, shows this camera its back.
    bool SeesBackOf(const Drawable& drawable) const;
    // The quads that follow sort as one thing, at that point. `opaque` promises that they hide what is behind them.
    void Begin(const Drawable& owner, Vec3 point, bool opaque = false);
    // Plain without a texture.
    void AddQuad(const Texture* texture, const Quad& quad);
    // A rectangle, corners round its rim, that the quads which follow paint solid: in 2D, whatever is drawn before
    // them there is cut away. Ignored in 3D, under a mask, and when it is turned in the view.
    void AddCover(const std::array<Vec3, 4>& corners);
    void AddMesh(const MeshRenderer& renderer);

    void Finish();
    const std::vector<Batch>& Batches() const { return batches; }
    const std::vector<Vertex>& Vertices() const { return vertices; }
    // An opaque picture fills the view, so nothing drawn before it can show.
    bool IsCovered() const { return isCovered; }

private:
    struct Order {
        bool isLate;  // Canvas in 2D, not opaque in 3D
        int queue;
        float distance;

        bool operator<(const Order& o) const {
            return std::tie(isLate, queue, distance) < std::tie(o.isLate, o.queue, o.distance);
        }
    };
    struct Item : Batch {
        Order order;
        int sequence = 0;  // as submitted, for those that sort alike
        bool fillsView = false;
    };
    struct Cover {
        Area area;
        Order order;
        int sequence;  // that of the first item of its drawable
    };

    Area AreaOf(const Drawable& drawable, const Bounds& local) const;
    Area ScissorOf(const MaskClip& masks) const;
    void AddWholeQuad(const Texture* texture, const Quad& quad);
    Order OrderOf(const Drawable& drawable, Vec3 point) const;
    void DropHiddenItems();
    void CutCoveredParts();
    void FormBatches();

    std::vector<Item> items;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::vector<Cover> covers;
    Order currentOrder{};
    MaskClip currentClip;
    bool isCurrentOpaque = false;
    bool needsNewItem = true;
    bool isCovered = false;
};

}  // namespace brisken

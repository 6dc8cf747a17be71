#include "engine/render/DrawList.h"

#include <algorithm>
#include <span>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/render/Camera.h"
#include "engine/render/DeviceMeshCache.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PictureLibrary.h"

namespace brisken {
namespace {

// Of the view's area of 4. Smaller opaque pictures are blended like their neighbours, to share their batch.
constexpr float MIN_UNBLENDED_AREA = 0.8f;
// In 2D, depths closer than this count as equal: sums of the same offsets may round differently.
constexpr float DEPTH_GRAIN_2D = 1.f / 1024;

// A bit for each side of the view's volume that the point lies beyond.
unsigned SidesBeyond(const glm::vec4& clip) {
    unsigned sides = 0;
    for (int axis = 0; axis < 3; ++axis) sides = sides << 2 | (clip[axis] < -clip.w) << 1 | (clip[axis] > clip.w);
    return sides;
}

template <size_t N>
DrawList::Area AreaAround(const std::array<glm::vec4, N>& points) {
    unsigned sides = ~0u;
    DrawList::Area area;
    for (const glm::vec4& point : points) {
        sides &= SidesBeyond(point);
        area.Include(point);
    }
    return sides ? DrawList::Area{} : area;
}

// One corner lies beyond each corner of the view.
bool FillsView(const std::array<glm::vec4, 4>& corners) {
    constexpr float EDGE = 0.9999f;
    unsigned reached = 0;
    for (const glm::vec4& c : corners) {
        if (std::abs(c.x) >= EDGE && std::abs(c.y) >= EDGE && std::abs(c.z) <= 1)
            reached |= 1 << ((c.x > 0) * 2 + (c.y > 0));
    }
    return reached == 0b1111;
}

using Polygon = std::vector<DrawList::Vertex>;

DrawList::Vertex Between(const DrawList::Vertex& a, const DrawList::Vertex& b, float t) {
    const auto mix = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    DrawList::Vertex vertex{glm::mix(a.clip, b.clip, t), math::Mix(a.uv, b.uv, t), {}};
    vertex.color.r = mix(a.color.r, b.color.r);
    vertex.color.g = mix(a.color.g, b.color.g);
    vertex.color.b = mix(a.color.b, b.color.b);
    vertex.color.a = mix(a.color.a, b.color.a);
    return vertex;
}

// The part of a convex polygon on one side of a line across the view. The cut lies on the line exactly, so that the
// parts of a polygon meet without a crack. Only for 2D, where w is 1.
Polygon KeepSide(const Polygon& polygon, int axis, float bound, bool keepsBelow) {
    const auto isKept = [&](const DrawList::Vertex& v) {
        return keepsBelow ? v.clip[axis] <= bound : v.clip[axis] >= bound;
    };
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const DrawList::Vertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        if (isKept(a)) kept.push_back(a);
        if (isKept(a) != isKept(b)) {
            DrawList::Vertex cut = Between(a, b, (bound - a.clip[axis]) / (b.clip[axis] - a.clip[axis]));
            cut.clip[axis] = bound;
            kept.push_back(cut);
        }
    }
    return kept;
}

DrawList::Area AreaOfPolygon(const Polygon& polygon) {
    DrawList::Area area;
    for (const DrawList::Vertex& vertex : polygon) area.Include(vertex.clip);
    return area;
}

bool Contains(const DrawList::Area& outer, const DrawList::Area& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

// Appends, as quads, what the covers leave of a convex polygon.
void CutAway(const Polygon& polygon, std::span<const DrawList::Area> covers, std::vector<DrawList::Vertex>& out) {
    const DrawList::Area area = AreaOfPolygon(polygon);
    if (polygon.size() < 3 || !(area.min.x < area.max.x && area.min.y < area.max.y)) return;
    for (size_t i = 0; i < covers.size(); ++i) {
        const DrawList::Area& cover = covers[i];
        if (!cover.Overlaps(area)) continue;
        if (Contains(cover, area)) return;
        // Beside the cover, then below and above it between those.
        const std::span<const DrawList::Area> rest = covers.subspan(i + 1);
        CutAway(KeepSide(polygon, 0, cover.min.x, true), rest, out);
        CutAway(KeepSide(polygon, 0, cover.max.x, false), rest, out);
        const Polygon between = KeepSide(KeepSide(polygon, 0, cover.min.x, false), 0, cover.max.x, true);
        CutAway(KeepSide(between, 1, cover.min.y, true), rest, out);
        CutAway(KeepSide(between, 1, cover.max.y, false), rest, out);
        return;
    }
    for (size_t i = 1; i + 1 < polygon.size(); i += 2) {
        for (size_t corner : {size_t{0}, i, i + 1, std::min(i + 2, polygon.size() - 1)}) out.push_back(polygon[corner]);
    }
}

}  // namespace

void DrawList::Area::Include(const glm::vec4& clip) {
    if (clip.w <= 0) return Include(Area{{-1, -1}, {1, 1}});  // behind the eye: its edges may cross anywhere
    const Vec2 point = Vec2(clip.x, clip.y) / clip.w;
    Include(Area{point, point});
}

void DrawList::Area::Include(const Area& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

bool DrawList::Area::Overlaps(const Area& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
}

DrawList::DrawList(const Camera& camera)
    : view(camera), is2D(camera.isOrthographic && (camera.layers.bits & LAYERS_2D.bits) != 0) {}

PackedColor DrawList::Tint(Color color, Blend blend) {
    const float alpha = math::Clamp01(color.a);
    return PackedColor((color * alpha).WithAlpha(blend == Blend::Additive ? 0 : alpha));
}

bool DrawList::SeesBackOf(const Drawable& drawable) const {
    if (!drawable.oneSided) return false;
    const Node& node = drawable.node;
    const Vec3 position = node.Position();
    const Vec3 back = glm::cross(node.Basis()[0], node.Basis()[1]);  // +z for an unturned object
    return glm::dot(back, view.TowardCamera(position)) > 0;
}

DrawList::Area DrawList::AreaOf(const Drawable& drawable, const Bounds& local) const {
    const glm::mat3& basis = drawable.node.Basis();
    std::array<glm::vec4, 8> corners{view.ToClip(drawable.node.ToWorld(local.Min()))};
    for (int axis = 0; axis < 3; ++axis) {
        const glm::vec4 edge = view.DirectionToClip(basis[axis] * local.size[axis]);
        for (int i = 0; i < 1 << axis; ++i) corners[(1 << axis) + i] = corners[i] + edge;
    }
    return AreaAround(corners);
}

// The part of the view that holds every region of the masks.
DrawList::Area DrawList::ScissorOf(const MaskClip& masks) const {
    struct Point {
        Vec3 position;
    };
    constexpr float FAR = 1e6f;
    const auto between = [](const Point& a, const Point& b, float t) {
        return Point{math::Mix(a.position, b.position, t)};
    };
    const std::vector<Point> plane{{{-FAR, -FAR, 0}}, {{-FAR, FAR, 0}}, {{FAR, FAR, 0}}, {{FAR, -FAR, 0}}};
    Area area;
    for (const MaskClip::Region& region : masks.Regions()) {
        for (const Point& point : MaskClip::Cut(plane, region, between)) area.Include(view.ToClip(point.position));
    }
    return area;
}

DrawList::Order DrawList::OrderOf(const Drawable& drawable, Vec3 point) const {
    const float depth = view.ToEye(point).z;
    if (!is2D) return {true, drawable.renderQueue, -depth};
    return {drawable.node.GetLayer() == Layer::Canvas, drawable.renderQueue, -std::round(depth / DEPTH_GRAIN_2D)};
}

void DrawList::Begin(const Drawable& owner, Vec3 point, bool opaque) {
    currentOrder = OrderOf(owner, point);
    currentClip = is2D ? MaskClip::Of(owner.node) : MaskClip();
    isCurrentOpaque = opaque;
    needsNewItem = true;
}

void DrawList::AddQuad(const Texture* texture, const Quad& quad) {
    if (!currentClip.IsClipped()) return AddWholeQuad(texture, quad);
    const auto between = [](const Corner& a, const Corner& b, float t) {
        const auto mix = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
        Corner corner{math::Mix(a.position, b.position, t), math::Mix(a.uv, b.uv, t), {}};
        corner.color.r = mix(a.color.r, b.color.r);
        corner.color.g = mix(a.color.g, b.color.g);
        corner.color.b = mix(a.color.b, b.color.b);
        corner.color.a = mix(a.color.a, b.color.a);
        return corner;
    };
    // Each cut is convex, so a fan of quads covers it; an odd corner count ends on a quad folded to a triangle.
    for (const MaskClip::Region& region : currentClip.Regions()) {
        const std::vector<Corner> cut = MaskClip::Cut(std::vector<Corner>(quad.begin(), quad.end()), region, between);
        for (size_t i = 1; i + 1 < cut.size(); i += 2) {
            AddWholeQuad(texture, {cut[0], cut[i], cut[i + 1], cut[std::min(i + 2, cut.size() - 1)]});
        }
    }
}

void DrawList::AddWholeQuad(const Texture* texture, const Quad& quad) {
    std::array<glm::vec4, 4> clip;
    for (int i = 0; i < 4; ++i) clip[i] = view.ToClip(quad[i].position);
    const Area area = AreaAround(clip);
    if (!area.IsVisible()) return;

    if (needsNewItem || items.back().texture != texture) {
        items.push_back({{.texture = texture, .firstVertex = static_cast<int>(vertices.size())},
                         currentOrder,
                         static_cast<int>(items.size())});
        needsNewItem = false;
    }
    Item& item = items.back();
    for (int i = 0; i < 4; ++i) vertices.push_back({clip[i], quad[i].uv, quad[i].color});
    item.vertexCount += 4;
    item.area.Include(area);
    if (isCurrentOpaque) {
        const Vec2 size = item.area.max - item.area.min;
        item.blended = size.x * size.y < MIN_UNBLENDED_AREA;
        item.fillsView |= is2D && FillsView(clip);
    }
}

void DrawList::AddMesh(const MeshRenderer& renderer) {
    const Material& material = renderer.material;
    Bounds bounds = DeviceMeshCache::Get().BoundsOf(renderer.mesh);
    bounds.size += 4 * material.outline;
    Area area = AreaOf(renderer, bounds);
    const MaskClip masks = is2D ? MaskClip::Of(renderer.node) : MaskClip();
    Area scissor;
    if (masks.IsClipped()) {
        scissor = ScissorOf(masks);
        area = {glm::max(area.min, scissor.min), glm::min(area.max, scissor.max)};
    }
    const DeviceMesh& mesh = DeviceMeshCache::Get().Upload(renderer.mesh);
    // A new mesh is drawn once even out of sight. So its buffers, texture and shaders are made while its scene loads,
    // and no frame stalls when it comes into view.
    if (!area.IsVisible() && mesh.HasBeenDrawn()) return;

    const Vec3 center = renderer.node.ToWorld(bounds.center);
    Item item{{.texture = material.texture.empty() ? nullptr : PictureLibrary::Get().MeshTexture(material.texture),
               .blended = material.blend != Blend::Opaque || material.color.a < 1,
               .renderer = &renderer,
               .mesh = &mesh,
               .area = area,
               .isScissored = masks.IsClipped(),
               .scissor = scissor},
              OrderOf(renderer, is2D ? renderer.node.Position() : center),
              static_cast<int>(items.size())};
    if (!is2D && !item.blended) {
        // Near to far by their far sides, so that a room comes after what stands in it and is not shaded there.
        const float radius = math::Length(bounds.size * renderer.node.Scale()) / 2;
        item.order = {false, renderer.renderQueue, view.ToEye(center).z + radius};
    }
    items.push_back(item);
    needsNewItem = true;
}

void DrawList::AddCover(const std::array<Vec3, 4>& corners) {
    if (!is2D || currentClip.IsClipped()) return;
    std::array<glm::vec4, 4> clip;
    for (int i = 0; i < 4; ++i) clip[i] = view.ToClip(corners[i]);
    // Its sides must run along the view's, one way round or the other.
    constexpr float SLANT = 1e-5f;
    const auto isLevel = [&](int a, int b, int axis) { return std::abs(clip[a][axis] - clip[b][axis]) < SLANT; };
    const bool isUpright = isLevel(0, 1, 1) && isLevel(2, 3, 1) && isLevel(1, 2, 0) && isLevel(3, 0, 0);
    const bool isTurned = isLevel(0, 1, 0) && isLevel(2, 3, 0) && isLevel(1, 2, 1) && isLevel(3, 0, 1);
    const Area area = AreaAround(clip);
    if ((isUpright || isTurned) && area.IsVisible())
        covers.push_back({area, currentOrder, static_cast<int>(items.size())});
}

void DrawList::Finish() {
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
    DropHiddenItems();
    CutCoveredParts();
    FormBatches();
}

void DrawList::DropHiddenItems() {
    const auto cover = std::find_if(items.rbegin(), items.rend(), [](const Item& item) { return item.fillsView; });
    isCovered = cover != items.rend();
    if (isCovered) items.erase(items.begin(), cover.base() - 1);
}

// A picture that is solid over a part of the view hides what is drawn before it there: a dialog hides most of the
// screen behind it, and of its backdrop. Quads are cut round the covers, and a model that lies wholly under one is
// left out once it has been drawn.
void DrawList::CutCoveredParts() {
    if (covers.empty()) return;
    const auto isBelow = [](const Item& item, const Cover& cover) {
        return item.order < cover.order || (!(cover.order < item.order) && item.sequence < cover.sequence);
    };
    std::vector<Vertex> kept;
    kept.reserve(vertices.size());
    std::vector<Area> above;
    std::erase_if(items, [&](Item& item) {
        above.clear();
        for (const Cover& cover : covers) {
            if (isBelow(item, cover) && cover.area.Overlaps(item.area)) above.push_back(cover.area);
        }
        if (item.mesh) {
            const auto hides = [&item](const Area& cover) { return Contains(cover, item.area); };
            return item.mesh->HasBeenDrawn() && std::ranges::any_of(above, hides);
        }
        const int first = static_cast<int>(kept.size());
        for (int i = item.firstVertex; i < item.firstVertex + item.vertexCount; i += 4) {
            const auto quad = vertices.begin() + i;
            if (above.empty()) {
                kept.insert(kept.end(), quad, quad + 4);
            } else {
                CutAway(Polygon(quad, quad + 4), above, kept);
            }
        }
        item.firstVertex = first;
        item.vertexCount = static_cast<int>(kept.size()) - first;
        if (!above.empty()) item.area = AreaOfPolygon(Polygon(kept.begin() + first, kept.end()));
        return item.vertexCount == 0;
    });
    vertices = std::move(kept);
}

// An item joins an earlier batch of its kind if it overlaps nothing that is drawn in between. So the plates, icons and
// captions of a whole list come to three batches.
void DrawList::FormBatches() {
    std::vector<std::vector<const Item*>> members;
    const auto batchToJoin = [&](const Item& item) {
        const auto isBelow = [&item](const Item* other) { return other->area.Overlaps(item.area); };
        for (int i = static_cast<int>(batches.size()) - 1; i >= 0 && !item.mesh; --i) {
            const Batch& batch = batches[i];
            if (!batch.mesh && batch.texture == item.texture && batch.blended == item.blended) return i;
            if (batch.area.Overlaps(item.area) && std::ranges::any_of(members[i], isBelow)) break;
        }
        batches.push_back(item);
        members.emplace_back();
        return static_cast<int>(batches.size()) - 1;
    };
    for (const Item& item : items) {
        const int batch = batchToJoin(item);
        batches[batch].area.Include(item.area);
        members[batch].push_back(&item);
    }

    std::vector<Vertex> ordered;
    ordered.reserve(vertices.size());
    for (size_t i = 0; i < batches.size(); ++i) {
        batches[i].firstVertex = static_cast<int>(ordered.size());
        for (const Item* item : members[i]) {
            const auto first = vertices.begin() + item->firstVertex;
            ordered.insert(ordered.end(), first, first + item->vertexCount);
        }
        batches[i].vertexCount = static_cast<int>(ordered.size()) - batches[i].firstVertex;
    }
    vertices = std::move(ordered);
}

}  // namespace brisken

/*
 * Draws a picture as up to nine cells, so that slice borders keep their length while the middle
 * stretches. Submit works in fractions: Slice cuts each axis into three spans, which tie a stretch
 * of the sprite to a stretch of its picture, then clip and fill narrow them, and each cell that is
 * left becomes a quad, or several under a radial fill. The entry from PictureLibrary supplies the
 * size, borders and texture; SetPicture and SetImage replace it, and without one nothing is drawn.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/mat3x3.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/PictureLibrary.h"

namespace brisken {
namespace {

// A stretch of one axis, in fractions of the sprite and of its picture.
struct Span {
    float from = 0, to = 0;
    float pictureFrom = 0, pictureTo = 0;

    // Written as a negation so that NaN counts as empty. The picture side may have no length: when
    // two borders meet inside the picture, one line of it fills the whole middle.
    bool IsEmpty() const { return !(from < to && pictureFrom <= pictureTo); }
    float PictureAt(float place) const { return math::Mix(pictureFrom, pictureTo, (place - from) / (to - from)); }
    float PlaceOf(float picture) const {
        return math::Lerp(from, to, math::InverseLerp(pictureFrom, pictureTo, picture));
    }

    Span Within(float low, float high) const {
        // An empty span may have no length, and PictureAt divides by it. A range that misses the
        // span comes out reversed, which IsEmpty reports: 0 to 0.25 within 0.5 to 1 becomes 0.5 to
        // 0.25.
        if (IsEmpty()) return {};
        low = std::max(low, from);
        high = std::min(high, to);
        return {low, high, PictureAt(low), PictureAt(high)};
    }
    Span WithinPicture(float low, float high) const {
        if (pictureFrom >= low && pictureTo <= high) return *this;
        return Within(PlaceOf(low), PlaceOf(high));
    }
};

// The borders keep their length, unless they do not fit.
std::array<Span, 3> Slice(float length, float pictureLength, float lowBorder, float highBorder) {
    // A length of 100 with borders of 10 and a picture of 40 is cut at 0.1 and 0.9, and its
    // picture at 0.25 and 0.75. At a length of 10 the room is 20, so both cuts fall at 0.5, the
    // middle is empty and each border shrinks to 5.
    const float room = std::max(length, lowBorder + highBorder);
    const float low = lowBorder / room, high = std::max(low, 1 - highBorder / room);
    const float pictureLow = lowBorder / pictureLength;
    const float pictureHigh = std::max(pictureLow, 1 - highBorder / pictureLength);
    return {{{0, low, 0, pictureLow}, {low, high, pictureLow, pictureHigh}, {high, 1, pictureHigh, 1}}};
}

// What is left of a convex polygon on the side of a line through the sprite's centre to which `inward` points.
std::vector<Vec2> CutAtCenter(const std::vector<Vec2>& polygon, Vec2 inward) {
    std::vector<Vec2> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float depthA = math::Dot(a - pivots::CENTER, inward), depthB = math::Dot(b - pivots::CENTER, inward);
        if (depthA >= 0) kept.push_back(a);
        // Depths of 0.3 and -0.1 put the crossing 0.75 of the way from a to b. A corner right on
        // the line was kept above and adds no crossing, so it is not doubled.
        if (depthA * depthB < 0) kept.push_back(math::Mix(a, b, depthA / (depthA - depthB)));
    }
    return kept;
}

// Calls `add` with quads that make up the part of a cell which a clock hand has swept after that many turns.
template <class Add>
void SweepCell(const std::vector<Vec2>& cell, float turns, Add add) {
    // The way the tip of the hand moves; its opposite points back into the swept part. At a
    // quarter turn this is straight down, so the cut keeps what is above the hand.
    const auto clockwiseAt = [](float turn) {
        return Vec2(std::cos(turn * 2 * math::PI), -std::sin(turn * 2 * math::PI));
    };
    // Each half turn is cut on its own, since a sector wider than that is not convex. Turns are
    // measured in fractions of the sprite, so at 0.125 the hand meets the top right corner
    // whatever the proportions.
    for (const float start : {0.f, 0.5f}) {
        if (turns <= start) break;
        std::vector<Vec2> part = CutAtCenter(cell, {start == 0 ? 1 : -1, 0});
        if (turns < start + 0.5f) part = CutAtCenter(part, -clockwiseAt(turns));
        // A fan of triangles around the first corner, each passed as a quad with its last corner
        // twice. Fewer than three corners add nothing.
        for (size_t i = 2; i < part.size(); ++i) add({part[0], part[i - 1], part[i], part[i]});
    }
}

}  // namespace

bool pictures::Exists(std::string_view name) {
    return PictureLibrary::Get().All().contains(name);
}

Vec2 pictures::SizeOf(std::string_view name) {
    const auto entry = PictureLibrary::Get().Find(name);
    return entry ? entry->size : Vec2();
}

std::vector<std::string> pictures::InAtlas(std::string_view atlas) {
    std::vector<std::string> names;
    // The names keep the order of this walk, so the sorting that the header promises rests on the
    // order of All().
    for (const auto& [name, entry] : PictureLibrary::Get().All()) {
        if (entry->atlas == atlas) names.push_back(name);
    }
    return names;
}

Sprite::Sprite(std::string_view picture) {
    SetPicture(picture);
}

void Sprite::SetPicture(std::string_view name) {
    // An empty name goes on, because after SetImage the name is empty as well while an entry is
    // still shown.
    if (name == picture && !name.empty()) return;
    entry = PictureLibrary::Get().Find(name);
    picture = name;
}

void Sprite::SetImage(std::shared_ptr<const Image> image) {
    entry = PictureLibrary::Wrap(std::move(image));
    // With the old name kept, asking for that picture again would be taken for no change.
    picture.clear();
}

Vec2 Sprite::Size() const {
    return size.value_or(entry ? entry->size : Vec2());
}

void Sprite::ReadAhead(float growth) const {
    if (entry && !entry->plain && drawnPixels.x > 0) PictureLibrary::Get().ReadAhead(*entry, drawnPixels * growth);
}

std::array<float, 4> Sprite::Borders() const {
    return borders.value_or(entry ? entry->borders : std::array<float, 4>{});
}

Bounds Sprite::LocalBounds() const {
    const Vec2 extent = Size() * Vec2(scale);
    // A negative scale mirrors, so the centre keeps the sign and the size drops it: a sprite 100
    // wide with its pivot at LEFT and a scale of -1 has its centre at -50.
    return {{(pivots::CENTER - pivot) * extent, 0}, {glm::abs(extent), 0}};
}

void Sprite::Submit(DrawList& list) {
    if (!entry || color.a <= 0 || list.SeesBackOf(*this) || !list.Sees(*this, LocalBounds())) return;

    const Vec2 extent = Size();
    const Vec3 position = node.Position();
    const Vec3 across = node.Basis()[0] * (extent.x * scale.x), up = node.Basis()[1] * (extent.y * scale.y);
    const Vec3 origin = position - across * pivot.x - up * pivot.y;
    const auto [left, top, right, bottom] = Borders();

    const Texture* texture = nullptr;
    if (!entry->plain) {
        Vec2 drawn = Vec2(math::Length(across), math::Length(up)) * list.view.PixelsPerUnit(position);
        // A picture 40 wide, stretched to 200 and drawn 400 pixels wide, asks for 80: its corners
        // appear at two pixels per unit.
        if (left + top + right + bottom > 0) drawn *= entry->size / glm::abs(extent);  // the corners set the detail
        drawnPixels = drawn;
        texture = PictureLibrary::Get().TextureFor(*entry, drawn);
        if (!texture) return;
    }
    list.Begin(*this, position, entry->opaque && color.a >= 1 && blend != Blend::Additive);

    Vec2 shownMax(clip.x + clip.width, clip.y + clip.height);
    // The fill counts in fractions of the whole sprite, not of the clip, and the smaller limit
    // wins.
    if (fill == Fill::Horizontal) shownMax.x = std::min(shownMax.x, fillAmount);
    if (fill == Fill::Vertical) shownMax.y = std::min(shownMax.y, fillAmount);

    const PackedColor tint = DrawList::Tint(color, blend);
    const auto columns = Slice(std::abs(extent.x), entry->size.x, left, right);
    // Rows run from the bottom up, so the bottom border comes first.
    const auto rows = Slice(std::abs(extent.y), entry->size.y, bottom, top);
    const auto shownX = [&](const Span& column) {
        return column.WithinPicture(entry->keptMin.x, entry->keptMax.x).Within(clip.x, shownMax.x);
    };
    const auto shownY = [&](const Span& row) {
        return row.WithinPicture(entry->keptMin.y, entry->keptMax.y).Within(clip.y, shownMax.y);
    };
    const auto placed = [&](Vec2 place) { return origin + across * place.x + up * place.y; };

    // Horizontal and vertical fills need no exception, as shownX and shownY already cut them; a
    // radial one leaves gaps that a rectangle would cover.
    const bool isSolid = color.a >= 1 && blend != Blend::Additive && (fill != Fill::Radial || fillAmount >= 1);
    if (isSolid && (entry->opaque || entry->opaqueMiddle)) {
        // Kept clear of the slice borders by as far as the filter of the smallest page reaches across a texel.
        constexpr float FILTER_REACH = 8;  // in the picture's own pixels
        const Vec2 reach = FILTER_REACH / entry->pixelSize;
        const Vec2 solidMin = entry->opaque ? Vec2(0) : Vec2(entry->borders[0], entry->borders[3]) / entry->size;
        const Vec2 solidMax = entry->opaque ? Vec2(1) : 1.f - Vec2(entry->borders[2], entry->borders[1]) / entry->size;
        // With borders of 16 in a picture 64 units and 128 pixels wide, the cover runs from 0.25 +
        // 8 / 128 = 0.3125 to 0.6875 of the picture.
        const Span x = shownX(columns[1]).WithinPicture(solidMin.x + reach.x, solidMax.x - reach.x);
        const Span y = shownY(rows[1]).WithinPicture(solidMin.y + reach.y, solidMax.y - reach.y);
        if (!x.IsEmpty() && !y.IsEmpty()) {
            list.AddCover(
                {placed({x.from, y.from}), placed({x.to, y.from}), placed({x.to, y.to}), placed({x.from, y.to})});
        }
    }

    for (const Span& row : rows) {
        const Span y = shownY(row);
        for (const Span& column : columns) {
            const Span x = shownX(column);
            // This has to come before the quads, since PictureAt divides by the length of the
            // span.
            if (x.IsEmpty() || y.IsEmpty()) continue;

            const auto add = [&](const std::array<Vec2, 4>& places) {
                DrawList::Quad quad;
                std::ranges::transform(places, quad.begin(), [&](Vec2 place) {
                    return DrawList::Corner{placed(place), entry->Uv({x.PictureAt(place.x), y.PictureAt(place.y)}),
                                            tint};
                });
                list.AddQuad(texture, quad);
            };
            const std::array<Vec2, 4> cell{{{x.from, y.from}, {x.to, y.from}, {x.to, y.to}, {x.from, y.to}}};
            if (fill == Fill::Radial && fillAmount < 1) {
                SweepCell({cell.begin(), cell.end()}, fillAmount, add);
            } else {
                add(cell);
            }
        }
    }
}

Ref<Sprite> AddSprite(Node parent, std::string_view picture, const SpriteOptions& options) {
    const Node node = parent.AddChild(picture, options.at);
    // Set on the object, so its children take it on, unlike Sprite::scale.
    node.SetLocalScale(Vec3(options.scale));
    if (options.angle != 0) node.SetLocalEuler({0, 0, options.angle});
    const Ref<Sprite> sprite = node.Add<Sprite>(picture);
    sprite->size = options.size;
    sprite->color = options.color;
    sprite->pivot = options.pivot;
    return sprite;
}

}  // namespace brisken

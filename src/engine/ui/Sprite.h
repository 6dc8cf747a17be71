#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Drawable.h"

namespace brisken {

struct AtlasEntry;
struct Image;

// Points of a rectangle, for pivots.
namespace pivots {
inline constexpr Vec2 CENTER{0.5f, 0.5f}, LEFT{0, 0.5f}, RIGHT{1, 0.5f}, TOP{0.5f, 1}, BOTTOM{0.5f, 0};
inline constexpr Vec2 TOP_LEFT{0, 1}, TOP_RIGHT{1, 1}, BOTTOM_LEFT{0, 0}, BOTTOM_RIGHT{1, 0};
}  // namespace pivots

// The pictures of assets/pictures, by file stem. Asking for a missing one is a fault.
namespace pictures {
inline constexpr const char* WHITE = "white";  // a plain square, to tint and stretch
bool Exists(std::string_view name);
Vec2 SizeOf(std::string_view name);                        // in layout units
std::vector<std::string> InAtlas(std::string_view atlas);  // sorted by name
}  // namespace pictures

// A picture in its object's x-y plane, seen from both sides. It works under 3D cameras too.
class Sprite : public Drawable {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };  // from the left, the bottom, the top clockwise

    explicit Sprite(std::string_view picture = {});

    // The picture's own size when unset. A picture with slice borders keeps them; any other is stretched.
    std::optional<Vec2> size;
    // In units: left, top, right, bottom. The picture's own when unset.
    std::optional<std::array<float, 4>> borders;
    Vec2 pivot = pivots::CENTER;
    Vec3 scale = math::ONE;  // on top of the object's, and not passed to children
    Rect clip{0, 0, 1, 1};   // the part that shows, in fractions from the bottom left
    Fill fill = Fill::None;
    float fillAmount = 1;
    Blend blend = Blend::Alpha;
    Color color;

    // An empty name shows nothing.
    void SetPicture(std::string_view picture);
    const std::string& Picture() const { return picture; }
    // Shows pixels made at run time, such as a screenshot.
    void SetImage(std::shared_ptr<const Image> image);
    Vec2 Size() const;  // before scale
    // Starts reading the picture's larger pages for it drawn `growth` times as large as last time, so that it can
    // grow that much without a stall.
    void ReadAhead(float growth) const;
    std::array<float, 4> Borders() const;

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }
    Bounds LocalBounds() const override;
    void Submit(DrawList& list) override;

private:
    std::string picture;
    std::shared_ptr<const AtlasEntry> entry;
    Vec2 drawnPixels;  // the last time it was drawn
};

struct SpriteOptions {
    At at;
    std::optional<Vec2> size;
    Color color;
    float scale = 1;  // of the object
    float angle = 0;  // anticlockwise
    Vec2 pivot = pivots::CENTER;
};

// Adds a child object, named after the picture, that shows it.
Ref<Sprite> AddSprite(Node parent, std::string_view picture, const SpriteOptions& options = {});

}  // namespace brisken

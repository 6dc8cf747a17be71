/*
 * Lays a text out once and draws its letters as textured quads from the glyph cache. Assign builds
 * the layout when the words change and Layout builds it anew when the style no longer suits it, so
 * size, bounds and drawing all ask Layout. Submit picks the scale at which glyphs are made, places
 * each pen, then adds outlines and faces. The scale and frame remembered from the last drawing
 * tell ChooseRasterScale whether the text is changing size.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlyphCache.h"
#include "engine/ui/Markup.h"
#include "engine/ui/TextLayout.h"

namespace brisken {
namespace {

// While its size changes, a text stretches the glyphs that it has, within these limits.
constexpr float MIN_STRETCH = 0.5f, MAX_STRETCH = 1.3f;
// Drawn frames further apart than this say nothing about whether the size is changing.
constexpr int MAX_FRAME_GAP = 6;
constexpr float MIN_OUTLINE_PIXELS = 0.25f;

}  // namespace

Text::Text(std::string_view text, const TextStyle& style) : style(style) {
    SetText(text);
}

void Text::SetText(std::string_view value) {
    Assign(value, false);
}

void Text::SetLiteral(std::string_view value) {
    Assign(value, true);
}

void Text::Assign(std::string_view value, bool literal) {
    // The same words need a new layout when only the literal flag differs, since that decides
    // whether their tags count.
    if (value == text && literal == isLiteral) return;
    text = value;
    isLiteral = literal;
    // At once, so that a missing character is reported even if the text is never drawn.
    layout = std::make_shared<const TextLayout>(text, isLiteral, style);
}

const TextLayout& Text::Layout() const {
    // The style is checked on each call, so it can be changed without telling the layout. The
    // reference returned here holds until the next rebuild.
    if (!layout || !layout->Suits(style)) layout = std::make_shared<const TextLayout>(text, isLiteral, style);
    return *layout;
}

std::string Text::PlainText() const {
    std::u32string codes;
    for (const markup::Character& character : markup::Parse(text, isLiteral)) codes += character.code;
    return strings::Encode(codes);
}

std::string Text::Escape(std::string_view text) {
    return markup::Escape(text);
}

Vec2 Text::Size() const {
    return Layout().size;
}

Bounds Text::LocalBounds() const {
    return {{(pivots::CENTER - style.pivot) * Size(), 0}, {Size(), 0}};
}

// Gives the pixels per unit at which glyphs are made. A steady size is matched exactly; a changing
// one keeps its glyphs within the stretch limits and then jumps to a power of two, so that an
// animation passes through few sizes. Submit checks pixelsPerUnit and largestEm first, as neither
// may be 0 here.
float Text::ChooseRasterScale(float pixelsPerUnit) {
    constexpr float SAME = 1e-4f;
    const bool isChanging = drawnScale > 0 && Time::Frame() - drawnFrame <= MAX_FRAME_GAP &&
                            std::abs(pixelsPerUnit - drawnScale) > drawnScale * SAME;
    if (!isChanging) {
        rasterScale = pixelsPerUnit;
    } else if (pixelsPerUnit < rasterScale * MIN_STRETCH || pixelsPerUnit > rasterScale * MAX_STRETCH) {
        // The smallest power of two that stretches by no more than MAX_STRETCH: 140 / 1.3 is about
        // 108, which gives 128 and a stretch of 1.09.
        rasterScale = std::exp2(std::ceil(std::log2(pixelsPerUnit / MAX_STRETCH)));
    }
    drawnScale = pixelsPerUnit;
    drawnFrame = Time::Frame();
    return std::min(rasterScale, GlyphCache::MAX_EM_PIXELS / Layout().largestEm);
}

void Text::Submit(DrawList& list) {
    if (text.empty() || style.color.a <= 0 || list.SeesBackOf(*this)) return;
    const TextLayout& lines = Layout();
    Bounds reach = LocalBounds();
    // Leaves room for letters that reach out of the layout's box: half an em and one outline on
    // each side.
    reach.size += Vec3(1, 1, 0) * (lines.largestEm + 2 * style.outline);
    if (!(lines.largestEm > 0) || !list.Sees(*this, reach)) return;

    const View& view = list.view;
    const Vec3 position = node.Position(), xAxis = node.Basis()[0], yAxis = node.Basis()[1];
    const float pixelsPerUnit = std::max(math::Length(xAxis), math::Length(yAxis)) * view.PixelsPerUnit(position);
    if (!(pixelsPerUnit > 0)) return;
    const float scale = ChooseRasterScale(pixelsPerUnit);
    // The step of one glyph pixel in the world, so glyphs made at another scale than the drawn one
    // stretch by themselves.
    const Vec3 xStep = xAxis / scale, yStep = yAxis / scale;

    // Glyphs are sharpest with their pixels on the screen's, which takes an upright text at its raster size.
    constexpr float UPRIGHT = 1e-4f;
    const bool snaps =
        view.isOrthographic && scale == pixelsPerUnit &&
        std::abs(math::Dot(xAxis, view.up)) + std::abs(math::Dot(yAxis, view.right)) < UPRIGHT * math::Length(xAxis);
    const auto penOf = [&](const TextLayout::Letter& letter) {
        const Vec2 local = letter.pen - style.pivot * lines.size;
        const Vec3 pen = position + xAxis * local.x + yAxis * local.y;
        if (!snaps) return pen;
        const Vec3 screen = view.ToScreen(pen);
        constexpr float BIAS = 0.51f;  // centred texts often fall on half a pixel, where rounding would flicker
        // Pens at 10.4999 and 10.5001 both land on 11, where plain rounding would part them.
        return view.FromScreen({glm::floor(Vec2(screen) + BIAS), screen.z});
    };

    const auto addLetters = [&](float outlinePixels) {
        for (const TextLayout::Letter& letter : lines.letters) {
            const GlyphCache::Stamp& stamp = GlyphCache::Get().Find(letter.glyph, letter.em * scale, outlinePixels);
            if (!stamp.texture) continue;
            // The style's alpha is multiplied in below for each letter, so it stands at 1 here; an
            // alpha of 0.8 would otherwise count twice and give 0.64.
            const Color own = letter.color.value_or(style.color.WithAlpha(1));
            const Color color = outlinePixels > 0 ? style.outlineColor.WithAlpha(style.outlineColor.a * own.a) : own;
            const PackedColor tint = DrawList::Tint(color.WithAlpha(color.a * style.color.a), Blend::Alpha);
            const Vec3 pen = penOf(letter);
            const auto corner = [&](Vec2 side) {
                const Vec2 pixel = glm::mix(stamp.min, stamp.max, side);
                return DrawList::Corner{pen + xStep * pixel.x + yStep * pixel.y,
                                        glm::mix(stamp.uvMin, stamp.uvMax, side), tint};
            };
            list.AddQuad(stamp.texture, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
        }
    };

    list.Begin(*this, position);
    const float outlinePixels = style.outline * lines.shrink * scale;
    // The outlines of all letters go in before the first face, so that no outline is added over a
    // neighbour's face.
    if (outlinePixels >= MIN_OUTLINE_PIXELS) addLetters(outlinePixels);
    addLetters(0);
}

Ref<Text> AddText(Node parent, std::string_view text, At at, const TextStyle& style) {
    return parent.AddChild("Text", at).Add<Text>(text, style);
}

}  // namespace brisken

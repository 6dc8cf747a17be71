#pragma once

#include <string>

#include "engine/ui/Sprite.h"

namespace brisken {

struct TextLayout;

enum class FontWeight { Bold, ExtraBold, Black };
enum class TextAlign { Left, Center, Right };

struct TextStyle {
    float fontSize = 32;  // a glyph is fontSize * characterSize units tall
    Color color = colors::INK;
    FontWeight weight = FontWeight::Bold;
    float outline = 0;  // in units; it fades with the text's alpha
    Color outlineColor = colors::INK;
    TextAlign align = TextAlign::Center;
    Vec2 pivot = pivots::CENTER;
    float lineSpacing = 1.3f;
    float wrapWidth = 0;  // longer lines are broken; 0 for never
    float maxWidth = 0;   // a wider text shrinks to fit; 0 for never
    float characterSize = 1;

    bool operator==(const TextStyle&) const = default;
};

class Text : public Drawable {
public:
    explicit Text(std::string_view text = {}, const TextStyle& style = {});

    TextStyle style;

    // Understands <color=#RRGGBB>, <color=#RRGGBBAA> and <size=N>, where N stands in for fontSize.
    void SetText(std::string_view text);
    // For what a player wrote: no markup, and a character that no font has is not a fault.
    void SetLiteral(std::string_view text);
    const std::string& GetText() const { return text; }
    std::string PlainText() const;  // without markup
    // Makes a player's text safe to put inside markup, where it then behaves as with SetLiteral.
    static std::string Escape(std::string_view text);

    Vec2 Size() const;  // in local units

    Color GetColor() const override { return style.color; }
    void SetColor(Color color) override { style.color = color; }
    Bounds LocalBounds() const override;
    void Submit(DrawList& list) override;

private:
    void Assign(std::string_view value, bool literal);
    const TextLayout& Layout() const;
    float ChooseRasterScale(float pixelsPerUnit);

    std::string text;
    bool isLiteral = false;
    mutable std::shared_ptr<const TextLayout> layout;

    // In pixels to a local unit.
    float drawnScale = 0, rasterScale = 0;
    int64_t drawnFrame = 0;
};

// Adds a child object that shows a text.
Ref<Text> AddText(Node parent, std::string_view text, At at = {}, const TextStyle& style = {});

}  // namespace brisken

#pragma once

#include "engine/render/Fonts.h"
#include "engine/ui/Text.h"

namespace brisken {

// A text broken into lines. Places are in units from the bottom left of its box.
struct TextLayout {
    struct Letter {
        Glyph glyph;
        Vec2 pen;  // on the baseline
        float em;
        std::optional<Color> color;
    };

    // A character that no font has is a fault, unless a player wrote it.
    TextLayout(std::string_view text, bool literal, const TextStyle& style);

    // Whether that style would put the letters in the same places.
    bool Suits(TextStyle other) const;

    TextStyle style;
    std::vector<Letter> letters;
    Vec2 size;
    float largestEm = 0;
    float shrink = 1;  // what maxWidth has done to it
};

}  // namespace brisken

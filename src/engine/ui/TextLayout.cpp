/*
 * Turns a string into placed glyphs. The constructor parses it into pieces, BreakLines cuts these
 * into lines, and a pass from the top down gives each drawn letter its pen. The lines are spans
 * into the vector of pieces, which therefore must not change once they exist. Heights are negative
 * until the last loop lifts them to the bottom left origin and applies the shrink, so wrapping
 * works with widths before shrinking.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/ui/Markup.h"

namespace brisken {
namespace {

constexpr float ASCENT = 0.88f;  // of the em square, above the baseline

constexpr std::u32string_view NEVER_FIRST =
    U"、。，．・：；？！ー～〜…‥々ゝゞヽヾ）〕］｝〉》」』】’”％ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ♪,.:;?!)]}"
    U"%";
constexpr std::u32string_view NEVER_LAST = U"（〔［｛〈《「『【‘“([{";
constexpr char32_t FIRST_WIDE_CHARACTER = 0x2E80;

struct Piece {
    char32_t code;
    TextLayout::Letter letter;

    float Width() const { return letter.glyph.advance * letter.em; }
};

using Line = std::span<const Piece>;

Glyph GlyphFor(const markup::Character& character, FontWeight weight) {
    const char32_t code = character.code == '\t' ? ' ' : character.code;
    // A newline comes through here as well: BreakLines needs its piece, but it must not be looked
    // up or reported.
    if (code < ' ') return {};
    if (const Glyph glyph = Fonts::Get().Find(code, weight); glyph.index != 0) return glyph;
    if (!character.isLiteral) Log::Fault(fmt::format("no font has U+{:04X}", static_cast<uint32_t>(code)));
    return Fonts::Get().Find('?', weight);
}

// Japanese breaks almost anywhere, other scripts between words.
bool MayBreakBetween(char32_t before, char32_t after) {
    // No break before a space keeps spaces at the end of a line, where BreakLines trims them.
    if (after == ' ' || NEVER_FIRST.find(after) != NEVER_FIRST.npos || NEVER_LAST.find(before) != NEVER_LAST.npos) {
        return false;
    }
    return before == ' ' || before == '-' || before >= FIRST_WIDE_CHARACTER || after >= FIRST_WIDE_CHARACTER;
}

// The number of pieces that go on the first line of a paragraph.
size_t FitLine(Line paragraph, float wrapWidth) {
    constexpr float TOLERANCE = 0.01f;
    float width = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < paragraph.size() && wrapWidth > 0; ++i) {
        if (i > 0 && MayBreakBetween(paragraph[i - 1].code, paragraph[i].code)) lastBreak = i;
        width += paragraph[i].Width();
        // A space may stick out, as it is trimmed anyway.
        if (i > 0 && width > wrapWidth + TOLERANCE && paragraph[i].code != ' ') return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

std::vector<Line> BreakLines(Line rest, float wrapWidth) {
    std::vector<Line> lines;
    while (true) {
        // "a" with a newline after it gives two lines, the second empty, because the inner loop
        // runs once even for an empty paragraph.
        const size_t length = std::ranges::find(rest, U'\n', &Piece::code) - rest.begin();
        Line paragraph = rest.first(length);
        do {
            Line line = paragraph.first(FitLine(paragraph, wrapWidth));
            paragraph = paragraph.subspan(line.size());
            while (!paragraph.empty() && !line.empty() && line.back().code == ' ') line = line.first(line.size() - 1);
            lines.push_back(line);
        } while (!paragraph.empty());
        if (length == rest.size()) return lines;
        rest = rest.subspan(length + 1);
    }
}

float WidthOf(Line line) {
    float width = 0;
    for (const Piece& piece : line) width += piece.Width();
    return width;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, bool literal, const TextStyle& style) : style(style) {
    std::vector<Piece> pieces;
    for (const markup::Character& character : markup::Parse(text, literal)) {
        const float em = character.fontSize.value_or(style.fontSize) * style.characterSize;
        pieces.push_back({character.code, {GlyphFor(character, style.weight), {}, em, character.color}});
    }
    // Without this, an empty text would get one empty line and its height.
    if (pieces.empty()) return;

    const std::vector<Line> lines = BreakLines(pieces, style.wrapWidth);
    for (const Line& line : lines) size.x = std::max(size.x, WidthOf(line));
    const float indentShare = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? 0.5f : 1;

    float top = 0;
    for (const Line& line : lines) {
        // An empty line has no piece to measure, so the style sets its height.
        float em = line.empty() ? style.fontSize * style.characterSize : 0;
        for (const Piece& piece : line) em = std::max(em, piece.letter.em);
        // The largest em sets the baseline for the whole line, so mixed sizes stand level.
        Vec2 pen((size.x - WidthOf(line)) * indentShare, -top - em * ASCENT);
        for (const Piece& piece : line) {
            if (piece.letter.glyph.index != 0) letters.emplace_back(piece.letter).pen = pen;
            pen.x += piece.Width();
        }
        // The last line adds its em without spacing: two lines of em 32 at 1.3 are 41.6 + 32 =
        // 73.6 tall.
        size.y = top + em;
        top += em * style.lineSpacing;
    }

    if (style.maxWidth > 0 && size.x > style.maxWidth) shrink = style.maxWidth / size.x;
    for (Letter& letter : letters) {
        // Uses the height before shrinking, so size itself is scaled after the loop.
        letter.pen = (letter.pen + Vec2(0, size.y)) * shrink;
        letter.em *= shrink;
        largestEm = std::max(largestEm, letter.em);
    }
    size *= shrink;
}

// Copies over the fields that move no letter, so that the comparison sees only the others. A new
// field in TextStyle counts as moving letters until it is added here.
bool TextLayout::Suits(TextStyle other) const {
    other.color = style.color;
    other.outline = style.outline;
    other.outlineColor = style.outlineColor;
    other.pivot = style.pivot;
    return other == style;
}

}  // namespace brisken

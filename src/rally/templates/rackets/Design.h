#pragma once

#include <array>
#include <span>

#include "rally/templates/rackets/Sketch.h"

namespace brisken::rackets {

// The paints that change with a racket's colour.
inline constexpr Paint MAIN = Paint::Palette(0), MAIN_DARK = Paint::Palette(0, 0.72f);
inline constexpr Paint ACCENT = Paint::Palette(1), ACCENT_DARK = Paint::Palette(1, 0.72f);
inline constexpr Paint TRIM = Paint::Palette(2), TRIM_DARK = Paint::Palette(2, 0.72f);

inline constexpr uint32_t WHITE = 0xFFFFFF, CREAM = 0xFFF3D6, STEEL = 0xC9D3DE, GREY = 0x8C96A5, BLACK = 0x3A3A48;
inline constexpr uint32_t RED = 0xF0384A, WINE = 0x9C2240, PINK = 0xFF86B4, BLUSH = 0xFFCFE0, ORANGE = 0xFF8420;
inline constexpr uint32_t YELLOW = 0xFFDC3A, GOLD = 0xFFC21E, LIME = 0xA6E040, GREEN = 0x35B865, FOREST = 0x23734C;
inline constexpr uint32_t MINT = 0x8CE8C8, ICE = 0xD2F1FF, SKY = 0x62CCF8, BLUE = 0x2E80F0, NAVY = 0x2F4388;
inline constexpr uint32_t PURPLE = 0x9558E0, LILAC = 0xD2B4FA, WOOD = 0xE6B472, BROWN = 0x96562C, INK = 0x4A2A12;
inline constexpr uint32_t SKIN = 0xFFE3C8, GUT = 0x8A8490;

struct Livery {
    uint32_t main, accent, trim;
};

struct Design {
    int no;  // the row of the racket table
    void (*draw)(Sketch&);
    std::array<Livery, 3> liveries;
    float gloss = 0;
    const char* print = "";  // a texture
};

inline constexpr float MATT = 0, SATIN = 0.35f, SHINY = 0.8f;

// The families. Between them they hold every row once.
std::span<const Design> StrungRackets();
std::span<const Design> PrizeRackets();
std::span<const Design> Stationery();
std::span<const Design> SchoolThings();
std::span<const Design> HouseholdThings();
std::span<const Design> Instruments();
std::span<const Design> Playthings();

}  // namespace brisken::rackets

#pragma once

#include <array>
#include <string_view>

namespace brisken {

// The pen draw's prize table: 22 pens and golf clubs, each with a name and a comment, in four rarity groups.
class GachaSetting {
public:
    struct ERASER_SETTING {
        std::string_view name;
        std::string_view comment;
    };

    static constexpr int PRIZE_NUM = 22;

    static const std::array<ERASER_SETTING, PRIZE_NUM> EraserTable;
    static const std::array<int, 8> Rare_0;
    static const std::array<int, 7> Rare_1;
    static const std::array<int, 4> Rare_2;
    static const std::array<int, 3> Rare_3;

    static constexpr bool IsPrize(int index) { return index >= 0 && index < PRIZE_NUM; }
};

}  // namespace brisken

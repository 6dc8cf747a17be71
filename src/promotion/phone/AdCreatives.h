#pragma once

#include <array>
#include <string>

#include "engine/core/Color.h"

namespace brisken {

// An invented title that the local ad networks advertise.
struct AdCreative {
    const char* key;
    const char* name;
    const char* tagline;
    const char* offer;  // its task on the offer wall
    Color color;

    // The kinds are "banner", "card", "icon" and "hero".
    std::string Picture(const char* kind) const { return std::string("ad_") + kind + "_" + key; }
};

inline constexpr std::array<AdCreative, 3> AD_CREATIVES{{
    {"bakery", "ねこねこベーカリー", "焼きたてパンで お店を大きくしよう！", "パンをひとつ焼こう", Color::Hex(0xF58FA8)},
    {"pudding", "ぷるぷるプリンタワー", "ゆらさず どこまで積めるかな？", "プリンを３段つもう", Color::Hex(0x35BFAE)},
    {"rocket", "ほしぞらロケット", "ワンタップで 宇宙のはてへ！", "月までとんでみよう", Color::Hex(0x4A45A8)},
}};

}  // namespace brisken

#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace brisken::Define {

enum class Language { Japanese, English, Korean };

// For fmt::format.
inline constexpr char FORMAT_ZERO_1[] = "{:01}";
inline constexpr char FORMAT_ZERO_2[] = "{:02}";
inline constexpr char FORMAT_ZERO_3[] = "{:03}";
inline constexpr char FORMAT_ZERO_4[] = "{:04}";

inline constexpr char APPLI_NAME_JP[] = "Brisken";
inline constexpr char APPLI_NAME_EN[] = "Brisken";
inline constexpr char SHARE_TEXT[] =
    "[新作アプリ] Brisken\n"
    "シャトルを相手コートに叩き込め！\n"
    "スピード感あふれる展開のスポーツ！\n"
    "バドミントンがQuorvelシリーズに登場！！\n";
inline constexpr char TEXTURE_ENGLISH_NAME[] = "_English";

inline constexpr int REVIEW_VERSION_NO = 0;
inline constexpr int APP_VERSION_NO_ANDROID = 0;
inline constexpr int APP_VERSION_NO_IOS = 0;

// The store pages, from the settings.
const std::string& URL_ANDROID_STORE();
const std::string& URL_IOS_STORE();

Language GetLanguage();
bool IsEnglishLanguage();  // every language but Japanese

inline constexpr char TAG_BALL[] = "Ball";
inline constexpr char TAG_BALL_CLONE[] = "BallClone";
inline constexpr char TAG_NET[] = "Net";
inline constexpr char TAG_DESK[] = "Desk";
inline constexpr char TAG_FLOOR[] = "Floor";
inline constexpr char TAG_TARGET[] = "Target";
inline constexpr char TAG_OBJECT[] = "Object";
inline constexpr char TAG_RACKET[] = "Racket";
inline constexpr char TAG_DROP_CHECK[] = "DropCheck";
inline constexpr char TAG_RALLY_OBJECT[] = "RallyObject";
inline constexpr char TAG_OUTER_OBJECT[] = "OuterObject";
inline constexpr char TAG_UNDER_NET[] = "UnderNet";

inline constexpr Layer LAYER_BALL{8};
inline constexpr Layer LAYER_FLOOR{9};
inline constexpr Layer LAYER_CHECK_COLLIDER{10};
inline constexpr Layer LAYER_OBJECT{11};
inline constexpr Layer LAYER_CHECK_TOUCH_POS{12};
inline constexpr Layer LAYER_BALL_CLONE{13};

}  // namespace brisken::Define

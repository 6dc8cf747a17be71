/*
 * Gathers the app-wide names, texts, version numbers and number formats, and declares the lookups
 * for store pages and language.
 */
#pragma once

#include <string>

namespace brisken::Define {

// The saved language setting is one of these numbers, so their order must not change.
enum class Language { Japanese, English, Korean };

// For fmt::format.
inline constexpr char FORMAT_ZERO_1[] = "{:01}";
// Pads to at least two digits: 7 becomes "07", while 123 stays "123".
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

}  // namespace brisken::Define

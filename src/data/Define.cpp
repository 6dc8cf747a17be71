/*
 * Answers questions about the store pages from the platform settings and about the language from
 * the saved preference, treating Korean like English where only Japanese differs.
 */
#include "data/Define.h"

#include "engine/storage/Prefs.h"
#include "platform/Platform.h"

namespace brisken::Define {

const std::string& URL_ANDROID_STORE() {
    return Platform::GetSettings().androidStoreUrl;
}

const std::string& URL_IOS_STORE() {
    return Platform::GetSettings().iosStoreUrl;
}

Language GetLanguage() {
    return static_cast<Language>(Prefs::GetInt("LanguageNo"));
}

bool IsEnglishLanguage() {
    return GetLanguage() != Language::Japanese;
}

}  // namespace brisken::Define

/*
 * Saves and reads moments as numbers in text; reading can fail at the parse or at the conversion,
 * and either gives the fallback.
 */
#include "data/PrefsDate.h"

#include "engine/core/Strings.h"
#include "engine/storage/Prefs.h"

namespace brisken::Prefs {

DateTime GetDate(std::string_view key, DateTime fallback) {
    const std::optional<int64_t> bits = strings::ParseInt64(GetString(key));
    return bits ? DateTime::FromBinary(*bits).value_or(fallback) : fallback;
}

void SetDate(std::string_view key, DateTime date) {
    SetString(key, std::to_string(date.ToBinary()));
}

}  // namespace brisken::Prefs

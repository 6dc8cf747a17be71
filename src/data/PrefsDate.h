#pragma once

#include <string_view>

#include "engine/core/DateTime.h"

// A moment is saved as the decimal text of its binary form.
namespace brisken::Prefs {

// A missing or damaged value reads as the fallback.
DateTime GetDate(std::string_view key, DateTime fallback);
void SetDate(std::string_view key, DateTime date);

}  // namespace brisken::Prefs

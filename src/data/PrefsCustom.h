#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// Arrays saved as plain text. A setter stores nothing and gives false for an empty array, and never saves the store.
// A getter gives defaultSize copies of defaultValue when the key is missing or its text does not parse.
namespace brisken::PrefsCustom {

bool SetFloatArray(std::string_view key, const std::vector<float>& array);
bool SetIntArray(std::string_view key, const std::vector<int>& array);
bool SetBoolArray(std::string_view key, const std::vector<bool>& array);
bool SetStringArray(std::string_view key, const std::vector<std::string>& array, char separator = '\n');
bool SetVector3(std::string_view key, Vec3 vector);

std::vector<float> GetFloatArray(std::string_view key, float defaultValue = 0, int defaultSize = 0);
std::vector<int> GetIntArray(std::string_view key, int defaultValue = 0, int defaultSize = 0);
std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue = false, int defaultSize = 0);
std::vector<std::string> GetStringArray(std::string_view key, char separator = '\n',
                                        const std::string& defaultValue = {}, int defaultSize = 0);
Vec3 GetVector3(std::string_view key);

}  // namespace brisken::PrefsCustom

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"

// A list as an MS-NRBF message. T is std::string or DateTime.
namespace brisken::ListMessage {

template <class T>
std::string Write(const std::vector<T>& list);

// Empty unless the bytes begin with a whole message that holds a list of T.
template <class T>
std::vector<T> Read(std::string_view bytes);

}  // namespace brisken::ListMessage

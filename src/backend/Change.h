#pragma once

#include <set>
#include <string>

#include "backend/Value.h"

namespace brisken::backend {

// One save. It is applied whole or not at all, and refreshes the update date even when it names no key.
struct Change {
    std::string className;
    std::string objectId;  // empty: make a new record
    Fields set;
    std::set<std::string> increment;  // integer keys to raise by 1
    std::string takeoverCode;         // the record's code, when the sender claims the record with it
};

}  // namespace brisken::backend

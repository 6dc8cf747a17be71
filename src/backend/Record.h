#pragma once

#include <string>
#include <string_view>

#include "backend/Value.h"

namespace brisken::backend {

// Every record has these; queries may name them, saves may not.
inline constexpr char OBJECT_ID[] = "objectId";
inline constexpr char CREATE_DATE[] = "createDate";
inline constexpr char UPDATE_DATE[] = "updateDate";

struct Record {
    std::string objectId;
    Date createDate;
    Date updateDate;
    Fields fields;

    // Null when the key is missing or holds another type.
    template <class T>
    const T* Find(std::string_view key) const {
        const auto field = fields.find(key);
        return field == fields.end() ? nullptr : std::get_if<T>(&field->second);
    }
};

}  // namespace brisken::backend

#pragma once

#include <string>
#include <string_view>

#include "backend/Change.h"
#include "backend/Query.h"
#include "backend/Reply.h"

// The JSON that client and server exchange; docs/backend.md shows it.
namespace brisken::backend::wire {

inline constexpr char FIND_PATH[] = "/v1/find";
inline constexpr char SAVE_PATH[] = "/v1/save";
inline constexpr char KEY_HEADER[] = "X-Brisken-Key";
inline constexpr char INSTALLATION_HEADER[] = "X-Brisken-Installation";
inline constexpr char CONTENT_TYPE[] = "application/json";

std::string Encode(const Query& query);
std::string Encode(const Change& change);
std::string Encode(const Reply& reply);

// These throw Refusal for anything but the expected shape.
Query DecodeQuery(std::string_view body);
Change DecodeChange(std::string_view body);

// A body that cannot be read gives a failed reply.
Reply DecodeReply(int httpStatus, std::string_view body);

}  // namespace brisken::backend::wire

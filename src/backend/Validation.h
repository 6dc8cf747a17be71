#pragma once

#include "backend/Change.h"
#include "backend/Query.h"
#include "backend/Schema.h"

namespace brisken::backend {

// Both throw Refusal unless the request fits the schema and the size limits, whoever sent it.
void Validate(const Schema& schema, const Query& query);
void Validate(const Schema& schema, const Change& change);

}  // namespace brisken::backend

#pragma once

#include "backend/Change.h"
#include "backend/Record.h"
#include "backend/Schema.h"

namespace brisken::backend {

// What a client may write. Both take a validated change and throw Refusal when it is not allowed.
void AuthoriseCreate(const Schema& schema, const Change& change);
void AuthoriseUpdate(const Schema& schema, const Change& change, const Record& stored, bool isOwner);

}  // namespace brisken::backend

#pragma once

#include <cstdint>

namespace brisken {

// Since the device was switched on, sleep included. Setting its clock does not move it.
int64_t UptimeMilliseconds();

}  // namespace brisken

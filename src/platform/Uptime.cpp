/*
 * Reads the boot-time clock as whole milliseconds: 2 s and 345,678,901 ns give 2345.
 */
#include "platform/Uptime.h"

#include <ctime>

namespace brisken {

int64_t UptimeMilliseconds() {
    timespec uptime{};
    clock_gettime(CLOCK_BOOTTIME, &uptime);
    return int64_t{uptime.tv_sec} * 1000 + uptime.tv_nsec / 1'000'000;
}

}  // namespace brisken

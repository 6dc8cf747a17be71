#include "platform/Platform.h"

namespace brisken {

Platform::Platform(PlatformOptions options) : options(std::move(options)) {}

Platform::~Platform() = default;

void Platform::Step() {}

}  // namespace brisken

#include "platform/Platform.h"

#include "platform/backend/BackendClient.h"

namespace brisken {

Platform::Platform(PlatformOptions options)
    : options(std::move(options)), backendClient(std::make_unique<BackendClient>(this->options)) {}

Platform::~Platform() = default;

void Platform::Step() {
    backendClient->Poll();
}

}  // namespace brisken

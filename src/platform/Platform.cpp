/*
 * Builds the platform's services from one set of options and, on each step, lets the backend, the
 * ad networks and the permissions hand over their answers in that order.
 */
#include "platform/Platform.h"

#include "platform/Permissions.h"
#include "platform/ShareSheet.h"
#include "platform/UrlOpener.h"
#include "platform/ads/AdNetworks.h"
#include "platform/backend/BackendClient.h"

namespace brisken {

// The parameter has been moved from by the time the services are built, so they read
// this->options, which is declared first and so is initialised first.
Platform::Platform(PlatformOptions options)
    : options(std::move(options)),
      backendClient(std::make_unique<BackendClient>(this->options)),
      ads(std::make_unique<AdNetworks>()),
      links(std::make_unique<UrlOpener>(this->options.isScripted)),
      sharing(std::make_unique<ShareSheet>(this->options.isScripted)),
      permissions(std::make_unique<Permissions>()) {}

Platform::~Platform() = default;

void Platform::OpenUrl(std::string_view url) {
    Links().Open(url);
}

void Platform::Step() {
    backendClient->Poll();
    ads->Step();
    permissions->Step();
}

}  // namespace brisken

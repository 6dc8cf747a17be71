/*
 * Builds a catalogue row's store links by appending its own ids to the bases in the settings.
 */
#include "promotion/AppData.h"

#include "platform/Platform.h"

namespace brisken {

std::string AppData::GetUrlAndroid() const {
    return Platform::GetSettings().androidStoreBase + packageId;
}

std::string AppData::GetUrliOS() const {
    return Platform::GetSettings().iosStoreBase + appleId;
}

}  // namespace brisken

#pragma once

#include <string>

namespace brisken {

// One row of the house-ad catalogue.
struct AppData {
    enum class AdType { APP_ICON, NATIVE_ONLY };

    std::string appName;
    std::string appDesc;
    std::string packageId;
    std::string appleId;
    std::string iconTex;      // without it the row is never the recommend icon
    std::string otherURL;     // takes the place of the store links
    std::string nativeAdTex;  // without it the row is never on a panel
    bool isReleased = false;
    AdType adType = AdType::APP_ICON;

    std::string GetUrl() const { return otherURL.empty() ? GetUrlAndroid() : otherURL; }
    std::string GetUrlAndroid() const;
    std::string GetUrliOS() const;
};

}  // namespace brisken

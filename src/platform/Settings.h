#pragma once

#include <string>

namespace brisken {

// Links, keys and ids that an operator may change without a new build. assets/settings.ini explains them and holds
// their defaults; a new one also needs its row in Settings.cpp.
struct Settings {
    std::string backendApplicationKey;
    std::string androidStoreUrl, iosStoreUrl;
    std::string androidStoreBase, iosStoreBase, adLinkBase;
    std::string seriesPageUrl;
    std::string twitterShareBase, lineShareBase, lineAccountUrl;
    std::string adPublisherId, attributionKey;
    std::string encryptionSalt, generateKeyPassword;
    std::string privacyPolicyUrl;  // empty: the copy installed with the game
    std::string takeOverCode;      // for the backend test screen of a developer build; a secret

    // Both throw std::runtime_error, with a line for the player, over a broken file.
    static Settings Shipped();
    // The shipped ones, with those of the data folder and the environment on top.
    static Settings Load(const std::string& dataFolder);
};

}  // namespace brisken

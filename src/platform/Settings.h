#pragma once

#include <string>

namespace brisken {

// Links, keys and ids that an operator may change without a new build.
struct Settings {
    std::string backendApplicationKey;

    std::string androidStoreUrl = "https://store.example.com/android/brisken";
    std::string iosStoreUrl = "https://store.example.com/ios/brisken";

    std::string encryptionSalt = "com.example.quorvel.brisken.enc";
    std::string generateKeyPassword;
};

}  // namespace brisken

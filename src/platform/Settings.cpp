/*
 * Reads settings from "name = value" lines, through a table that ties each name to a string
 * member. The shipped file comes first, then the data folder's own file, then an environment
 * variable, so a later source replaces only what it names. A line that does not fit stops the load
 * with an exception.
 */
#include "platform/Settings.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "engine/core/Assets.h"
#include "engine/core/Strings.h"

namespace brisken {
namespace {

constexpr const char* FILE_NAME = "settings.ini";

// Pairs a name with a pointer to member, so that one lookup can fill whichever setting a line
// names.
struct Field {
    std::string_view name;
    std::string Settings::*member;
};

constexpr Field FIELDS[] = {
    {"backendApplicationKey", &Settings::backendApplicationKey},
    {"androidStoreUrl", &Settings::androidStoreUrl},
    {"iosStoreUrl", &Settings::iosStoreUrl},
    {"androidStoreBase", &Settings::androidStoreBase},
    {"iosStoreBase", &Settings::iosStoreBase},
    {"adLinkBase", &Settings::adLinkBase},
    {"twitterShareBase", &Settings::twitterShareBase},
    {"lineShareBase", &Settings::lineShareBase},
    {"seriesPageUrl", &Settings::seriesPageUrl},
    {"lineAccountUrl", &Settings::lineAccountUrl},
    {"adPublisherId", &Settings::adPublisherId},
    {"attributionKey", &Settings::attributionKey},
    {"encryptionSalt", &Settings::encryptionSalt},
    {"generateKeyPassword", &Settings::generateKeyPassword},
    {"privacyPolicyUrl", &Settings::privacyPolicyUrl},
    {"takeOverCode", &Settings::takeOverCode},
};

// A broken line is named by its number and not quoted, since it may hold a key.
void ReadFile(const std::string& path, Settings& settings) {
    std::ifstream file(path);
    int number = 0;
    for (std::string text; std::getline(file, text);) {
        ++number;
        const std::string_view line = strings::Trim(text);
        if (line.empty() || line.front() == '#') continue;

        // Only the first '=' splits the line, so a value may hold more of them: "adLinkBase =
        // x?id=1" gives the value "x?id=1". Without one, substr takes the whole line as the name,
        // and the check below rejects it.
        const size_t equals = line.find('=');
        const auto field = std::ranges::find(FIELDS, strings::Trim(line.substr(0, equals)), &Field::name);
        if (equals == line.npos || field == std::end(FIELDS)) {
            throw std::runtime_error(fmt::format("{}, line {}: expected \"name = value\" with a name from {}", path,
                                                 number, Assets::Path(FILE_NAME)));
        }
        // A name given twice keeps its last value, and nothing after the '=' sets an empty text
        // over the default.
        settings.*field->member = strings::Trim(line.substr(equals + 1));
    }
    // A file that did not open also ends the loop at once, but without reaching its end, so it is
    // reported here.
    if (!file.eof()) throw std::runtime_error(fmt::format("cannot read {}", path));
}

}  // namespace

Settings Settings::Shipped() {
    Settings settings;
    ReadFile(Assets::Path(FILE_NAME), settings);
    return settings;
}

Settings Settings::Load(const std::string& dataFolder) {
    Settings settings = Shipped();
    const std::string own = dataFolder + "/" + FILE_NAME;
    std::error_code ignored;
    // This file is optional, and a failed check counts as its absence.
    if (!dataFolder.empty() && std::filesystem::exists(own, ignored)) ReadFile(own, settings);
    if (const char* key = std::getenv("BRISKEN_APP_KEY")) settings.backendApplicationKey = key;
    return settings;
}

}  // namespace brisken

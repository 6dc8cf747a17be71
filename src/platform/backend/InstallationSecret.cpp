/*
 * Reads the installation's secret from its file, or makes and stores a new one when the file is
 * missing or does not hold a valid secret.
 */
#include "platform/backend/InstallationSecret.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "backend/Secrets.h"

namespace brisken {
namespace {

// Whole or not at all, and on the disk before any record comes to depend on it.
void WritePrivateFile(const std::string& path, const std::string& text) {
    // The draft lies beside the target, so the rename stays within one file system and replaces
    // the file in one step. mkstemp fills in the X's and opens the file for its owner only.
    std::string draft = path + ".XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0) throw std::runtime_error(fmt::format("cannot write {}", path));
    // A short write counts as a failure, and the data is synced before the rename gives it the
    // real name.
    const bool written = write(file, text.data(), text.size()) == std::ssize(text) && fsync(file) == 0;
    close(file);
    if (!written || std::rename(draft.c_str(), path.c_str()) != 0) {
        std::remove(draft.c_str());
        throw std::runtime_error(fmt::format("cannot write {}", path));
    }
}

}  // namespace

std::string LoadInstallationSecret(const std::string& path) {
    std::string secret;
    if (std::filesystem::exists(path)) {
        std::ifstream file(path);
        if (!file) throw std::runtime_error(fmt::format("cannot read {}", path));
        // Extraction stops at white space, which drops the newline that is written after the
        // secret.
        file >> secret;
        if (backend::IsInstallationSecret(secret)) return secret;
        std::filesystem::rename(path, path + ".damaged");
        fmt::print(stderr, "brisken: {0} is damaged; it is kept as {0}.damaged and a new one is made\n", path);
    }
    secret = backend::SecureCode(backend::INSTALLATION_SECRET_LENGTH);
    WritePrivateFile(path, secret + "\n");
    return secret;
}

}  // namespace brisken

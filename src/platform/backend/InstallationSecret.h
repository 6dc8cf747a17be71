#pragma once

#include <string>

namespace brisken {

// The random text by which a backend knows which players belong to this installation. The first call makes it, in a
// file that only the user can read; a damaged file is set aside. Throws std::runtime_error when it cannot be kept.
std::string LoadInstallationSecret(const std::string& path);

}  // namespace brisken

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brisken::backend {

// Leaves out 0, l, o, I and O, which people misread.
inline constexpr std::string_view CODE_ALPHABET = "123456789abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ";
inline constexpr std::size_t TAKEOVER_CODE_LENGTH = 10;
inline constexpr std::size_t INSTALLATION_SECRET_LENGTH = 32;

// Characters of CODE_ALPHABET, drawn uniformly by the system's secure generator.
std::string SecureCode(std::size_t length);
bool IsInstallationSecret(std::string_view text);

// SHA-256, in hexadecimal.
std::string HashSecret(std::string_view secret);
// Takes the same time wherever the two differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace brisken::backend

#pragma once

#include <optional>
#include <string>
#include <string_view>

// AES-256-CBC with key and vector derived from a password and the salt in the settings. The same text always gives the
// same result, and nothing proves that a cipher text is genuine: this hides a value, it does not protect it.
namespace brisken::EncDec {

std::string EncryptString(std::string_view sourceString, std::string_view password);  // as Base64
// Empty for a wrong password or a damaged text.
std::optional<std::string> DecryptString(std::string_view sourceString, std::string_view password);

// Logs a sample encrypted with the password in the settings.
void ShowGenerateKey();

}  // namespace brisken::EncDec

/*
 * Draws random codes, and hashes and compares secrets, keeping no state between calls. SameSecret
 * compares the digests that HashSecret makes, and IsInstallationSecret accepts the form that
 * SecureCode gives for the installation length.
 */
#include "backend/Secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace brisken::backend {

std::string SecureCode(std::size_t length) {
    // Bytes beyond the last whole multiple of the alphabet would favour its first characters.
    constexpr std::size_t FAIR_BYTES = 256 / CODE_ALPHABET.size() * CODE_ALPHABET.size();
    std::string code;
    while (code.size() < length) {
        std::array<unsigned char, 32> bytes;
        if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no secure random numbers");
        for (unsigned char byte : bytes) {
            // With 57 characters FAIR_BYTES is 228, so bytes 228 to 255 are dropped and each
            // character answers to exactly four byte values.
            if (byte < FAIR_BYTES && code.size() < length) code += CODE_ALPHABET[byte % CODE_ALPHABET.size()];
        }
    }
    return code;
}

bool IsInstallationSecret(std::string_view text) {
    return text.size() == INSTALLATION_SECRET_LENGTH && text.find_first_not_of(CODE_ALPHABET) == text.npos;
}

std::string HashSecret(std::string_view secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool SameSecret(std::string_view a, std::string_view b) {
    const std::string hashA = HashSecret(a);
    const std::string hashB = HashSecret(b);
    // Both digests have 64 characters whatever the lengths of the inputs, so reading hashA.size()
    // bytes from each stays in bounds.
    return CRYPTO_memcmp(hashA.data(), hashB.data(), hashA.size()) == 0;
}

}  // namespace brisken::backend

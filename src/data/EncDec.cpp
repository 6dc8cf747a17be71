/*
 * Encrypts short texts with a password and turns them back. Both directions go through one cipher
 * routine, which derives key and vector afresh from the password and the salt in the settings;
 * Base64 wraps the encrypted bytes so that they can be kept as text. A text can be read back only
 * with the same password, salt and iteration count.
 */
#include "data/EncDec.h"

#include <openssl/evp.h>

#include <memory>

#include "data/Base64.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/Platform.h"

namespace brisken::EncDec {
namespace {

constexpr int KEY_BYTES = 32;
constexpr int BLOCK_BYTES = 16;
// Goes into the key derivation, so another value makes texts that were encrypted earlier
// unreadable.
constexpr int ITERATIONS = 5;
constexpr char SAMPLE_NUMBER[] = "12345";

// Passed straight to OpenSSL, which takes 0 for decrypting and 1 for encrypting.
enum Direction { DECRYPT, ENCRYPT };

// Filled by the derivation as one run of 48 bytes: the first 32 are the key, the last 16 the
// vector. Swapping the fields would change both.
struct Secret {
    unsigned char key[KEY_BYTES];
    unsigned char iv[BLOCK_BYTES];
};

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::optional<Secret> GenerateKeyFromPassword(std::string_view password) {
    const std::string& salt = Platform::GetSettings().encryptionSalt;
    Secret secret;
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), Bytes(salt),
                                static_cast<int>(salt.size()), ITERATIONS, sizeof secret,
                                reinterpret_cast<unsigned char*>(&secret)))
        return {};
    return secret;
}

std::optional<std::string> RunCipher(std::string_view input, std::string_view password, Direction direction) {
    const std::optional<Secret> secret = GenerateKeyFromPassword(password);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting, so 5 bytes become 16 and 16 become 32; one spare
    // block is always enough.
    std::string output(input.size() + BLOCK_BYTES, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int bodySize = 0, tailSize = 0;
    // The chain stops at the first failure, so a missing key or context is never used. When
    // decrypting, the final step also fails on bad padding.
    const bool done = secret && cipher &&
                      EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, secret->key, secret->iv, direction) &&
                      EVP_CipherUpdate(cipher.get(), out, &bodySize, Bytes(input), static_cast<int>(input.size())) &&
                      EVP_CipherFinal_ex(cipher.get(), out + bodySize, &tailSize);
    if (!done) return {};
    output.resize(bodySize + tailSize);
    return output;
}

}  // namespace

// A cipher failure throws here, through value(), while DecryptString reports its failures as an
// empty result.
std::string EncryptString(std::string_view sourceString, std::string_view password) {
    return Base64::Encode(RunCipher(sourceString, password, ENCRYPT).value());
}

std::optional<std::string> DecryptString(std::string_view sourceString, std::string_view password) {
    const std::optional<std::string> bytes = Base64::Decode(sourceString);
    if (!bytes) return {};
    std::optional<std::string> text = RunCipher(*bytes, password, DECRYPT);
    // One wrong password in 256 passes the padding check; what it yields is hardly ever UTF-8.
    if (text && strings::Encode(strings::Decode(*text)) != *text) return {};
    return text;
}

void ShowGenerateKey() {
    Log::Info("Generate Key = " + EncryptString(SAMPLE_NUMBER, Platform::GetSettings().generateKeyPassword));
}

}  // namespace brisken::EncDec

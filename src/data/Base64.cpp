#include "data/Base64.h"

#include <openssl/evp.h>

namespace brisken::Base64 {

std::string Encode(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    if (text.empty()) return std::string();
    std::string bytes(text.size(), '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 3) return {};
    bytes.resize(length - text.ends_with('=') - text.ends_with("=="));
    // The library skips blanks and takes "=" anywhere; only a text that comes back the same is well formed.
    if (Encode(bytes) != text) return {};
    return bytes;
}

}  // namespace brisken::Base64

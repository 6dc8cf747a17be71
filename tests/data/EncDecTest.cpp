/*
 * Checks string encryption against texts made by the openssl command, and that a wrong password or
 * a damaged text gives no result.
 */
#include "data/EncDec.h"

#include "platform/Platform.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

constexpr char PASSWORD[] = "ひみつ";

class EncDecTest : public EngineTest {
    Platform platform{{.settings = {.encryptionSalt = "com.example.quorvel.brisken.enc"}}};
};

// Made with `openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt iter:5 ... PBKDF2` and `openssl enc -aes-256-cbc`.
TEST_F(EncDecTest, AgreesWithTheOpensslCommand) {
    // The lengths meet the block padding: no bytes give one block, 16 bytes give two, and 16
    // characters of three UTF-8 bytes each give 48 bytes and so four.
    const std::pair<const char*, const char*> cases[] = {
        {"", "kh7g8LQKlalEw5GjVzjghw=="},
        {"0123456789abcdef", "ahQICZS98V53JkZf356vjwJ1d/iRZapzhfEbOn0gULs="},
        {"シャトルを相手コートに叩き込め！",
         "Ja1UdZoc/lJ8Rb8DpOd9sXO2+HvO+21bP4B22mmo9HrGX52/QLeYeHH4Asn1ZIxOKCBepCatfwqBk8VCH8IaGA=="},
    };
    for (const auto& [plain, cipher] : cases) {
        EXPECT_EQ(EncDec::EncryptString(plain, PASSWORD), cipher);
        EXPECT_EQ(EncDec::DecryptString(cipher, PASSWORD), plain);
    }
}

TEST_F(EncDecTest, ReportsWrongPasswordsAndDamagedTexts) {
    const std::string cipher = EncDec::EncryptString("0123456789abcdef", PASSWORD);
    // About one wrong key in 256 leaves bytes that end like proper padding, so many guesses are
    // needed to meet that case as well.
    for (int guess = 0; guess < 2000; ++guess)
        ASSERT_FALSE(EncDec::DecryptString(cipher, std::to_string(guess))) << guess;
    // The cipher has 44 characters for 32 bytes. Without its first it is no multiple of four, and
    // 40 characters hold 30 bytes, which is no whole number of blocks.
    for (const std::string& damaged : {std::string(), cipher.substr(1), cipher.substr(0, 40), "!" + cipher.substr(1)})
        EXPECT_FALSE(EncDec::DecryptString(damaged, PASSWORD)) << damaged;
}

}  // namespace
}  // namespace brisken

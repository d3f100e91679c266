/*
 * Checks AES in CBC mode and Base64 against fixed expected texts, then feeds both damaged input.
 * Cipher bytes are compared in Base64 form, so the first test relies on the encoder and decoder
 * that have their own tests further down. Bad input is expected to give an empty optional and
 * exactly one warning, never an exception or partial data.
 */
#include <gtest/gtest.h>

#include "engine/platform/Base64.h"
#include "engine/platform/Crypto.h"
#include "LogCapture.h"

using namespace eng;

namespace {
// Exactly 32 bytes, the AES-256 key length. The tests cut it to 16 and 24 bytes for AES-128 and
// AES-192, so its length must not change.
const std::string Key = "StompfieldTestKey-32-bytes-long!";
// Exactly 16 bytes, one AES block, which CBC needs whatever the key length.
const std::string Iv = "InitVector16Byte";
// UTF-8 text with a two-byte character, as the save file holds.
const std::string Plain = "{\"version\":1,\"progression\":{\"playerName\":\"St\xC3\xB6mp\",\"xp\":12.5}}";
}  // namespace

// Cipher texts made once with: printf '%s' TEXT | openssl enc -aes-N-cbc -K <key hex> -iv <iv hex> -base64 -A
TEST(Crypto, MatchesOpenSslCommandLine) {
    struct Case {
        std::string key, plain, base64;
    };
    const Case cases[] = {
        {Key, Plain, "fdwjWDJOqgwD3lIVLQqaEd5p7RWm9HEAN290kALEP0POMztpbyhdycOw7fXP5BV2MyeDXRz+Atm85fICqzl6WQ=="},
        {Key.substr(0, 16), Plain, "WZnz4FgU2EkiiuuF/tHz9jkQnXjYtyPs4TSAZPY9TZ+K7f3vBASqZb2Toco1ylWYErp+fRBfHP1dxyCFUQIB3Q=="},
        {Key.substr(0, 24), Plain, "Ui2cCGDJP/tISsmoXZpgvAjCj21V786rv7E73GzRfGw6U3I8g1SEiFgpXxG6k1FiJqeAN3Sn4TnrWHNdROvXHg=="},
        {Key, "", "71h2b4HByAjgTrylmmkuxg=="},                                  // padding only
        {Key, "0123456789abcdef", "JZj97+i6vXEl4GwEkRLDSWFOmrdmwsCZyquYdogRTZ0="},  // a whole padding block
    };
    // Decryption starts from the fixed text and not from the bytes just produced, so a mistake
    // made the same way in both directions would still show. The 61 bytes of Plain are padded to
    // 64; an empty text becomes one block of 16, and 16 bytes become 32.
    for (const Case& c : cases) {
        auto cipher = Crypto::AesCbcEncrypt(c.plain, c.key, Iv);
        ASSERT_TRUE(cipher) << c.key.size();
        EXPECT_EQ(Base64::Encode(*cipher), c.base64) << c.key.size() << " " << c.plain;
        auto decoded = Base64::Decode(c.base64);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(Crypto::AesCbcDecrypt(*decoded, c.key, Iv), c.plain) << c.key.size();
    }
}

TEST(Crypto, DamagedInputGivesNothing) {
    const std::string cipher = *Crypto::AesCbcEncrypt(Plain, Key, Iv);
    std::string flippedLast = cipher;
    // Changing the last cipher byte scrambles the whole last block, and with it the padding that
    // decryption checks. Another mask or key could leave valid padding by chance, so rerun the
    // test after changing these values.
    flippedLast.back() ^= 0x5A;
    std::string wrongKey = Key;
    wrongKey[0] = 'X';
    struct Case {
        const char* what;
        std::string cipher, key, iv;
    };
    // The cipher text is 64 bytes long. Cut to 63, or to 48 with one byte added, it is no longer a
    // multiple of 16 and cannot be decrypted.
    const Case cases[] = {
        {"empty", "", Key, Iv},
        {"cut short", cipher.substr(0, cipher.size() - 1), Key, Iv},
        {"a block missing", cipher.substr(0, cipher.size() - 16) + "x", Key, Iv},
        {"last byte damaged", flippedLast, Key, Iv},
        {"wrong key", cipher, wrongKey, Iv},
        {"key of 31 bytes", cipher, Key.substr(0, 31), Iv},
        {"vector of 15 bytes", cipher, Key, Iv.substr(0, 15)},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the warning count separate.
        LogCapture log;
        EXPECT_EQ(Crypto::AesCbcDecrypt(c.cipher, c.key, c.iv), std::nullopt) << c.what;
        EXPECT_EQ(log.count(LogLevel::Warning), 1) << c.what;
        EXPECT_FALSE(log.contains(c.key)) << "key material logged: " << c.what;
    }
    EXPECT_EQ(Crypto::AesCbcEncrypt(Plain, "short", Iv), std::nullopt);
}

// Lengths are counted in characters, not bytes: a two-byte letter fitted to 3 gives the letter and
// two spaces, 4 bytes in all. A cut must never fall inside a letter.
TEST(Crypto, FitTextPadsWithSpacesAndCutsByCharacter) {
    struct Case {
        std::string text;
        std::size_t characters;
        std::string fitted;
    };
    const Case cases[] = {
        {"abc", 8, "abc     "},
        {"", 4, "    "},
        {"exactly16chars!!", 16, "exactly16chars!!"},
        {"0123456789abcdefXYZ", 16, "0123456789abcdef"},
        {"\xC3\xB6\xC3\xB6\xC3\xB6", 2, "\xC3\xB6\xC3\xB6"},  // two characters, four bytes
        {"\xC3\xB6", 3, "\xC3\xB6  "},
    };
    for (const Case& c : cases) EXPECT_EQ(Crypto::FitText(c.text, c.characters), c.fitted) << c.text;
    // For plain ASCII the characters and bytes agree, so 13 letters and 19 spaces give a text of
    // key length.
    EXPECT_EQ(Crypto::FitText("StompfieldKey", 32).size(), 32u);
}

TEST(Base64, StandardVectorsRoundTrip) {
    struct Case {
        std::string bytes, text;
    };
    // Lengths 0 to 6 cover each kind of padding. The last entry contains a zero byte, so it is
    // built with an explicit length; as a plain literal it would end there and be empty.
    const Case cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
                          {std::string("\0\xff\xfe\x3e\x3f", 5), "AP/+Pj8="}};
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::Encode(c.bytes), c.text);
        EXPECT_EQ(Base64::Decode(c.text), c.bytes) << c.text;
    }
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYmFy\n"), "foobar");  // whitespace and line breaks are skipped
}

TEST(Base64, InvalidTextGivesNothing) {
    // These cover wrong lengths, padding that is misplaced or followed by more data, and
    // characters outside the alphabet, including the dash and underscore of the URL variant.
    for (const char* text : {"Zg=", "Zm9vY", "Zg=a", "Z===", "====", "=Zm9", "Zm9v!A==", "Zm9vYg==Zm9v", "Zm-_"}) {
        LogCapture log;
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
        EXPECT_EQ(log.count(LogLevel::Warning), 1) << text;
    }
}

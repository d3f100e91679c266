#pragma once
// AES in CBC mode with PKCS7 padding, over OpenSSL. Keys, plain and cipher texts are byte strings
// held in std::string. Failures return std::nullopt with a warning; nothing throws and no key
// material is logged.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Crypto {
public:
    static constexpr std::size_t BlockSize = 16;  // also the length of the initialisation vector

    // A key of 16, 24 or 32 bytes selects AES-128, AES-192 or AES-256; iv holds 16 bytes.
    static std::optional<std::string> AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
    // Fails on a wrong key or iv length, a cipher text that is empty or not a whole number of
    // blocks, and a final block whose padding does not check out (a wrong key, damaged text).
    static std::optional<std::string> AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

    // A UTF-8 text padded on the right with spaces to `characters` characters and cut to its
    // first `characters` characters (code points), as bytes: the way key and vector texts become
    // key material. An ASCII text gives exactly `characters` bytes.
    static std::string FitText(std::string_view text, std::size_t characters);
};

}  // namespace eng

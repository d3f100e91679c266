#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace core {

// The save file's cipher: Base64 of AES-256-CBC/PKCS7 with a fixed key and vector, made from
// texts (the settings, or the environment when an installation sets them), padded with spaces
// and cut to 32 and 16 characters.
class SaveCipher {
public:
    // From the settings and the environment.
    SaveCipher();
    SaveCipher(std::string_view keyText, std::string_view ivText);

    // Plain text -> file text; nullopt when the cipher fails.
    std::optional<std::string> encrypt(std::string_view plain) const;
    // File text -> plain text; nullopt for text that is not Base64 or does not decrypt, with the
    // reason in `why` when given (a text that fails the padding check of its last block was
    // written with another key, or is damaged).
    std::optional<std::string> decrypt(std::string_view fileText, std::string* why = nullptr) const;

    // The key and vector bytes (for tools that check a file).
    const std::string& key() const { return key_; }
    const std::string& iv() const { return iv_; }

private:
    std::string key_;
    std::string iv_;
};

}  // namespace core

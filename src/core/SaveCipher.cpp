/*
 * Encrypts save text into a form that can be stored as plain text, and reverses it. Both
 * directions use the key and vector fixed at construction, so a file opens only with a cipher
 * built from the same two texts. Failures come back as nullopt.
 */
#include "core/SaveCipher.h"

#include <cstdlib>

#include "core/Settings.h"
#include "engine/core/Log.h"
#include "engine/platform/Base64.h"
#include "engine/platform/Crypto.h"

namespace core {

namespace {
// The installation's text when it is set and makes a key of the right byte length (a text with
// characters beyond ASCII can make more bytes than AES takes), else the built-in text.
std::string_view fromEnvironment(std::string_view variable, std::string_view fallback, unsigned characters) {
    const char* value = std::getenv(std::string(variable).c_str());
    // A variable that is set but empty counts as unset.
    if (!value || !*value) return fallback;
    if (eng::Crypto::FitText(value, characters).size() != characters) {
        eng::Log::Warn("save file: ", variable, " must be plain ASCII; the built-in text is used");
        return fallback;
    }
    return value;
}
}  // namespace

SaveCipher::SaveCipher()
    : SaveCipher(fromEnvironment(Settings::SaveKeyVariable, Settings::SaveKeyText, Settings::SaveKeyCharacters),
                 fromEnvironment(Settings::SaveIvVariable, Settings::SaveIvText, Settings::SaveIvCharacters)) {}

SaveCipher::SaveCipher(std::string_view keyText, std::string_view ivText)
    : key_(eng::Crypto::FitText(keyText, Settings::SaveKeyCharacters)),
      iv_(eng::Crypto::FitText(ivText, Settings::SaveIvCharacters)) {}

std::optional<std::string> SaveCipher::encrypt(std::string_view plain) const {
    auto cipher = eng::Crypto::AesCbcEncrypt(plain, key_, iv_);
    // Padding adds at least one byte, so 16 plain bytes become 32 cipher bytes and then 44 Base64
    // characters.
    if (!cipher) return std::nullopt;
    return eng::Base64::Encode(*cipher);
}

// The layers are undone in reverse order, each checked before the next; why is written only on
// failure.
std::optional<std::string> SaveCipher::decrypt(std::string_view fileText, std::string* why) const {
    auto fail = [why](const char* reason) -> std::optional<std::string> {
        if (why) *why = reason;
        return std::nullopt;
    };
    auto bytes = eng::Base64::Decode(fileText);
    if (!bytes) return fail("not Base64 text");
    // Padded output is at least one block long, even for an empty text, so zero bytes or a partial
    // block (40 bytes, say) cannot be a complete file.
    if (bytes->empty() || bytes->size() % eng::Crypto::BlockSize != 0) return fail("not whole cipher blocks");
    auto plain = eng::Crypto::AesCbcDecrypt(*bytes, key_, iv_);
    if (!plain) return fail("it failed the cipher's padding check (written with another key, or damaged)");
    return plain;
}

}  // namespace core

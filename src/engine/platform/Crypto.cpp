/*
 * Encrypts and decrypts whole byte strings in one call, with both directions sharing one routine.
 * Lengths are checked before OpenSSL is touched, then the cipher context is set up, fed the input
 * and finished. FitText stands apart and shapes a text into key or vector material beforehand.
 */
#include "engine/platform/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <cstdint>
#include <memory>

#include "engine/core/Log.h"

namespace eng {

namespace {

struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

// The key length alone picks the cipher; nullptr marks a length that AES does not have.
const EVP_CIPHER* cipherFor(std::size_t keyLength) {
    switch (keyLength) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

const unsigned char* bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// Runs one whole encryption or decryption; `encrypt` picks the direction.
std::optional<std::string> run(bool encrypt, std::string_view input, std::string_view key, std::string_view iv) {
    const char* what = encrypt ? "encrypt" : "decrypt";
    const EVP_CIPHER* cipher = cipherFor(key.size());
    if (!cipher) {
        Log::Warn("Crypto: cannot ", what, ": key of ", key.size(), " bytes (16, 24 or 32 expected)");
        return std::nullopt;
    }
    if (iv.size() != Crypto::BlockSize) {
        Log::Warn("Crypto: cannot ", what, ": initialisation vector of ", iv.size(), " bytes (16 expected)");
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes, so even an empty plain text encrypts to one full block and no
    // valid cipher text is empty.
    if (!encrypt && (input.empty() || input.size() % Crypto::BlockSize != 0)) {
        Log::Warn("Crypto: cannot decrypt ", input.size(), " bytes: not a whole number of blocks");
        return std::nullopt;
    }
    // OpenSSL takes and returns int lengths; the margin leaves room for the extra padding block.
    if (input.size() > static_cast<std::size_t>(INT32_MAX) - Crypto::BlockSize) {
        Log::Warn("Crypto: cannot ", what, " ", input.size(), " bytes: too long");
        return std::nullopt;
    }
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex2(ctx.get(), cipher, bytes(key), bytes(iv), encrypt ? 1 : 0, nullptr) != 1) {
        // Empties OpenSSL's error queue for this thread, so a later caller does not read this
        // failure as its own.
        ERR_clear_error();
        Log::Warn("Crypto: cannot ", what, ": cipher set-up failed");
        return std::nullopt;
    }
    // Encryption can grow by a full block: 16 bytes of input give 32.
    std::string out(input.size() + Crypto::BlockSize, '\0');
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int tail = 0;
    // When decrypting, the last block is held back until the final call has checked its padding,
    // so output counts only after both calls succeed.
    if (EVP_CipherUpdate(ctx.get(), dst, &written, bytes(input), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), dst + written, &tail) != 1) {
        ERR_clear_error();
        Log::Warn("Crypto: cannot ", what, ": ", encrypt ? "cipher failure" : "bad padding (wrong key or damaged text)");
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

}  // namespace

std::optional<std::string> Crypto::AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return run(true, plain, key, iv);
}

std::optional<std::string> Crypto::AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return run(false, cipher, key, iv);
}

std::string Crypto::FitText(std::string_view text, std::size_t characters) {
    std::string out;
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        // Length of the UTF-8 sequence from its lead byte; a stray continuation byte counts alone.
        auto lead = static_cast<unsigned char>(text[i]);
        // For example 0xC3 shifted right by 5 is 0x6, a sequence of 2 bytes. A sequence cut off by
        // the end of the text is copied as far as it goes, since substr clamps.
        std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        if (count == characters) break;
        out.append(text.substr(i, len));
        ++count;
        i += len;
    }
    // The loop stops at the limit, so the subtraction cannot wrap. One two-byte character fitted
    // to 16 gives 17 bytes, which is no longer a valid AES key length.
    out.append(characters - count, ' ');
    return out;
}

}  // namespace eng

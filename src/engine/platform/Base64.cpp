/*
 * Converts between byte strings and Base64 with OpenSSL's block functions. Those work on whole
 * groups of 3 bytes and 4 characters, so the code here sizes the buffers, checks the text first
 * and trims the result.
 */
#include "engine/platform/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

namespace {

bool isAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Four characters per started group of 3 bytes, plus one for the NUL that EVP_EncodeBlock
    // appends: 5 bytes need 8 + 1. The resize below drops the NUL.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(std::max(n, 0)));
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (!isSpace(c)) clean.push_back(c);
    }
    if (clean.size() % 4 != 0) {
        Log::Warn("Base64: text of ", clean.size(), " characters is not a multiple of 4");
        return std::nullopt;
    }
    std::size_t padding = 0;
    // A non-empty text has at least 4 characters here, so looking two back stays in range. "QQ=="
    // has padding 2 and decodes to 3 bytes, cut to 1.
    if (!clean.empty() && clean.back() == '=') padding = clean[clean.size() - 2] == '=' ? 2 : 1;
    for (std::size_t i = 0; i < clean.size() - padding; ++i) {
        if (!isAlphabet(clean[i])) {
            Log::Warn("Base64: invalid character at position ", i);
            return std::nullopt;
        }
    }
    std::string out(clean.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
    if (n < 0 || static_cast<std::size_t>(n) < padding) {
        Log::Warn("Base64: cannot decode text");
        return std::nullopt;
    }
    // EVP_DecodeBlock counts the padding as zero bytes.
    out.resize(static_cast<std::size_t>(n) - padding);
    return out;
}

}  // namespace eng

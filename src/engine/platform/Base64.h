#pragma once
// Base64 with the standard alphabet and '=' padding, no line breaks.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Spaces, tabs and line breaks are skipped. Anything else outside the alphabet, a length that
    // is not a multiple of 4, or padding before the end gives std::nullopt (with a warning).
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace eng

#pragma once
// Tolerant reading of JSON documents for the game's file readers: a field that is missing (or
// null) keeps its default silently, a field of the wrong type keeps its default and is reported.
// Nothing here throws.
//
// This header includes nlohmann-json: include it from .cpp files only, never from another header.
// It works with nlohmann::json and nlohmann::ordered_json alike.
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng::JsonRead {

// What was wrong in one document. Readers log summary() once, then go on with the defaults.
struct Problems {
    std::vector<std::string> messages;

    bool ok() const { return messages.empty(); }
    void add(std::string message) { messages.push_back(std::move(message)); }
    std::string summary() const {
        std::string out;
        for (const std::string& m : messages) out += (out.empty() ? "" : "; ") + m;
        return out;
    }
};

namespace detail {
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T> constexpr std::string_view typeName() {
    if constexpr (std::is_same_v<T, bool>) return "a boolean";
    else if constexpr (std::is_integral_v<T>) return "an integer";
    else if constexpr (std::is_floating_point_v<T>) return "a number";
    else if constexpr (std::is_same_v<T, std::string>) return "a string";
    else if constexpr (IsVector<T>::value) return "a list";
    else return "a value";
}
}  // namespace detail

// The value as T, or nullopt when it has another type: bool from a boolean; an integer type from
// an integer (or a whole float) in its range; float/double from any finite number; std::string
// from a string; std::vector<U> from a list whose every element converts.
template <class T, class Json>
std::optional<T> as(const Json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean()) return value.template get<bool>();
        return std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
        if (value.is_number_unsigned()) {
            auto u = value.template get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(u);
            return std::nullopt;
        }
        if (value.is_number_integer()) {
            auto i = value.template get<std::int64_t>();
            if constexpr (std::is_signed_v<T>) {
                if (i >= std::numeric_limits<T>::min() && i <= std::numeric_limits<T>::max()) return static_cast<T>(i);
            } else {
                if (i >= 0 && static_cast<std::uint64_t>(i) <= std::numeric_limits<T>::max()) return static_cast<T>(i);
            }
            return std::nullopt;
        }
        if (value.is_number_float()) {
            double d = value.template get<double>();
            // Bounds as powers of two, which doubles hold exactly.
            const double top = std::ldexp(1.0, std::numeric_limits<T>::digits);
            const double bottom = std::is_signed_v<T> ? -top : 0.0;
            if (std::isfinite(d) && std::trunc(d) == d && d >= bottom && d < top) return static_cast<T>(d);
        }
        return std::nullopt;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) return std::nullopt;
        double d = value.template get<double>();
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(d);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_string()) return value.template get<std::string>();
        return std::nullopt;
    } else if constexpr (detail::IsVector<T>::value) {
        if (!value.is_array()) return std::nullopt;
        T out;
        out.reserve(value.size());
        for (const auto& element : value) {
            auto converted = as<typename T::value_type>(element);
            if (!converted) return std::nullopt;
            out.push_back(std::move(*converted));
        }
        return out;
    } else {
        static_assert(sizeof(T) == 0, "JsonRead::as supports bool, integers, floats, std::string and std::vector");
    }
}

// The member `key` of an object, or nullptr when obj is no object, lacks the key or holds null.
template <class Json>
const Json* child(const Json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(std::string(key));
    if (it == obj.end() || it->is_null()) return nullptr;
    return &*it;
}

// obj[key] as T: the fallback when the key is missing or null; the fallback and a problem when the
// value has another type.
template <class T, class Json>
T field(const Json& obj, std::string_view key, const T& fallback, Problems& problems) {
    const Json* value = child(obj, key);
    if (!value) return fallback;
    if (auto converted = as<T>(*value)) return std::move(*converted);
    problems.add("\"" + std::string(key) + "\": expected " + std::string(detail::typeName<T>()) + ", found " +
                 value->type_name());
    return fallback;
}

// Like field(), but writes into target only when the value is present and of the right type.
// True when target was written.
template <class T, class Json>
bool readInto(const Json& obj, std::string_view key, T& target, Problems& problems) {
    const Json* value = child(obj, key);
    if (!value) return false;
    if (auto converted = as<T>(*value)) {
        target = std::move(*converted);
        return true;
    }
    problems.add("\"" + std::string(key) + "\": expected " + std::string(detail::typeName<T>()) + ", found " +
                 value->type_name());
    return false;
}

// The deepest nesting of arrays and objects any reader of the game's files accepts. Files are
// outside input: a deeply nested text is refused before a document is built from it.
inline constexpr int MaxDepth = 32;

namespace detail {
// A SAX pass that builds nothing and stops once the nesting goes deeper than a limit.
struct DepthGuard {
    using number_integer_t = std::int64_t;
    using number_unsigned_t = std::uint64_t;
    using number_float_t = double;
    using string_t = std::string;
    using binary_t = nlohmann::json::binary_t;

    int limit = MaxDepth;
    int depth = 0;
    bool tooDeep = false;

    bool open() {
        if (++depth <= limit) return true;
        tooDeep = true;
        return false;
    }
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(number_integer_t) { return true; }
    bool number_unsigned(number_unsigned_t) { return true; }
    bool number_float(number_float_t, const string_t&) { return true; }
    bool string(string_t&) { return true; }
    bool binary(binary_t&) { return true; }
    bool start_object(std::size_t) { return open(); }
    bool key(string_t&) { return true; }
    bool end_object() { return --depth, true; }
    bool start_array(std::size_t) { return open(); }
    bool end_array() { return --depth, true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }
};
}  // namespace detail

// True when the text's arrays and objects nest no deeper than maxDepth (a syntax error is left
// for the parse to report).
inline bool withinDepth(std::string_view text, int maxDepth = MaxDepth) {
    detail::DepthGuard guard;
    guard.limit = maxDepth;
    try {
        nlohmann::json::sax_parse(text.begin(), text.end(), &guard, nlohmann::json::input_format_t::json, false);
    } catch (const std::exception&) {
    }
    return !guard.tooDeep;
}

// Parses a whole text; on a syntax error, or nesting deeper than maxDepth, a problem is added and
// nullopt returned.
template <class Json = nlohmann::json>
std::optional<Json> parse(std::string_view text, Problems& problems, int maxDepth = MaxDepth) {
    if (!withinDepth(text, maxDepth)) {
        problems.add("nested deeper than " + std::to_string(maxDepth) + " levels");
        return std::nullopt;
    }
    try {
        Json result = Json::parse(text.begin(), text.end(), nullptr, false);
        if (result.is_discarded()) {
            problems.add("not valid JSON");
            return std::nullopt;
        }
        return result;
    } catch (const std::exception& e) {
        problems.add(std::string("not valid JSON: ") + e.what());
        return std::nullopt;
    }
}

}  // namespace eng::JsonRead

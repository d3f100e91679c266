#include "engine/platform/PlayerPrefsStore.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonRead.h"
#include "engine/platform/PlatformSettings.h"

namespace eng {

namespace {

using Json = nlohmann::json;

// The shortest decimal text that reads back as the same float, as a double: 0.1f is stored as
// 0.1 rather than 0.10000000149011612.
double shortestDouble(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    if (ec != std::errc()) return static_cast<double>(value);
    *end = '\0';
    return std::strtod(buffer, nullptr);
}

// Doubles below this magnitude round to a finite float: half a unit in the last place over the
// float maximum, whose shortest text ("3.4028235e+38", as the file holds it) reads a little over it.
constexpr double FloatRoundLimit = 0x1.ffffffp+127;

}  // namespace

PlayerPrefsStore::PlayerPrefsStore(std::filesystem::path file, bool writable)
    : file_(std::move(file)), writable_(writable) {
    load();
}

PlayerPrefsStore::~PlayerPrefsStore() {
    if (dirty_ && writable_) Save();
}

void PlayerPrefsStore::load() {
    values_.clear();
    dirty_ = false;
    if (writable_) Files::sweepStaleTemps(file_);
    if (!Files::exists(file_)) return;
    Files::ReadError error;
    auto text = Files::readText(file_, &error);
    if (!text) {
        // A file that cannot be opened is not damaged: it stays as it is, and so do its values.
        writable_ = false;
        Log::Warn("PlayerPrefs: cannot read ", file_.string(), " (", error.text, "); using defaults, changes are not saved");
        return;
    }
    JsonRead::Problems problems;
    std::optional<Json> parsed = JsonRead::parse(*text, problems);
    if (!parsed) return setAside(problems.summary());
    const Json& root = *parsed;
    if (!root.is_object()) return setAside("not a JSON object");

    std::map<std::string, Value> loaded;
    for (const auto& [key, value] : root.items()) {
        if (value.is_string()) {
            loaded[key] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            bool fits = value.is_number_unsigned()
                            ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                            : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                  value.get<std::int64_t>() <= std::numeric_limits<int>::max();
            if (!fits) return setAside("integer out of range for key \"" + key + "\"");
            loaded[key] = static_cast<int>(value.get<std::int64_t>());
        } else if (value.is_number_float()) {
            const double d = value.get<double>();
            if (!std::isfinite(d) || std::fabs(d) >= FloatRoundLimit) {
                return setAside("number out of range for key \"" + key + "\"");
            }
            const float top = std::numeric_limits<float>::max();
            loaded[key] = std::fabs(d) > top ? (d > 0 ? top : -top) : static_cast<float>(d);
        } else {
            return setAside(std::string("unsupported value type ") + value.type_name() + " for key \"" + key + "\"");
        }
    }
    values_ = std::move(loaded);
}

void PlayerPrefsStore::setAside(const std::string& reason) {
    std::filesystem::path aside = file_;
    aside += std::string(PlatformSettings::CorruptSuffix);
    bool kept = writable_ && Files::rename(file_, aside);
    Log::Warn("PlayerPrefs: ", file_.string(), " is unreadable (", reason, "); using defaults",
              kept ? ", the file is kept as " + aside.string() : std::string());
}

int PlayerPrefsStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float PlayerPrefsStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const float* f = std::get_if<float>(&it->second)) return *f;
    if (const int* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return defaultValue;
}

std::string PlayerPrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

void PlayerPrefsStore::SetInt(const std::string& key, int value) {
    values_[key] = value;
    dirty_ = true;
}

void PlayerPrefsStore::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Log::Warn("PlayerPrefs: refused non-finite value for key \"", key, "\"");
        return;
    }
    values_[key] = value;
    dirty_ = true;
}

void PlayerPrefsStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    dirty_ = true;
}

bool PlayerPrefsStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void PlayerPrefsStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) != 0) dirty_ = true;
}

void PlayerPrefsStore::DeleteAll() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

bool PlayerPrefsStore::Save() {
    if (!writable_) {
        if (!refusalLogged_)
            Log::Info("PlayerPrefs: ", file_.string(),
                      " is not written in this run (it cannot be read, or another running game owns the data folder)");
        refusalLogged_ = true;
        return false;
    }
    std::string text;
    try {
        Json root = Json::object();
        for (const auto& [key, value] : values_) {
            if (const int* i = std::get_if<int>(&value)) {
                root[key] = *i;
            } else if (const float* f = std::get_if<float>(&value)) {
                root[key] = shortestDouble(*f);
            } else {
                root[key] = std::get<std::string>(value);
            }
        }
        // Text that is not UTF-8 is written with replacement characters rather than failing.
        text = root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    } catch (const std::exception& e) {
        Log::Warn("PlayerPrefs: cannot serialise preferences: ", e.what());
        return false;
    }
    if (!Files::replaceAtomic(file_, text)) {
        Log::Warn("PlayerPrefs: cannot save ", file_.string());
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace eng

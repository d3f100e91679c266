#include "engine/platform/LocalRemoteConfiguration.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/JsonRead.h"

namespace eng {

namespace {
double secondsSinceEpoch() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::string trimmed(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A scalar value as text (the caller refuses lists and records before they get here).
std::string textOf(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    if (v.is_number_unsigned()) return std::to_string(v.get<std::uint64_t>());
    if (v.is_number_integer()) return std::to_string(v.get<std::int64_t>());
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.2e18) return std::to_string(static_cast<long long>(d));
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.17g", d);
        return buf;
    }
    return {};
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Values

bool RemoteConfiguration::Value::asBool() const {
    std::string t = lower(trimmed(text_));
    return t == "true" || t == "1" || t == "yes" || t == "on";
}

int64_t RemoteConfiguration::Value::asLong() const {
    std::string t = trimmed(text_);
    if (t.empty()) return 0;
    int64_t v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec == std::errc() && end == t.data() + t.size()) return v;
    Log::Warn("remote configuration: '", text_, "' is not a whole number; reading 0");
    return 0;
}

double RemoteConfiguration::Value::asDouble() const {
    std::string t = trimmed(text_);
    if (t.empty()) return 0.0;
    std::istringstream in(t);
    double d = 0.0;
    in >> d;
    if (in.fail() || !in.eof() || !std::isfinite(d)) {
        Log::Warn("remote configuration: '", text_, "' is not a number; reading 0");
        return 0.0;
    }
    return d;
}

// ---------------------------------------------------------------------------------------------
// Stand-in

LocalRemoteConfiguration::LocalRemoteConfiguration(std::filesystem::path file) : file_(std::move(file)) {}

LocalRemoteConfiguration::~LocalRemoteConfiguration() {
    for (auto& f : fetches_)
        if (f.work.valid()) f.work.wait();
}

LocalRemoteConfiguration::FetchResult LocalRemoteConfiguration::readFile(const std::filesystem::path& file) {
    FetchResult r;
    std::error_code ec;
    if (file.empty() || !std::filesystem::exists(file, ec)) {
        // Nothing configured is the normal case of a local install: a fetch of no values.
        r.ok = true;
        r.missing = true;
        return r;
    }
    if (!std::filesystem::is_regular_file(file, ec)) {
        r.problem = file.string() + " is not a file";
        return r;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        r.problem = "cannot read " + file.string();
        return r;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    r = parseText(ss.str());
    if (!r.ok) r.problem = file.string() + ": " + r.problem;
    return r;
}

LocalRemoteConfiguration::FetchResult LocalRemoteConfiguration::parseText(std::string_view text) {
    FetchResult r;
    // Values are scalars under one object: nesting deeper than that and one more level (an
    // array or object given as a value, refused below) is not a configuration.
    if (!JsonRead::withinDepth(text, MaxDepth)) {
        r.problem = "nested deeper than " + std::to_string(MaxDepth) + " levels; not a configuration";
        return r;
    }
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        r.problem = "not a JSON object of values";
        return r;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const nlohmann::json& v = it.value();
        if (v.is_null()) continue;
        if (v.is_array() || v.is_object() || v.is_binary()) {
            r.refused.push_back(it.key());
            continue;
        }
        r.values[it.key()] = textOf(v);
    }
    r.ok = true;
    return r;
}

void LocalRemoteConfiguration::setDefaults(const std::map<std::string, std::string>& defaults) { defaults_ = defaults; }

void LocalRemoteConfiguration::fetch(double cacheAgeSeconds, std::function<void(bool)> done) {
    PendingFetch p;
    p.done = std::move(done);
    if (cacheAgeSeconds > 0.0 && info_.lastFetchStatus == FetchStatus::Success &&
        secondsSinceEpoch() - info_.fetchTime < cacheAgeSeconds) {
        FetchResult cached;
        cached.ok = true;
        cached.values = fetched_;
        p.ready = std::move(cached);
    } else {
        p.work = std::async(std::launch::async, &LocalRemoteConfiguration::readFile, file_);
    }
    info_.lastFetchStatus = FetchStatus::Pending;
    fetches_.push_back(std::move(p));
}

void LocalRemoteConfiguration::activate(std::function<void(bool)> done) { activations_.push_back(std::move(done)); }

RemoteConfiguration::Value LocalRemoteConfiguration::getValue(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return Value(it->second, ValueSource::Remote);
    if (auto it = defaults_.find(key); it != defaults_.end()) return Value(it->second, ValueSource::Default);
    return Value();
}

std::map<std::string, RemoteConfiguration::Value> LocalRemoteConfiguration::allValues() const {
    std::map<std::string, Value> out;
    for (const auto& [k, v] : defaults_) out[k] = Value(v, ValueSource::Default);
    for (const auto& [k, v] : active_) out[k] = Value(v, ValueSource::Remote);
    return out;
}

void LocalRemoteConfiguration::tick(Engine&) {
    // Activations asked for before this frame complete now; ones asked for by the callbacks
    // below wait for the next frame.
    std::vector<std::function<void(bool)>> acts = std::move(activations_);
    activations_.clear();
    for (auto& done : acts) {
        bool changed = fetchedNew_ && fetched_ != active_;
        if (fetchedNew_) active_ = fetched_;
        fetchedNew_ = false;
        if (done) done(changed);
    }

    std::vector<PendingFetch> finished;
    for (auto it = fetches_.begin(); it != fetches_.end();) {
        bool ready = it->ready.has_value() ||
                     (it->work.valid() && it->work.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
        if (ready) {
            finished.push_back(std::move(*it));
            it = fetches_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& f : finished) {
        FetchResult r = f.ready ? *f.ready : f.work.get();
        if (r.missing) Log::Info("remote configuration: no local configuration file; nothing to fetch");
        for (const std::string& key : r.refused)
            Log::Warn("remote configuration: the value of ", key, " is a list or a record, not a value; refused");
        if (r.ok) {
            fetched_ = std::move(r.values);
            fetchedNew_ = true;
            info_.lastFetchStatus = FetchStatus::Success;
            info_.fetchTime = secondsSinceEpoch();
        } else {
            Log::Warn("remote configuration: fetch failed: ", r.problem);
            info_.lastFetchStatus = FetchStatus::Failure;
        }
        if (f.done) f.done(true);
    }
}

}  // namespace eng

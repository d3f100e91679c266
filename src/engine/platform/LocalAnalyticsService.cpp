/*
 * Records analytics events as lines of JSON appended to one local file, and checks in the
 * background that the file's folder exists or can be made. A check runs on its own thread and
 * waits in checks_ until tick() passes its status to the callback. logEvent() writes at once and
 * does not consult a check's result.
 */
#include "engine/platform/LocalAnalyticsService.h"

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace eng {

const char* AnalyticsService::toString(DependencyStatus s) {
    switch (s) {
    case DependencyStatus::Available: return "available";
    case DependencyStatus::UnavailableDisabled: return "unavailable (disabled)";
    case DependencyStatus::UnavailableInvalid: return "unavailable (invalid)";
    case DependencyStatus::UnavailableMissing: return "unavailable (missing)";
    case DependencyStatus::UnavailableOther: return "unavailable";
    }
    return "unknown";
}

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path file) : file_(std::move(file)) {}

// Callbacks of checks still waiting here are never called, as only tick() calls them.
LocalAnalyticsService::~LocalAnalyticsService() {
    for (auto& c : checks_)
        if (c.work.valid()) c.work.wait();
}

void LocalAnalyticsService::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
    std::filesystem::path folder = file_.parent_path();
    PendingCheck c;
    c.done = std::move(done);
    // The async policy matters: a deferred task would never report ready to the poll in tick().
    // The folder is captured by value, so the task touches no member.
    c.work = std::async(std::launch::async, [folder] {
        std::error_code ec;
        // A bare file name such as "events.log" has no parent path and ends here.
        if (folder.empty()) return DependencyStatus::UnavailableInvalid;
        if (!std::filesystem::is_directory(folder, ec)) std::filesystem::create_directories(folder, ec);
        return std::filesystem::is_directory(folder, ec) ? DependencyStatus::Available : DependencyStatus::UnavailableMissing;
    });
    checks_.push_back(std::move(c));
}

void LocalAnalyticsService::logEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    if (name.empty()) {
        Log::Warn("analytics: an event without a name was dropped");
        return;
    }
    nlohmann::json line;
    line["time"] = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    line["event"] = name;
    // Starts as an object so that an event without parameters writes {} and not null.
    nlohmann::json params = nlohmann::json::object();
    for (const Parameter& p : parameters) {
        if (p.name.empty()) {
            Log::Warn("analytics: a parameter without a name was dropped from '", name, "'");
            continue;
        }
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, double>) {
                    if (!std::isfinite(v)) {
                        params[p.name] = nullptr;
                        return;
                    }
                }
                // A repeated parameter name overwrites the earlier value.
                params[p.name] = v;
            },
            p.value);
    }
    line["params"] = std::move(params);
    // Indent -1 keeps the record on one line, and line breaks inside strings are escaped, so the
    // added one alone ends it. Invalid UTF-8 is replaced; the default handler would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::lock_guard<std::mutex> lock(fileMutex_);
    // A line goes in whole or not at all (a full disk never leaves half a line).
    if (!Files::appendWhole(file_, text)) Log::Warn("analytics: cannot append to ", file_.string());
}

void LocalAnalyticsService::tick(Engine&) {
    // Finished checks leave checks_ before their callbacks run, because a callback may start
    // another check and so grow the vector.
    std::vector<PendingCheck> finished;
    for (auto it = checks_.begin(); it != checks_.end();) {
        if (it->work.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            finished.push_back(std::move(*it));
            it = checks_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& c : finished) {
        DependencyStatus s = c.work.get();
        if (c.done) c.done(s);
    }
}

}  // namespace eng

#pragma once
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/RemoteConfiguration.h"
#include "engine/platform/StandInService.h"

namespace eng {

// Remote configuration read from a JSON file (one object of key to value) on a worker thread.
// An absent file is a fetch of no values; an unreadable one makes the fetch fail; the results and activations are delivered
// on the main thread by tick(), never in the frame that asked.
class LocalRemoteConfiguration : public RemoteConfiguration, public StandInService {
public:
    explicit LocalRemoteConfiguration(std::filesystem::path file);
    ~LocalRemoteConfiguration() override;

    void setDefaults(const std::map<std::string, std::string>& defaults) override;
    void fetch(double cacheAgeSeconds, std::function<void(bool completed)> done) override;
    void activate(std::function<void(bool changed)> done) override;
    Info info() const override { return info_; }
    Value getValue(const std::string& key) const override;
    std::map<std::string, Value> allValues() const override;

    void tick(Engine& engine) override;
    const std::filesystem::path& file() const { return file_; }

    // The deepest nesting a configuration text may have: one object of values.
    static constexpr int MaxDepth = 2;

    struct FetchResult {
        bool ok = false;
        // No file: a fetch of no values (the normal case of a local install).
        bool missing = false;
        std::map<std::string, std::string> values;
        // Keys whose value was a list or a record: refused, never turned into text.
        std::vector<std::string> refused;
        std::string problem;  // why it failed, logged on the main thread
    };
    // Reads and parses the file (no logging; safe on any thread).
    static FetchResult readFile(const std::filesystem::path& file);
    // Parses a configuration text: one JSON object of scalar values.
    static FetchResult parseText(std::string_view text);

private:
    struct PendingFetch {
        std::future<FetchResult> work;
        std::optional<FetchResult> ready;  // answered from the cache
        std::function<void(bool)> done;
    };

    std::filesystem::path file_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool fetchedNew_ = false;
    Info info_;
    std::vector<PendingFetch> fetches_;
    std::vector<std::function<void(bool)>> activations_;
};

}  // namespace eng

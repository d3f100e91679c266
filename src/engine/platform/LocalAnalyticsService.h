#pragma once
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <vector>

#include "engine/platform/AnalyticsService.h"
#include "engine/platform/StandInService.h"

namespace eng {

// Analytics kept on this machine: every event is appended to a file as one JSON object a line
// ({"time": seconds since 1970, "event": name, "params": {...}}). The dependency check looks at
// the file's folder on a worker thread and answers Available when it can be written; its answer
// arrives on the main thread through tick(). logEvent may be called from any thread.
class LocalAnalyticsService : public AnalyticsService, public StandInService {
public:
    explicit LocalAnalyticsService(std::filesystem::path file);
    ~LocalAnalyticsService() override;

    void checkAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void logEvent(const std::string& name, const std::vector<Parameter>& parameters = {}) override;
    void tick(Engine& engine) override;

    const std::filesystem::path& file() const { return file_; }

private:
    struct PendingCheck {
        std::future<DependencyStatus> work;
        std::function<void(DependencyStatus)> done;
    };
    std::filesystem::path file_;
    std::mutex fileMutex_;
    std::vector<PendingCheck> checks_;
};

}  // namespace eng

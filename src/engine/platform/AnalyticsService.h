#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace eng {

// An analytics service, by role: a dependency check before first use and events with named
// parameters. A real SDK can replace the local stand-in behind this interface.
class AnalyticsService {
public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableOther };

    struct Parameter {
        std::string name;
        std::variant<int64_t, double, std::string> value;
        Parameter(std::string n, int v) : name(std::move(n)), value(static_cast<int64_t>(v)) {}
        Parameter(std::string n, int64_t v) : name(std::move(n)), value(v) {}
        Parameter(std::string n, double v) : name(std::move(n)), value(v) {}
        Parameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
        Parameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    };

    // The service's standard event for a player starting a session.
    static constexpr const char* kEventLogin = "login";

    virtual ~AnalyticsService() = default;
    // Checks (and where it can, fixes) what the service needs; `done` runs on the main thread on
    // a later frame.
    virtual void checkAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void logEvent(const std::string& name, const std::vector<Parameter>& parameters = {}) = 0;

    static const char* toString(DependencyStatus s);
};

}  // namespace eng

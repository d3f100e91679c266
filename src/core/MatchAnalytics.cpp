/*
 * Forwards one named event with a single number to the analytics service of the current engine, or
 * just logs it when no engine exists, so callers needn't check for one.
 */
#include "core/MatchAnalytics.h"

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/StandIns.h"

namespace core::MatchAnalytics {

void logEvent(const std::string& name, const std::string& parameter, long long value) {
    eng::Engine* engine = eng::Engine::currentOrNull();
    if (!engine) {
        eng::Log::Info("analytics: ", name, " ", parameter, "=", value, " (no engine)");
        return;
    }
    // The value is converted to int64_t, the integer type chosen for the service's parameter.
    eng::platform::analytics(*engine).logEvent(name, {eng::AnalyticsService::Parameter(parameter, static_cast<int64_t>(value))});
}

}  // namespace core::MatchAnalytics

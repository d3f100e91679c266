#pragma once
#include <string>

namespace core::MatchAnalytics {

// Logs an event with one whole-number parameter through the engine's analytics service.
void logEvent(const std::string& name, const std::string& parameter, long long value);

}  // namespace core::MatchAnalytics

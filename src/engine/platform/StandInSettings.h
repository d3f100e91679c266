#pragma once
// Names and timings of the local stand-ins for the advertising, analytics and remote
// configuration services.
#include <string_view>

namespace eng::StandInSettings {

// Analytics events, one JSON object a line, appended in the data folder.
inline constexpr std::string_view AnalyticsFileName = "analytics_events.jsonl";
// Remote configuration values: one JSON object of key to value in the data folder. When the
// file is absent the fetch fails.
inline constexpr std::string_view RemoteConfigFileName = "remote_config.json";

// How long the stand-in takes to "load" an interstitial advert (real seconds).
inline constexpr float AdvertLoadSeconds = 0.5f;
// The placeholder advert's canvas is drawn above every other canvas.
inline constexpr int AdvertCanvasSortingOrder = 30000;
inline constexpr std::string_view AdvertPlaceholderText = "Advertisement";
inline constexpr std::string_view AdvertCloseText = "Close";

}  // namespace eng::StandInSettings

#pragma once

namespace eng {

class AdvertProvider;
class AnalyticsService;
class Engine;
class RemoteConfiguration;

namespace platform {

// Installs the local stand-ins of the advertising, analytics and remote-configuration services
// as the engine's services (files in the engine's data folder, see StandInSettings). Safe to
// call twice. A real SDK replaces one by setting its own service of the interface type.
void installStandIns(Engine& engine);

// The engine's services; the stand-ins are installed on first use when none is set.
AdvertProvider& adverts(Engine& engine);
AnalyticsService& analytics(Engine& engine);
RemoteConfiguration& remoteConfiguration(Engine& engine);

}  // namespace platform
}  // namespace eng

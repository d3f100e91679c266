#pragma once

namespace eng {
class AssetRegistry;
}

namespace content {

// Registers every synthesised sound under its address (SoundAddresses); a clip is rendered
// the first time it is loaded.
void registerSounds(eng::AssetRegistry& assets);

}  // namespace content

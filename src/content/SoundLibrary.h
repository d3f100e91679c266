#pragma once

namespace eng {
class AssetRegistry;
}

namespace content {

// Registers every synthesised sound under its address (SoundAddresses); a clip loads at once
// with its length known from its recipe, and its samples are rendered the first time a back end
// that makes sound plays it.
void registerSounds(eng::AssetRegistry& assets);

}  // namespace content

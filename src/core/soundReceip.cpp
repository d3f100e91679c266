/*
 * Turns a list of shared clips into a single clip to play, chosen by a random index.
 */
#include "core/soundReceip.h"

#include "engine/object/Random.h"

namespace core {

std::shared_ptr<const eng::AudioClip> soundReceip::pick() const {
    if (sounds.empty()) return nullptr;
    // The list size is passed as the upper bound, so Range must leave that bound out: three clips
    // allow only the indices 0 to 2.
    return sounds[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(sounds.size())))];
}

}  // namespace core

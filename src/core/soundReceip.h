#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace core {

// A list of clips, loaded by address; callers pick one (as a rule at random) and hand it to
// SoundManager.playSound. It has no behaviour of its own.
struct soundReceip {
    std::vector<std::shared_ptr<const eng::AudioClip>> sounds;

    // A uniform pick with the game's random source; null when the list is empty.
    std::shared_ptr<const eng::AudioClip> pick() const;
};

}  // namespace core

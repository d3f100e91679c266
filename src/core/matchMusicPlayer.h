#pragma once
#include <memory>

#include "core/musicManager.h"

namespace eng {
class AudioClip;
}

namespace core {

// The match music until the menus' music player exists: it loads the clip at musicReference,
// and starts it looping at the set-up's music volume once the map has loaded.
class matchMusicPlayer : public musicManager {
public:
    bool started = false;

    void Update() override;

protected:
    void LoadMusic() override;

private:
    std::shared_ptr<const eng::AudioClip> clip_;
};

}  // namespace core

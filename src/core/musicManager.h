#pragma once
#include <string>

#include "core/ContractTypes.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace core {

// The match's music player: it stands in the match scene, survives reloads of that scene and
// exists once; the match manager mutes its source on pause and destroys its object on the way
// back to the menu. Loading and fading the music belong to the player that derives from it.
class musicManager : public eng::Component {
public:
    static eng::Ref<musicManager> Instance;

    // The audio source that plays the music (scene data).
    eng::Ref<eng::AudioSource> musicSource;
    // Address of the music clip.
    std::string musicReference;

    void Awake() override;

protected:
    // Starts loading the clip; the first instance calls it at creation.
    virtual void LoadMusic() {}
};

}  // namespace core

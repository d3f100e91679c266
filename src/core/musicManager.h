#pragma once
#include <string>

#include "core/ContractTypes.h"
#include "engine/assets/AssetResult.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class AudioClip;
}

namespace core {

// The match's music player: it stands in the match scene, survives reloads of that scene (a
// replay keeps the music going) and exists once; the copy a reloaded scene brings removes
// itself. It loads its clip by address and starts it once the map is in place, fading it in to
// the set-up's music volume. The match manager mutes its source on pause and destroys its
// object on the way back to the menu, so the next match loads and fades in again.
//
// The component starts disabled: it is enabled only while it waits for the map with the clip in
// its source (enabled from the start, it would start the music once without a clip and again
// when the clip came).
class musicManager : public eng::Component {
public:
    static constexpr float FadeTime = 1.f;

    static eng::Ref<musicManager> Instance;

    // The audio source that plays the music (scene data: looping and the like).
    eng::Ref<eng::AudioSource> musicSource;
    // Address of the music clip.
    std::string musicReference;

    void Awake() override;
    // While enabled: starts the music in the step in which the map is in place.
    void FixedUpdate() override;

    // Starts loading the clip; its completion runs onMusicLoaded (never once this player is gone).
    void LoadMusic();
    // Puts the clip into the source and starts it, or waits for the map. A failed load is logged
    // and the match stays silent.
    void onMusicLoaded(const eng::AssetResult<eng::AudioClip>& result);
    // Plays from silence, fading to the music volume, and ends the wait.
    void startMusic();

private:
    static bool mapInPlace();
};

}  // namespace core

#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class AudioSource;
}

namespace core {

class cam;

// The match's throttled effect player: at most one effect per re-arm interval. The first
// request of an interval picks the clip; requests until the next physics step add a fifth of
// their volume each; the effect plays quieter as the camera zooms out.
class SoundManager : public eng::Component {
public:
    static eng::Ref<SoundManager> Instance;

    // Orthographic size up to which effects play at full volume.
    static constexpr float FullVolumeZoom = 6.5f;

    float timeRecup = 0.3f;
    eng::Ref<eng::AudioSource> sfxSource;
    // Not used here.
    eng::Ref<eng::AudioSource> musicSource;
    // The clip to play at the next physics step.
    std::shared_ptr<const eng::AudioClip> clip;
    // Whether a new request may start a playback cycle.
    bool readySound = true;
    // The match camera, whose zoom sets the volume; found at creation (or at the first effect
    // when the camera comes later).
    eng::Ref<core::cam> cam;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    void playSound(std::shared_ptr<const eng::AudioClip> sound, float volume);
    // The match's shared effects source: null without a sound manager or without its source.
    static eng::AudioSource* effects();
    // Plays `clip` once on that source at `volume`, unthrottled (nothing without a clip or the
    // source).
    static void playOnce(const std::shared_ptr<const eng::AudioClip>& clip, float volume = 1.f);
    // Re-arms the player (the target of the re-arm timer).
    void soundReady() { readySound = true; }

    float pendingVolume() const { return pending_; }
    // The volume factor of the camera's zoom: clamp(6.5 / size, 0, 1); 1 without a camera.
    float zoomFactor();

private:
    float pending_ = 0.f;
};

}  // namespace core

/*
 * Ties a sound back end to an engine: install picks the mixer or the silent null back end, and the
 * module stops the voices when it is destroyed.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

AudioModule::AudioModule(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine), backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()) {}

AudioModule::~AudioModule() { backend_->stopAll(); }

void AudioModule::onRender() { backend_->update(engine_.clock().unscaledDeltaTime); }

namespace audio {

AudioModule& install(Engine& engine, bool headless) {
    // A second call returns the module already installed, so its headless argument then changes
    // nothing.
    if (AudioModule* existing = engine.module<AudioModule>()) return *existing;
    std::unique_ptr<AudioBackend> backend;
    if (!headless) {
        auto mixer = std::make_unique<MixerAudioBackend>();
        // A mixer that did not open is destroyed at the end of this block, which leaves backend
        // empty for the null one below.
        if (mixer->ok()) backend = std::move(mixer);
        else Log::Warn("audio: no sound device; the game runs silent");
    }
    if (!backend) backend = std::make_unique<NullAudioBackend>();
    return *engine.addModule(std::make_unique<AudioModule>(engine, std::move(backend)));
}

}  // namespace audio

}  // namespace eng

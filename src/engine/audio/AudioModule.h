#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/object/EngineModule.h"

namespace eng {

class Engine;

// Owns the sound back end and lets it forget finished voices once a frame (in the render phase,
// with the real time of the frame).
class AudioModule final : public EngineModule {
public:
    AudioModule(Engine& engine, std::unique_ptr<AudioBackend> backend);
    ~AudioModule() override;

    AudioBackend& backend() { return *backend_; }
    template <class B> B* backendAs() { return dynamic_cast<B*>(backend_.get()); }
    void onRender() override;

private:
    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
};

namespace audio {
// Installs sound: SDL_mixer, or the null back end when headless or when no audio device opens.
AudioModule& install(Engine& engine, bool headless);
}  // namespace audio

}  // namespace eng

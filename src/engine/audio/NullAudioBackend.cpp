#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

namespace eng {

VoiceId NullAudioBackend::play(const PlayRequest& request) {
    if (!request.clip || request.clip->empty()) return 0;
    const VoiceId id = next_++;
    Voice v;
    v.request = request;
    v.request.volume = std::clamp(request.volume, 0.f, 1.f);
    voices_[id] = v;
    history_.push_back({id, request.clip->name(), v.request.volume, request.pitch, request.loop});
    return id;
}

void NullAudioBackend::stop(VoiceId voice) {
    if (voices_.erase(voice)) ++stops_;
}

void NullAudioBackend::stopAll() {
    stops_ += static_cast<int>(voices_.size());
    voices_.clear();
}

void NullAudioBackend::setVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.request.volume = std::clamp(volume, 0.f, 1.f);
}

bool NullAudioBackend::isPlaying(VoiceId voice) const { return voices_.count(voice) != 0; }

void NullAudioBackend::update(float dt) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        v.elapsed += static_cast<double>(dt) * std::max(v.request.pitch, 0.01f);
        if (!v.request.loop && v.elapsed >= v.request.clip->length()) it = voices_.erase(it);
        else ++it;
    }
}

std::vector<NullAudioBackend::Sounding> NullAudioBackend::sounding() const {
    std::vector<Sounding> out;
    for (const auto& [id, v] : voices_) out.push_back({id, v.request.clip->name(), v.request.volume, v.request.loop});
    return out;
}

float NullAudioBackend::volumeOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.f : it->second.request.volume;
}

}  // namespace eng

/*
 * Simulates playback without a device. Each play adds a voice and a history record, update moves
 * the voices forward in time and removes those that have run out, and the queries read what is
 * left. New ids are appended in rising order and removals keep that order, which the binary search
 * in find depends on.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

namespace eng {

NullAudioBackend::Voice* NullAudioBackend::find(VoiceId id) {
    // Finds the first id not below the one sought; the check after it turns a stopped or unknown
    // id into null.
    auto it = std::lower_bound(voices_.begin(), voices_.end(), id, [](const Voice& v, VoiceId k) { return v.id < k; });
    return it != voices_.end() && it->id == id ? &*it : nullptr;
}

const NullAudioBackend::Voice* NullAudioBackend::find(VoiceId id) const { return const_cast<NullAudioBackend*>(this)->find(id); }

NullAudioBackend::NullAudioBackend() {
    history_.reserve(kHistoryLimit);
    voices_.reserve(kVoicesReserved);
}

VoiceId NullAudioBackend::play(const PlayRequest& request) {
    if (!request.clip || request.clip->empty()) return 0;
    const VoiceId id = next_++;
    Voice v;
    v.id = id;
    v.request = request;
    v.request.volume = std::clamp(request.volume, 0.f, 1.f);
    voices_.push_back(v);
    // At the limit the oldest record makes room, so play 257 pushes out play 1 and the vector
    // never outgrows its reserve.
    if (history_.size() >= kHistoryLimit) history_.erase(history_.begin());
    history_.push_back({id, request.clip->name(), request.clip, v.request.volume, request.pitch, request.loop});
    return id;
}

void NullAudioBackend::stop(VoiceId voice) {
    if (Voice* v = find(voice)) {
        voices_.erase(voices_.begin() + (v - voices_.data()));
        // Only a voice still listed counts as a stop; one that has already ended does not.
        ++stops_;
    }
}

void NullAudioBackend::stopAll() {
    stops_ += static_cast<int>(voices_.size());
    voices_.clear();
}

void NullAudioBackend::setVolume(VoiceId voice, float volume) {
    if (Voice* v = find(voice)) v->request.volume = std::clamp(volume, 0.f, 1.f);
}

bool NullAudioBackend::isPlaying(VoiceId voice) const { return find(voice) != nullptr; }

void NullAudioBackend::update(float dt) {
    // Time runs at the voice's pitch: a 2 second clip at pitch 2 ends after 1 second. The floor of
    // 0.01 keeps a zero or negative pitch from holding a voice forever.
    for (Voice& v : voices_) v.elapsed += static_cast<double>(dt) * std::max(v.request.pitch, 0.01f);
    std::erase_if(voices_, [](const Voice& v) { return !v.request.loop && v.elapsed >= v.request.clip->length(); });
}

std::vector<NullAudioBackend::Sounding> NullAudioBackend::sounding() const {
    std::vector<Sounding> out;
    for (const Voice& v : voices_) out.push_back({v.id, v.request.clip->name(), v.request.volume, v.request.loop});
    return out;
}

float NullAudioBackend::volumeOf(VoiceId voice) const {
    const Voice* v = find(voice);
    return v ? v->request.volume : 0.f;
}

}  // namespace eng

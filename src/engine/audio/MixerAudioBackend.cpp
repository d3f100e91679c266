/*
 * Plays clips on SDL_mixer channels. A play request is turned into device-format samples by
 * chunkFor and convert, put on a free or freed channel, and recorded under a new voice id. Two
 * tables must agree: voices_ maps an id to its channel, and channelVoice_ maps a channel back to
 * its id, with 0 for none. Converted chunks are shared between the cache and the voices, so one
 * lives until both have let go of it. Regular update calls clear out ended voices and the copies
 * of clips that are gone.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioSettings.h"
#include "engine/core/Log.h"

namespace eng {

// Mix_FreeChunk releases only the mixer's small record here, because Mix_QuickLoad_RAW does not
// hand over the samples. This body runs before pcm is destroyed, so the record never outlives the
// samples it points to.
MixerAudioBackend::Chunk::~Chunk() {
    if (chunk) Mix_FreeChunk(chunk);
}

MixerAudioBackend::MixerAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn("audio: SDL audio did not start: ", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(AudioSettings::kMixerFrequency, AUDIO_S16SYS, AudioSettings::kMixerOutputChannels,
                      AudioSettings::kMixerChunkSize) != 0) {
        Log::Warn("audio: the mixer could not open the audio device: ", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // The device may open with other values than those requested, so convert works from what the
    // mixer reports.
    Mix_QuerySpec(&freq, &format, &channels);
    frequency_ = freq;
    channels_ = channels;
    format_ = format;
    const int voices = Mix_AllocateChannels(AudioSettings::kMixerVoices);
    channelVoice_.assign(static_cast<size_t>(std::max(voices, 0)), 0);
    ok_ = true;
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!ok_) return;
    // The order matters: channels halt first, then the voices and cache free their chunks while
    // the mixer is still open, and only then does the device close.
    Mix_HaltChannel(-1);
    voices_.clear();
    cache_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<MixerAudioBackend::Chunk> MixerAudioBackend::convert(const AudioClip& clip, float pitch) const {
    // Resample (linear) to the device rate at this pitch, spread to the device's channels, as float.
    const double step = static_cast<double>(clip.frequency()) * pitch / frequency_;
    const size_t inFrames = clip.frames();
    // A clip of 44100 frames at 44100 Hz, played at pitch 2 on a 44100 Hz device, has step 2 and
    // gives 22050 frames. A clip shorter than one step gives none, and play then returns 0.
    const auto outFrames = static_cast<size_t>(std::floor(static_cast<double>(inFrames) / step));
    if (outFrames == 0) return nullptr;
    const int inCh = clip.channels();
    const std::vector<float>& in = clip.samples();
    std::vector<float> out(outFrames * static_cast<size_t>(channels_));
    for (size_t f = 0; f < outFrames; ++f) {
        const double pos = static_cast<double>(f) * step;
        const auto i0 = static_cast<size_t>(pos);
        // The last input frame has no successor, so it is blended with itself. With 3 frames and
        // step 0.5, output frame 5 sits at 2.5 and reads frame 2 twice.
        const size_t i1 = std::min(i0 + 1, inFrames - 1);
        const auto t = static_cast<float>(pos - static_cast<double>(i0));
        for (int c = 0; c < channels_; ++c) {
            // A mono clip feeds its one channel to every output channel; clip channels beyond the
            // device's count are dropped.
            const int src = std::min(c, inCh - 1);
            const float a = in[i0 * static_cast<size_t>(inCh) + static_cast<size_t>(src)];
            const float b = in[i1 * static_cast<size_t>(inCh) + static_cast<size_t>(src)];
            out[f * static_cast<size_t>(channels_) + static_cast<size_t>(c)] = a + (b - a) * t;
        }
    }

    auto chunk = std::make_shared<Chunk>();
    const size_t bytes = out.size() * sizeof(float);
    SDL_AudioCVT cvt;
    const int need = SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(channels_), frequency_, format_,
                                       static_cast<Uint8>(channels_), frequency_);
    if (need < 0) {
        Log::Warn("audio: cannot convert clip '", clip.name(), "' to the device format: ", SDL_GetError());
        return nullptr;
    }
    // SDL converts in place and may need more room on the way than the input takes, so the buffer
    // is sized by len_mult.
    chunk->pcm.resize(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(chunk->pcm.data(), out.data(), bytes);
    size_t finalBytes = bytes;
    // A result of 0 means the float samples already match the device format and are used as
    // copied.
    if (need > 0) {
        cvt.buf = chunk->pcm.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) {
            Log::Warn("audio: converting clip '", clip.name(), "' failed: ", SDL_GetError());
            return nullptr;
        }
        finalBytes = static_cast<size_t>(cvt.len_cvt);
    }
    // The final size is set before the mixer is given the pointer; resizing pcm after that could
    // move the samples away from under it.
    chunk->pcm.resize(finalBytes);
    chunk->chunk = Mix_QuickLoad_RAW(chunk->pcm.data(), static_cast<Uint32>(finalBytes));
    if (!chunk->chunk) {
        Log::Warn("audio: the mixer refused clip '", clip.name(), "': ", Mix_GetError());
        return nullptr;
    }
    return chunk;
}

std::shared_ptr<MixerAudioBackend::Chunk> MixerAudioBackend::chunkFor(const std::shared_ptr<const AudioClip>& clip,
                                                                      float pitch) {
    // Pitch is rounded to a whole number of steps: 1.004 becomes key 100 and is converted at 1.00,
    // while 1.006 becomes 101.
    const int pitchKey = static_cast<int>(std::lround(pitch / AudioSettings::kPitchStep));
    const auto key = std::make_pair(clip.get(), pitchKey);
    auto it = cache_.find(key);
    // The key is a bare address, which a new clip can reuse after an old one dies. Locking the
    // weak pointer shows whether the entry really belongs to this clip.
    if (it != cache_.end() && it->second.clip.lock() == clip) return it->second.chunk;
    auto chunk = convert(*clip, static_cast<float>(pitchKey) * AudioSettings::kPitchStep);
    // A failed conversion is not cached, so the next play tries it again.
    if (chunk) cache_[key] = CacheEntry{clip, chunk};
    return chunk;
}

VoiceId MixerAudioBackend::play(const PlayRequest& request) {
    if (!ok_ || !request.clip || request.clip->empty()) return 0;
    // The lower bound keeps the rounded pitch key at 10 or more, so convert never divides by a
    // zero step.
    const float pitch = std::clamp(request.pitch, 0.1f, 4.f);
    auto chunk = chunkFor(request.clip, pitch);
    if (!chunk) return 0;
    const int mixerVolume = static_cast<int>(std::lround(std::clamp(request.volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    // Channel -1 asks for any free channel; a loop count of -1 repeats without end and 0 plays
    // once.
    int channel = Mix_PlayChannel(-1, chunk->chunk, request.loop ? -1 : 0);
    if (channel < 0) {
        const int freed = freeQuieterChannel(mixerVolume);
        if (freed >= 0) channel = Mix_PlayChannel(freed, chunk->chunk, request.loop ? -1 : 0);
    }
    if (channel < 0) {
        Log::Debug("audio: no free channel for '", request.clip->name(), "'");
        return 0;
    }
    // A channel keeps the volume of its previous sound, so it is set for each new one.
    Mix_Volume(channel, mixerVolume);
    if (static_cast<size_t>(channel) >= channelVoice_.size()) channelVoice_.resize(static_cast<size_t>(channel) + 1, 0);
    // The channel was free, so whatever voice it held before has ended.
    if (VoiceId old = channelVoice_[static_cast<size_t>(channel)]) voices_.erase(old);
    const VoiceId id = next_++;
    // The voice shares the chunk, so dropping the cache entry cannot free samples that are still
    // playing.
    voices_[id] = Voice{channel, chunk, request.loop};
    channelVoice_[static_cast<size_t>(channel)] = id;
    return id;
}

int MixerAudioBackend::freeQuieterChannel(int mixerVolume) {
    auto quietest = voices_.end();
    // Starting from the new sound's own volume means only a strictly quieter voice qualifies. For
    // a new sound at 64 against voices at 64, 40 and 20, the one at 20 gives way; against 64 alone
    // the result is -1.
    int quietestVolume = mixerVolume;
    for (auto it = voices_.begin(); it != voices_.end(); ++it) {
        if (it->second.loop) continue;
        const int v = Mix_Volume(it->second.channel, -1);
        if (v < quietestVolume) {
            quietestVolume = v;
            quietest = it;
        }
    }
    if (quietest == voices_.end()) return -1;
    // The channel is copied out first because stop erases the entry that the iterator points to.
    const int channel = quietest->second.channel;
    stop(quietest->first);
    return channel;
}

void MixerAudioBackend::stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Mix_HaltChannel(it->second.channel);
    channelVoice_[static_cast<size_t>(it->second.channel)] = 0;
    voices_.erase(it);
}

void MixerAudioBackend::stopAll() {
    if (!ok_) return;
    Mix_HaltChannel(-1);
    voices_.clear();
    std::fill(channelVoice_.begin(), channelVoice_.end(), 0);
}

void MixerAudioBackend::setVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Mix_Volume(it->second.channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

bool MixerAudioBackend::isPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    const int ch = it->second.channel;
    // A busy channel is not enough: it must also be playing this voice's own chunk.
    return Mix_Playing(ch) != 0 && Mix_GetChunk(ch) == it->second.chunk->chunk;
}

void MixerAudioBackend::update(float) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (Mix_Playing(it->second.channel) == 0) {
            channelVoice_[static_cast<size_t>(it->second.channel)] = 0;
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    // Entries go once their clip is gone, though a voice still sounding keeps its chunk until it
    // ends.
    std::erase_if(cache_, [](const auto& kv) { return kv.second.clip.expired(); });
}

}  // namespace eng

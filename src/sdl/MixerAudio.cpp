// MixerAudio.cpp: SDL_mixer channels, format conversion and the voices' channels.
#include "sdl/MixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sdl {

namespace {

constexpr int kFrequency = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kVoiceChannels = 8;     // channels 0..7: never picked for a one-shot
constexpr int kOneShotChannels = 24;

// Volumes outside 0 to 1 are clamped; with SDL_mixer's maximum of 128, 0.5 becomes 64.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open(Logger log) {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log(engine::LogLevel::Error, std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        log(engine::LogLevel::Error, std::string("no sound: ") + Mix_GetError());
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may open with another rate or channel count than asked for, so the clips are
    // converted to what it reports here.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kVoiceChannels + kOneShotChannels);
    // Reserved channels are skipped when Mix_PlayChannel is left to pick one by -1, which keeps 0
    // to 7 for voices.
    Mix_ReserveChannels(kVoiceChannels);
    return std::unique_ptr<MixerAudio>(new MixerAudio(std::move(log), frequency, format, channels));
}

MixerAudio::MixerAudio(Logger log, int frequency, Uint16 format, int channels)
    : log_(std::move(log)), frequency_(frequency), format_(format), channels_(channels) {}

MixerAudio::~MixerAudio() {
    // Channels are halted first because they read the chunks. Each chunk only points into its pcm,
    // which the map frees after this body has run.
    Mix_HaltChannel(-1);
    for (auto& [clip, converted] : chunks_) Mix_FreeChunk(converted.chunk);
    Mix_CloseAudio();
}

// Finds or makes the clip's chunk. An empty clip returns before anything is stored, so it is tried
// afresh once it has samples; from then on the stored result stands, even if null.
Mix_Chunk* MixerAudio::chunk(const engine::AudioClip& clip) {
    if (clip.samples.empty()) return nullptr;  // not composed yet, or silent: nothing to play
    if (auto it = chunks_.find(&clip); it != chunks_.end()) return it->second.chunk;
    Converted converted;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, format_, static_cast<Uint8>(channels_), frequency_) >= 0) {
        std::size_t bytes = clip.samples.size() * sizeof(std::int16_t);
        // SDL converts in place, and the data may grow on the way, so the buffer holds len_mult
        // times the input: 1000 samples are 2000 bytes, and a len_mult of 4 makes 8000.
        converted.pcm.resize(bytes * std::max(cvt.len_mult, 1));
        std::memcpy(converted.pcm.data(), clip.samples.data(), bytes);
        cvt.buf = converted.pcm.data();
        cvt.len = static_cast<int>(bytes);
        if (!cvt.needed || SDL_ConvertAudio(&cvt) == 0) {
            converted.pcm.resize(cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : bytes);
            // The chunk keeps this address without copying. Shrinking the vector above does not
            // move its data, nor does moving the vector into the map below.
            converted.chunk = Mix_QuickLoad_RAW(converted.pcm.data(), static_cast<Uint32>(converted.pcm.size()));
        }
    }
    if (!converted.chunk) log_(engine::LogLevel::Error, "cannot play the sound '" + clip.name + "': " + SDL_GetError());
    // A failure is kept too, so that it is logged once and not retried every play.
    return chunks_.emplace(&clip, std::move(converted)).first->second.chunk;
}

void MixerAudio::playOneShot(const engine::AudioClip& clip, float volume) {
    Mix_Chunk* c = chunk(clip);
    if (!c) return;
    // Every one-shot channel busy: this effect is dropped rather than cutting one that is sounding.
    int channel = Mix_PlayChannel(-1, c, 0);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

int MixerAudio::channelOf(int voice) const {
    auto it = voiceChannels_.find(voice);
    return it == voiceChannels_.end() ? -1 : it->second;
}

// A voice's channel is its own while it sounds or is paused; one that has finished is free again.
int MixerAudio::freeVoiceChannel() const {
    for (int ch = 0; ch < kVoiceChannels; ++ch) {
        // Mix_Playing counts a paused channel as playing, so a paused voice keeps its place.
        bool held = std::any_of(voiceChannels_.begin(), voiceChannels_.end(), [&](const auto& vc) {
            return vc.second == ch && Mix_Playing(ch);
        });
        if (!held) return ch;
    }
    return -1;
}

void MixerAudio::play(int voice, const engine::AudioClip& clip, bool loop, float volume) {
    if (clip.samples.empty()) {
        // This must come before the entry is written, since stop erases the voice from waiting_ as
        // well.
        stop(voice);
        waiting_[voice] = {&clip, loop, volume};
        return;
    }
    waiting_.erase(voice);
    Mix_Chunk* c = chunk(clip);
    if (!c) return;
    // A voice that has a channel starts over on it, replacing its own sound.
    int channel = channelOf(voice);
    if (channel < 0) channel = freeVoiceChannel();
    if (channel < 0) {
        log_(engine::LogLevel::Warning, "no channel left for the sound '" + clip.name + "'");
        return;
    }
    // A finished voice may still be mapped here; left in, its later stop or pause would act on the
    // new sound.
    std::erase_if(voiceChannels_, [&](const auto& vc) { return vc.second == channel && vc.first != voice; });
    voiceChannels_[voice] = channel;
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, c, loop ? -1 : 0);
}

void MixerAudio::pause(int voice) {
    // A waiting voice has no channel, so the pause is kept in its entry and update passes it over
    // until resume.
    if (auto it = waiting_.find(voice); it != waiting_.end()) it->second.paused = true;
    if (int ch = channelOf(voice); ch >= 0) Mix_Pause(ch);
}

void MixerAudio::resume(int voice) {
    if (auto it = waiting_.find(voice); it != waiting_.end()) it->second.paused = false;
    if (int ch = channelOf(voice); ch >= 0) Mix_Resume(ch);
}

void MixerAudio::stop(int voice) {
    if (int ch = channelOf(voice); ch >= 0) Mix_HaltChannel(ch);
    voiceChannels_.erase(voice);
    waiting_.erase(voice);
}

bool MixerAudio::isPlaying(int voice) const {
    // A waiting voice plays as soon as it can: asked again, it would only wait again.
    if (auto it = waiting_.find(voice); it != waiting_.end()) return !it->second.paused;
    int ch = channelOf(voice);
    return ch >= 0 && Mix_Playing(ch) && !Mix_Paused(ch);
}

void MixerAudio::update() {
    // Voices are gathered first because play erases from waiting_, which would invalidate the
    // loop's iterator.
    std::vector<int> ready;
    for (const auto& [voice, w] : waiting_)
        if (!w.paused && !w.clip->samples.empty()) ready.push_back(voice);
    for (int voice : ready) {
        const Waiting w = waiting_.at(voice);
        play(voice, *w.clip, w.loop, w.volume);
    }
}

}  // namespace sdl

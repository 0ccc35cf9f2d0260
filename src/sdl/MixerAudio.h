// MixerAudio.h: the sound device through SDL_mixer: one-shots on whatever channel is free, and each sound
// player's voice on a channel kept apart from the one-shots while it sounds, so that a burst of effects
// never cuts the music.
//
// Clips are converted to the device's format once and kept by the clip's address (clips live as long as
// the process). A clip may still be silent when it is asked for (composed after the first frame): a
// one-shot of it is dropped, and a voice asked to play it waits and starts in the first frame after it is
// composed.
#pragma once

#include <SDL_mixer.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AudioOutput.h"
#include "engine/Platform.h"

namespace sdl {

class MixerAudio : public engine::AudioOutput {
public:
    using Logger = std::function<void(engine::LogLevel, const std::string&)>;

    // Opens the audio device; null (with the reason logged) when there is none to be had.
    static std::unique_ptr<MixerAudio> Open(Logger log);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void playOneShot(const engine::AudioClip& clip, float volume) override;
    int openVoice() override { return nextVoice_++; }
    void play(int voice, const engine::AudioClip& clip, bool loop, float volume) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void stop(int voice) override;
    bool isPlaying(int voice) const override;
    void update() override;

private:
    struct Waiting {
        const engine::AudioClip* clip;
        bool loop;
        float volume;
        bool paused = false;
    };
    struct Converted {
        std::vector<Uint8> pcm;  // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };

    MixerAudio(Logger log, int frequency, Uint16 format, int channels);
    Mix_Chunk* chunk(const engine::AudioClip& clip);
    int channelOf(int voice) const;   // -1 when the voice holds none
    int freeVoiceChannel() const;

    Logger log_;
    int frequency_;
    Uint16 format_;
    int channels_;
    int nextVoice_ = 1;
    std::unordered_map<const engine::AudioClip*, Converted> chunks_;
    std::map<int, int> voiceChannels_;  // voice -> reserved channel, while the voice sounds or is paused
    std::map<int, Waiting> waiting_;    // voices asked to play a clip not composed yet
};

}  // namespace sdl

// LateAudio.h: the page's sound device, opened after the first frame. Making a browser's audio context is
// one of the slowest steps of a page's start (and its sound cannot start before the player's first touch
// anyway), so until open() the voices only keep their state, as a silent device's do; open() makes the
// mixer and starts on it every voice that is playing or paused then. One-shots before it are not heard.
#pragma once

#include <map>
#include <memory>

#include "engine/AudioOutput.h"
#include "sdl/MixerAudio.h"

namespace web {

class LateAudio : public engine::AudioOutput {
public:
    explicit LateAudio(sdl::MixerAudio::Logger log) : log_(std::move(log)) {}

    // Opens the device (once; without one the page stays silent, the reason logged).
    void open();

    void playOneShot(const engine::AudioClip& clip, float volume) override;
    int openVoice() override;
    void play(int voice, const engine::AudioClip& clip, bool loop, float volume) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void stop(int voice) override;
    bool isPlaying(int voice) const override;
    void update() override;

private:
    // A voice's last order before the device opened.
    struct Voice {
        const engine::AudioClip* clip = nullptr;  // null: stopped, or never played
        bool loop = false;
        float volume = 1;
        bool paused = false;
    };

    int mixed(int voice);  // the mixer's voice for the game's

    sdl::MixerAudio::Logger log_;
    bool opened_ = false;
    std::unique_ptr<sdl::MixerAudio> mixer_;  // null until open(), and after it when there was no device
    std::map<int, Voice> voices_;             // the game's voice to its state until open()
    std::map<int, int> mixerVoices_;          // the game's voice to the mixer's, from open()
    int nextVoice_ = 1;
};

}  // namespace web

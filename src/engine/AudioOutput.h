// AudioOutput.h: what the host's sound device offers: fire-and-forget one-shots and voices that can loop.
#pragma once

#include <map>

#include "engine/AudioClip.h"

namespace engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void playOneShot(const AudioClip& clip, float volume) = 0;
    virtual int openVoice() = 0;  // a channel of its own for one sound player
    virtual void play(int voice, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void pause(int voice) = 0;
    virtual void resume(int voice) = 0;
    virtual void stop(int voice) = 0;
    virtual bool isPlaying(int voice) const = 0;  // playing and not paused
    // Once a frame, before the behaviours update.
    virtual void update() {}
};

// No device: keeps the voices' state so that players behave, and plays nothing.
class SilentAudio : public AudioOutput {
public:
    void playOneShot(const AudioClip&, float) override {}
    int openVoice() override { voices_[next_] = {}; return next_++; }
    void play(int voice, const AudioClip& clip, bool loop, float) override { voices_[voice] = {true, false}; }
    void pause(int voice) override { voices_[voice].paused = true; }
    void resume(int voice) override { voices_[voice].paused = false; }
    void stop(int voice) override { voices_[voice] = {}; }
    bool isPlaying(int voice) const override {
        auto it = voices_.find(voice);
        return it != voices_.end() && it->second.started && !it->second.paused;
    }

private:
    struct Voice { bool started = false; bool paused = false; };
    std::map<int, Voice> voices_;
    int next_ = 1;
};

}  // namespace engine

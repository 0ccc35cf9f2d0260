// AudioSource.h: a sound player on a node: one-shots over each other, or one clip that may loop.
#pragma once

#include "engine/AudioClip.h"
#include "engine/Behaviour.h"

namespace engine {

class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    bool loop = false;
    float volume = 1.0f;

    ~AudioSource() override;  // a looping voice must not outlive its player

    void playOneShot(const AudioClip& clip, float volume = 1.0f);  // recorded in World::playedClips
    void play();      // (re)starts `clip`
    void pause();
    void unPause();
    void stop();
    bool isPlaying() const;

private:
    int voice();
    int voice_ = 0;
};

}  // namespace engine

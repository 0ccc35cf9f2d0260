// AudioSource.cpp: a player opens its own voice on first use and records what it plays for the driver.
#include "engine/AudioSource.h"

#include "engine/World.h"

namespace engine {

AudioSource::~AudioSource() {
    if (voice_) world().audio().stop(voice_);
}

int AudioSource::voice() {
    if (!voice_) voice_ = world().audio().openVoice();
    return voice_;
}

void AudioSource::playOneShot(const AudioClip& oneShot, float volumeScale) {
    world().audio().playOneShot(oneShot, volume * volumeScale);
    world().playedClips().push_back(oneShot.name);
}

void AudioSource::play() {
    if (!clip) return;
    world().audio().play(voice(), *clip, loop, volume);
    world().playedClips().push_back(clip->name);
}

void AudioSource::pause() {
    if (voice_) world().audio().pause(voice_);
}

void AudioSource::unPause() {
    if (voice_) world().audio().resume(voice_);
}

void AudioSource::stop() {
    if (voice_) world().audio().stop(voice_);
}

bool AudioSource::isPlaying() const { return voice_ && world().audio().isPlaying(voice_); }

}  // namespace engine

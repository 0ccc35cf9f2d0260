// LateAudio.cpp: the voices' state before the device opens, and their hand-over to the mixer.
#include "web/LateAudio.h"

namespace web {

void LateAudio::open() {
    if (opened_) return;
    // Set before the attempt: the page's loop calls this in every step after the first frame, and
    // a failed opening must not be tried each time.
    opened_ = true;
    mixer_ = sdl::MixerAudio::Open(log_);
    if (!mixer_) return;
    for (const auto& [voice, state] : voices_) {
        int mixed = mixer_->openVoice();
        mixerVoices_[voice] = mixed;
        if (!state.clip) continue;
        mixer_->play(mixed, *state.clip, state.loop, state.volume);
        // A paused voice is played first so that the mixer holds its clip for a later resume.
        if (state.paused) mixer_->pause(mixed);
    }
    voices_.clear();
}

int LateAudio::mixed(int voice) {
    // The 0 only holds the place: a voice number not seen before gets its mixer voice on first
    // use.
    auto [it, fresh] = mixerVoices_.try_emplace(voice, 0);
    if (fresh) it->second = mixer_->openVoice();
    return it->second;
}

void LateAudio::playOneShot(const engine::AudioClip& clip, float volume) {
    if (mixer_) mixer_->playOneShot(clip, volume);
}

int LateAudio::openVoice() {
    // The game's numbers are counted here, apart from the mixer's, so one handed out before open()
    // stays valid after it.
    int voice = nextVoice_++;
    if (mixer_) mixerVoices_[voice] = mixer_->openVoice();
    else voices_[voice] = {};
    return voice;
}

void LateAudio::play(int voice, const engine::AudioClip& clip, bool loop, float volume) {
    // Without a mixer only the clip's address is kept, so the clip must outlive that entry.
    if (mixer_) mixer_->play(mixed(voice), clip, loop, volume);
    else voices_[voice] = {&clip, loop, volume, false};
}

void LateAudio::pause(int voice) {
    if (mixer_) mixer_->pause(mixed(voice));
    else voices_[voice].paused = true;
}

void LateAudio::resume(int voice) {
    if (mixer_) mixer_->resume(mixed(voice));
    else voices_[voice].paused = false;
}

void LateAudio::stop(int voice) {
    if (mixer_) mixer_->stop(mixed(voice));
    else voices_[voice] = {};
}

bool LateAudio::isPlaying(int voice) const {
    if (mixer_) {
        auto mixed = mixerVoices_.find(voice);
        return mixed != mixerVoices_.end() && mixer_->isPlaying(mixed->second);
    }
    auto it = voices_.find(voice);
    // With no device nothing runs out: even an unlooped clip counts as playing until paused or
    // stopped.
    return it != voices_.end() && it->second.clip && !it->second.paused;
}

void LateAudio::update() {
    if (mixer_) mixer_->update();
}

}  // namespace web

// BackgroundMusic.cpp: starting, pausing and resuming the music track with the music switch.
#include "game/settings/BackgroundMusic.h"

#include "game/settings/AudioManager.h"

namespace game {

namespace {
constexpr float kStartDelay = 1.0f;
}

void BackgroundMusic::awake() {
    if (!RegisterInstance()) return;
    CurrentAudioSource = node().get<engine::AudioSource>();
    if (!CurrentAudioSource) CurrentAudioSource = &node().add<engine::AudioSource>();
}

void BackgroundMusic::start() { invoke("StartBGMusic", kStartDelay, [this] { StartBGMusic(); }); }

void BackgroundMusic::onEnable() {
    AudioManager::Instance(world()).OnMusicStatusChangedEvent.subscribe(
        this, [this](bool isMusicEnabled) { OnMusicStatusChangedEvent(isMusicEnabled); });
}

void BackgroundMusic::onDisable() {
    // Find, not Instance: while the scene is torn down no new AudioManager must be made.
    if (AudioManager* audio = AudioManager::Find(world())) audio->OnMusicStatusChangedEvent.unsubscribe(this);
}

void BackgroundMusic::StartBGMusic() {
    if (!CurrentAudioSource || !BGMusicMain || CurrentAudioSource->isPlaying()) return;
    if (!AudioManager::Instance(world()).isMusicEnabled) return;
    CurrentAudioSource->clip = BGMusicMain;
    CurrentAudioSource->loop = true;
    CurrentAudioSource->play();
    started_ = true;
}

void BackgroundMusic::PauseBGMusic() {
    if (CurrentAudioSource && CurrentAudioSource->isPlaying()) CurrentAudioSource->pause();
}

void BackgroundMusic::ResumeBGMusic() {
    if (!CurrentAudioSource || CurrentAudioSource->isPlaying()) return;
    // Music that was off at start-up was never given the track: resuming alone would stay silent.
    if (started_)
        CurrentAudioSource->unPause();
    else
        StartBGMusic();
}

void BackgroundMusic::OnMusicStatusChangedEvent(bool isMusicEnabled) {
    if (isMusicEnabled)
        ResumeBGMusic();
    else
        PauseBGMusic();
}

}  // namespace game

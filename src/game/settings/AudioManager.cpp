// AudioManager.cpp: the three player switches and every one-shot sound and vibration of the game.
#include "game/settings/AudioManager.h"

#include "engine/World.h"
#include "game/StoredValues.h"

namespace game {

namespace {

// Holds the three switches in memory and in the store, and lets a sound or vibration through only
// while its switch is on. onEnable reads the switches back and announces those that are off. A
// toggle flips the field, stores it and only then raises the event, so that a listener finds the
// new state in both places. The named sounds all go through PlaySound, which makes the check for
// them.
void Toggle(engine::World& world, bool& state, StoredFlag flag, engine::Event<bool>& changed) {
    state = !state;
    StoreFlag(world.prefs(), flag, state);
    changed.raise(state);
}

}  // namespace

void AudioManager::awake() {
    // A manager that does not register gets no audio source here.
    if (!RegisterInstance()) return;
    audioSource = node().get<engine::AudioSource>();
    if (!audioSource) audioSource = &node().add<engine::AudioSource>();
}

void AudioManager::onEnable() { initAudioStatus(); }

void AudioManager::initAudioStatus() {
    // All three fields are read before the first event goes out, so a listener to one switch can
    // rely on the others.
    isSoundEnabled = ReadFlag(world().prefs(), StoredFlag::Sound);
    isMusicEnabled = ReadFlag(world().prefs(), StoredFlag::Music);
    isVibesEnabled = ReadFlag(world().prefs(), StoredFlag::Vibes);
    // Only a switch that is off is announced: listeners start from "on".
    if (!isSoundEnabled) OnSoundStatusChangedEvent.raise(false);
    if (!isMusicEnabled) OnMusicStatusChangedEvent.raise(false);
    if (!isVibesEnabled) OnVibesStatusChangedEvent.raise(false);
}

void AudioManager::ToggleSoundStatus() {
    Toggle(world(), isSoundEnabled, StoredFlag::Sound, OnSoundStatusChangedEvent);
}
void AudioManager::ToggleMusicStatus() {
    Toggle(world(), isMusicEnabled, StoredFlag::Music, OnMusicStatusChangedEvent);
}
void AudioManager::ToggleVibesStatus() {
    Toggle(world(), isVibesEnabled, StoredFlag::Vibes, OnVibesStatusChangedEvent);
}

void AudioManager::PlayButtonClickSound() { PlaySound(clickSound); }

void AudioManager::PlaySound(const engine::AudioClip* clip) {
    // A clip that was not set, or a missing source, is passed over in silence.
    if (isSoundEnabled && clip && audioSource) audioSource->playOneShot(*clip);
}

void AudioManager::PlayGameOverSound() { PlaySound(gameOverSound); }
void AudioManager::PlayGainCoinSound() { PlaySound(gainCoinSound); }
void AudioManager::PlayTutorialCompleteSound() { PlaySound(tutorialCompleteSound); }
void AudioManager::PlayLevelUpSound() { PlaySound(levelUpSound); }

void AudioManager::PlayVibes() {
    if (isVibesEnabled) world().platform().vibrate();
}

void AudioManager::PlayLightVibes() {
    if (isVibesEnabled) world().platform().vibrateLightly();
}

}  // namespace game

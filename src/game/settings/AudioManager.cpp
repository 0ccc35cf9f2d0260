// AudioManager.cpp: the three player switches and every one-shot sound and vibration of the game.
#include "game/settings/AudioManager.h"

#include "engine/World.h"
#include "game/StoredValues.h"

namespace game {

namespace {

constexpr const char* kSoundKey = "isSoundEnabled";
constexpr const char* kMusicKey = "isMusicEnabled";
constexpr const char* kVibesKey = "isVibesEnabled";

// The store holds whether a switch is off (despite the key names), so that an absent key means on.
bool ReadSwitch(engine::World& world, const char* key) { return StoredFlag(world.prefs(), key) == 0; }

void Toggle(engine::World& world, bool& state, const char* key, engine::Event<bool>& changed) {
    bool wasOn = state;
    state = !wasOn;
    // The state before the toggle is exactly whether the switch is now off.
    world.prefs().setInt(key, wasOn ? 1 : 0);
    changed.raise(state);
}

}  // namespace

void AudioManager::awake() {
    if (!RegisterInstance()) return;
    audioSource = node().get<engine::AudioSource>();
    if (!audioSource) audioSource = &node().add<engine::AudioSource>();
}

void AudioManager::onEnable() { initAudioStatus(); }

void AudioManager::initAudioStatus() {
    isSoundEnabled = ReadSwitch(world(), kSoundKey);
    isMusicEnabled = ReadSwitch(world(), kMusicKey);
    isVibesEnabled = ReadSwitch(world(), kVibesKey);
    // Only a switch that is off is announced: listeners start from "on".
    if (!isSoundEnabled) OnSoundStatusChangedEvent.raise(false);
    if (!isMusicEnabled) OnMusicStatusChangedEvent.raise(false);
    if (!isVibesEnabled) OnVibesStatusChangedEvent.raise(false);
}

void AudioManager::ToggleSoundStatus() { Toggle(world(), isSoundEnabled, kSoundKey, OnSoundStatusChangedEvent); }
void AudioManager::ToggleMusicStatus() { Toggle(world(), isMusicEnabled, kMusicKey, OnMusicStatusChangedEvent); }
void AudioManager::ToggleVibesStatus() { Toggle(world(), isVibesEnabled, kVibesKey, OnVibesStatusChangedEvent); }

void AudioManager::PlayButtonClickSound() { PlaySound(clickSound); }

void AudioManager::PlaySound(const engine::AudioClip* clip) {
    if (isSoundEnabled && clip && audioSource) audioSource->playOneShot(*clip);
}

void AudioManager::PlayGameOverSound() { PlaySound(gameOverSound); }
void AudioManager::PlayGainCoinSound() { PlaySound(gainCoinSound); }
void AudioManager::PlayTutorialCompleteSound() { PlaySound(tutorialCompleteSound); }
void AudioManager::PlayLevelUpSound() { PlaySound(levelUpSound); }

void AudioManager::PlayVibes() {
    if (isVibesEnabled) world().platform().vibrate();
}

}  // namespace game

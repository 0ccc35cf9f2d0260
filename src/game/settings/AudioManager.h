// AudioManager.h: the sound, music and vibration switches (stored inverted: 1 = off), their events, and
// the one-shot sounds and vibration every other component asks for. Nothing plays while its switch is off.
#pragma once

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Event.h"
#include "game/frame/Singleton.h"

namespace game {

class AudioManager : public Singleton<AudioManager> {
public:
    bool isSoundEnabled = true;
    bool isMusicEnabled = true;
    bool isVibesEnabled = true;
    engine::AudioSource* audioSource = nullptr;  // found or added at awake
    const engine::AudioClip* clickSound = nullptr;
    const engine::AudioClip* gameOverSound = nullptr;
    const engine::AudioClip* gainCoinSound = nullptr;
    const engine::AudioClip* tutorialCompleteSound = nullptr;
    const engine::AudioClip* levelUpSound = nullptr;

    // Process-wide events with the switch's new state.
    engine::Event<bool> OnSoundStatusChangedEvent;
    engine::Event<bool> OnMusicStatusChangedEvent;
    engine::Event<bool> OnVibesStatusChangedEvent;

    void awake() override;
    void onEnable() override;  // initAudioStatus()

    void initAudioStatus();
    void ToggleSoundStatus();
    void ToggleMusicStatus();
    void ToggleVibesStatus();

    void PlayButtonClickSound();
    void PlaySound(const engine::AudioClip* clip);
    void PlayGameOverSound();
    void PlayGainCoinSound();
    void PlayTutorialCompleteSound();
    void PlayLevelUpSound();
    void PlayVibes();
    // The light tick of a block set down, following the vibration switch like PlayVibes.
    void PlayLightVibes();
};

}  // namespace game

// BackgroundMusic.h: the looping music track, which follows the music switch.
#pragma once

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "game/frame/Singleton.h"

namespace game {

class BackgroundMusic : public Singleton<BackgroundMusic> {
public:
    const engine::AudioClip* BGMusicMain = nullptr;
    engine::AudioSource* CurrentAudioSource = nullptr;  // found or added at awake

    void awake() override;
    void start() override;  // the music starts 1 s later
    void onEnable() override;
    void onDisable() override;

    void StartBGMusic();
    void PauseBGMusic();
    void ResumeBGMusic();
    void OnMusicStatusChangedEvent(bool isMusicEnabled);

private:
    bool started_ = false;  // the track was given to the player at least once
};

}  // namespace game

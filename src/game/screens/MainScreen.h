// MainScreen.h: the main menu: the first screen of every run, the first-run tutorial, the CLASSIC level
// and best score, and the ways into a game.
#pragma once

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/EventSystem.h"
#include "engine/Text.h"
#include "game/GameTypes.h"

namespace game {

class MainScreen : public engine::Behaviour {
public:
    engine::Text* txtLevel = nullptr;
    engine::Text* txtBestScore = nullptr;
    engine::EventSystem* eventSystem = nullptr;
    float dragThresholdCM = 0.5f;
    static constexpr float inchToCm = 2.54f;
    bool isTutorial = false;
    engine::Animator* titleAnimator = nullptr;  // the title's "Intro", played each time the menu shows

    void onEnable() override;  // the menu shown: the title's intro, the figures
    void start() override;     // once per run: drag threshold, then the first run or the check-in

    void SetDragThreshold();
    void OnPlayButtonPressed();
    void OnTutorialButtonPressed();
    void OnRankButtonPressed();
    engine::Task ActiveGamePlayDelay(float delayTime);
    engine::Task TutorialDelay(float delayTime);

private:
    engine::Task StartGameBehindFade(GameMode mode, float delayTime);
};

}  // namespace game

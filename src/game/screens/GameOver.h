// GameOver.h: the game-over screen ("GameOver"): the final score against the mode's best, the new-best
// celebration, and the ways on: home, the same game again, or a video for coins.
#pragma once

#include <string>

#include "engine/AudioClip.h"
#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace game {

class GameOver : public engine::Behaviour {
public:
    engine::Node* gameOverObj = nullptr;  // the regular panel
    engine::Node* newBestObj = nullptr;   // the new-best panel
    engine::Image* imgCrown = nullptr;
    engine::Text* txtBestScore = nullptr;
    engine::Image* imgBestScore = nullptr;
    engine::Text* txtLevel = nullptr;
    engine::Text* txtCurrentScore = nullptr;
    engine::Text* txtCurrentBestScore = nullptr;
    const engine::AudioClip* newBestClip = nullptr;
    std::string shareLink;               // layout data: what the share button sends
    engine::Node* shareNote = nullptr;   // "copied to the clipboard"

    void onEnable() override;  // runs ShowGameOver afresh at every opening

    engine::Task ShowGameOver();
    void SelectMenu(bool isGameOver);
    void OnHomeButtonPressed();
    void OnReplayButtonPressed();
    // The general rewarded video, for coins.
    void OnAdsButtonPressed();
    void OnShareButtonPressed();

    engine::Task ActiveHomeDelay(float delayTime);
    engine::Task ReplayGame(float delayTime);
};

}  // namespace game

// ScoreManager.h: the score of the game in progress, the stored best score of the mode, the level and
// experience in the mode, the count-up of the score display and the two score pop-ups.
#pragma once

#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/frame/Singleton.h"

namespace game {

class ScoreManager : public Singleton<ScoreManager> {
public:
    engine::Text* txtCurrentLevel = nullptr;
    engine::Text* txtNextLevel = nullptr;
    engine::Image* imgExp = nullptr;
    engine::Text* txtExp = nullptr;
    engine::Text* txtScore = nullptr;
    engine::Node* scoreAnimator = nullptr;
    engine::Text* txtAnimatedText = nullptr;
    engine::Text* txtBestScore = nullptr;
    engine::Text* scoreTxt = nullptr;
    engine::Node* scoreActionObj = nullptr;
    std::vector<engine::Node*> scoreActionImgs;
    engine::Text* scoreActionTxt = nullptr;
    engine::Node* scoreActionCoin = nullptr;
    const engine::AudioClip* scoreClip = nullptr;
    const engine::AudioClip* scoreClip2 = nullptr;
    int Level = 1;
    int exp = 0;
    int Score = 0;
    int bestScore = 0;

    // The last score pop-up of this game, as the driver reports it.
    struct PopupRecord {
        bool shown = false;
        std::string form;  // "centre" or "position"
        int index = -1;    // scoreIndex of a centre pop-up
        std::string text;  // "+21"
        engine::Vec2 position;  // world position of a position pop-up
    };
    PopupRecord lastPopup;

    void awake() override;

    void AddScore(int scoreToAdd, bool doAnimate, int scoreIndex, bool isAddExp);
    void AddScore(int scoreToAdd, engine::Vec2 pos, bool doAnimate, bool isAddExp);
    void AddExp(int gainExp);
    void SetScore(int score);
    engine::Task SetScore(int prevScore, int currentScore);
    void UpdateLevelText();
    int GetLevel() const { return Level; }
    int GetScore() const { return Score; }
};

}  // namespace game

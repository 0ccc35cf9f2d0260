// ScoreManager.h: the score, level and experience of the game in progress as its moves leave them (a
// level gained pays its coins, is stored for the mode and announced), the stored best score of the
// mode, the count-up of the score display and the two score pop-ups.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Event.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/core/Turn.h"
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
    // As shown: the game's, from its last move; the level is the mode's stored one until the game begins.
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
    // The experience has left a level: the new level, once it is stored and shown. The head-up display
    // of this screen listens, for its level-up window and difficulty mark.
    engine::Event<int> OnLevelGained;

    // Reads the level and best score of the current mode and shows them.
    void awake() override;

    // The score, level and experience of `state` after a move that did `events`: the score counts up to
    // its new value; a level gained pays its coins, is stored and announced.
    void ShowTurn(const GameState& state, const TurnEvents& events);
    // The same at once, without count-up or announcement (a game set up or undone); a count-up still
    // running is dropped.
    void Show(const GameState& state);
    // The centre pop-up of `points`, whose picture is scoreActionImgs[scoreIndex] (-1: none).
    void ShowCentrePopup(int points, int scoreIndex);
    // The pop-up of `points` over the world position `pos`.
    void ShowPositionPopup(int points, engine::Vec2 pos);
    // The timed count-up of the score display from prevScore to currentScore.
    engine::Task SetScore(int prevScore, int currentScore);
    void UpdateLevelText();
    int GetLevel() const { return Level; }
    int GetScore() const { return Score; }

private:
    void ShowExp();
    void ShowScore(int value);
    std::string LevelKey() const;

    // Bumped by the immediate SetScore, so that an older count-up stops writing over it.
    unsigned scoreGeneration_ = 0;
    // Where the centre pop-up rises from, as the layout placed it; read at its first showing.
    std::optional<engine::Vec2> centrePopupHome_;
};

}  // namespace game

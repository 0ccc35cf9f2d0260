// GameProgressManager.h: the saved game of the mode in force: written after every drop, when the
// application goes to the background and when the player goes home from the pause screen, read when the
// next game of the mode is laid out, deleted once restored, when a game ends and when the player leaves
// it from the head-up display. It lives on the game-play screen, so nothing is saved
// while the menus are shown.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/GameTypes.h"
#include "game/core/Turn.h"
#include "game/frame/Singleton.h"
#include "game/save/SavedGameDocument.h"

namespace game {

class GameProgressManager : public Singleton<GameProgressManager> {
public:
    // The game's rules, set by the layout: a stored game is resumed only if its tray fits their slots
    // and its shapes are in their catalogue.
    TurnRules rules;
    // The game on screen, handed over by the layout from the game's flow: the whole game, and its
    // drops so far, which update follows every frame and so reads on their own. Nothing is saved
    // without them.
    std::function<GameState()> gameState;
    std::function<int()> moveCount;
    // The deal of the game as the day's game keeps it; set on a day's screen alone.
    std::function<SavedDeal(const GameState&)> dailyDeal;

    // The preference key of a mode's saved game.
    static std::string Key(GameMode mode);

    // Writes the game on screen under the current mode's key; nothing in the tutorial.
    void SaveGame();
    // The current mode's saved game, or none: none stored, the tutorial, or a document that cannot be
    // resumed (logged once; the board set-up deletes it).
    std::shared_ptr<PreviousSessionData> GetPreviousSessionData();
    void ClearProgress();

    void onApplicationPause(bool paused) override;
    // Keeps the game after every drop: a killed process (a phone's browser swept away, a crash) never
    // goes to the background first, so that alone would lose every drop since the last pause.
    void update() override;

private:
    // The moves the saved copy holds; none before the first frame, which takes the game's moves as it
    // starts (a resumed game's copy is deleted once restored, and written again at its next drop).
    std::optional<int> savedMoves_;
};

}  // namespace game

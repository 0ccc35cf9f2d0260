// GameProgressManager.h: the saved game of the mode in force: written when the application goes to the
// background or the player goes home from the pause screen, read when the next game of the mode is laid
// out, deleted once restored and when a game ends. It lives on the game-play screen, so nothing is saved
// while the menus are shown.
#pragma once

#include <memory>
#include <string>

#include "game/GameTypes.h"
#include "game/frame/Singleton.h"
#include "game/save/SavedGameDocument.h"

namespace game {

class GameProgressManager : public Singleton<GameProgressManager> {
public:
    // The preference key of a mode's saved game.
    static std::string Key(GameMode mode);

    // Writes the game on screen under the current mode's key; nothing in the tutorial.
    void SaveGame();
    // The current mode's saved game, or none: none stored, the tutorial, or a document that cannot be
    // resumed (logged once; the board set-up deletes it).
    std::shared_ptr<PreviousSessionData> GetPreviousSessionData();
    void ClearProgress();

    void onApplicationPause(bool paused) override;
};

}  // namespace game

// SelectMode.h: the mode-selection pop-up: one button per mode, shown as the mode list says.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Node.h"
#include "game/GameTypes.h"

namespace game {

class SelectMode : public engine::Behaviour {
public:
    engine::Node* mainContent = nullptr;  // holds "btn-classic" ... "btn-challenge", "btn-daily-puzzle"

    void awake() override;  // SetUpModeSelection()

    void SetUpModeSelection();
    void OnClassicButtonPressed() { StartMode(GameMode::CLASSIC); }
    void OnTimedButtonPressed() { StartMode(GameMode::TIMED); }
    void OnBlastButtonPressed() { StartMode(GameMode::BLAST); }
    void OnAdvanceButtonPressed() { StartMode(GameMode::ADVANCE); }
    void OnChallengeButtonPressed() { StartMode(GameMode::CHALLENGE); }
    // The day's puzzle: the game everybody plays today.
    void OnDailyPuzzleButtonPressed() { StartMode(GameMode::DAILY); }
    void OnCloseButtonPressed();

    // The button of a mode in mainContent ("btn-classic"), or null for TUTORIAL.
    static const char* ButtonName(GameMode mode);

private:
    void StartMode(GameMode mode);
};

}  // namespace game

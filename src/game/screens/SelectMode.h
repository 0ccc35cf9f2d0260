// SelectMode.h: the mode-selection pop-up: one card per mode, shown as the mode list says, each a button
// that starts its mode and shows the mode's best score and level.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/GameTypes.h"

namespace game {

class SelectMode : public engine::Behaviour {
public:
    engine::Node* mainContent = nullptr;  // holds "btn-classic" ... "btn-challenge"
    // The figures a mode's card shows, as stored for that mode.
    struct ModeFigures {
        GameMode mode;
        engine::Text* txtBestScore = nullptr;
        engine::Text* txtLevel = nullptr;
    };
    std::vector<ModeFigures> modeFigures;

    void awake() override;     // SetUpModeSelection()
    void onEnable() override;  // the cards' figures as they stand now

    void SetUpModeSelection();
    void OnClassicButtonPressed() { StartMode(GameMode::CLASSIC); }
    void OnTimedButtonPressed() { StartMode(GameMode::TIMED); }
    void OnBlastButtonPressed() { StartMode(GameMode::BLAST); }
    void OnAdvanceButtonPressed() { StartMode(GameMode::ADVANCE); }
    void OnChallengeButtonPressed() { StartMode(GameMode::CHALLENGE); }
    void OnCloseButtonPressed();

    // The button of a mode in mainContent ("btn-classic"), or null for TUTORIAL.
    static const char* ButtonName(GameMode mode);

private:
    void StartMode(GameMode mode);
};

}  // namespace game

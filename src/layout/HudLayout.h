// HudLayout.h: the head-up display part of the "GamePlay" template: the score panel with ScoreManager,
// the buttons, alert box, best-score celebration and difficulty marks with GamePlayUI.
#pragma once

#include "engine/Node.h"

namespace layout {

// Adds ScoreManager and GamePlayUI (in that order) to the game-play screen root and builds their nodes;
// called by the template after the board and the tray, so the overlays draw above them.
void BuildHud(engine::Node& gamePlayScreen);

}  // namespace layout

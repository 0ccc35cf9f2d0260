// HelpClassic.h: the classic help overlay of the game-play screen: the board dimmed and a hand that keeps
// showing the move from the tray's first slot onto the board, until the player taps the overlay away.
#pragma once

#include "engine/Behaviour.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Math.h"

namespace game {

class HelpClassic : public engine::Behaviour {
public:
    engine::Image* handImage = nullptr;
    engine::Vec2 firstPosition{0, 0};   // on the canvas: by the first slot's shape
    engine::Vec2 secondPosition{0, 0};  // on the canvas: the board's centre
    engine::CanvasGroup* group = nullptr;  // the overlay's opacity, faded in once the hand is placed

    // Each time the overlay shows: transparent, with the help a second later.
    void onEnable() override;
    // Closed: the hand goes with it and stops.
    void onDisable() override;

    void StartHelp();
    void AnimateInLoop();
    // Closes the overlay (its tap-anywhere button).
    void OnCloseButtonPressed();
};

}  // namespace game

// BombPulse.h: a bomb about to go off pulses red: the cell under every bomb with three moves or fewer
// on its counter glows red and back, and the bomb with it, while the game runs with nothing over it. It
// reads the cells' bombs as they are shown; the bombs' rules are the turn's.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "game/board/Block.h"

namespace game {

class BombPulse : public engine::Behaviour {
public:
    static constexpr int WARNING_MOVES = 3;  // a counter at this or below pulses

    engine::Color warningColor{0.92f, 0.22f, 0.20f, 1.0f};  // the cell at the height of a pulse
    float pulseTime = 0.4f;                               // white to red, and as long back

    // Follows the board at each frame that runs: starts, changes or stops the pulse.
    void update() override;
    // Ends the pulse with the game-play screen.
    void onDisable() override;

private:
    // Whether the game is on top, running: a pulse under a pop-up would keep the window awake for nothing.
    bool GameRuns() const;
    void Tint(float amount);
    void Stop();
    // The bombs pulsing now, with their cells' own shade (the theme's) to go back to. The cells live with
    // the board, as this does.
    struct Pulsing {
        Block* cell;
        engine::Color shade;
        bool operator==(const Block* other) const { return cell == other; }
    };
    std::vector<Pulsing> pulsing_;
};

}  // namespace game

// FingerResampler.h: one finger's position at each frame. A browser hands a page its touch moves unevenly
// among the animation frames (two in one, none in the next), and a frame without a move would show the held
// shape standing still under a moving finger. So, as a phone's own input pipeline resamples touch to its
// display, a frame that received no move gets the position the finger's last moves lead to: at most one frame
// ahead of the newest real move, and never farther than that move's own step. Only a finger in motion is
// carried on: a move that came after a pause (a jump, or a finger that stood still) is not. Once no move has
// come for a few frames the finger has stopped: the position goes back to the last real one and stays there,
// so nothing is left past where the finger stopped and nothing more is given to draw.
#pragma once

#include <optional>

#include "engine/Math.h"

namespace sdl {

class FingerResampler {
public:
    // A frame at 60 a second: how far ahead of the newest real move a prediction may reach.
    static constexpr double kMostAheadMs = 1000.0 / 60.0;
    // No move for this long: the finger is taken as still.
    static constexpr double kStillAfterMs = 3 * kMostAheadMs;
    // The longest step between two moves that still reads as one motion (a browser may hold moves back for a
    // frame).
    static constexpr double kLongestStepMs = 2 * kMostAheadMs;

    // The finger touched, or moved, at `ms` (the moves of one burst may share a time).
    void down(double ms, engine::Vec2 at);
    void moved(double ms, engine::Vec2 at);

    // At a frame beginning at `ms`: the position to give the game when it differs from the last one given.
    // Nothing in a frame that received a real move (that move is the frame's position).
    std::optional<engine::Vec2> frame(double ms);

    // Whether the last position given was predicted rather than the finger's own.
    bool predicted() const { return given_ != last_.at; }

private:
    struct Sample {
        double ms = 0;
        engine::Vec2 at;
    };
    Sample last_;
    std::optional<Sample> before_;  // the newest move of an earlier time than last_'s: the step the velocity is read from
    engine::Vec2 given_;
    bool fresh_ = true;  // a real move came since the last frame
};

}  // namespace sdl

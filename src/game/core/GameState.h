// GameState.h: a game as one plain value: the board with its bombs, the tray's shapes with their
// colour classes, the draw pool, score, level and experience, moves, the countdown, the rescues taken
// and the one on offer, and the random sources. Copyable and comparable, so a turn is a function from
// one value to the next and undo keeps the value from before a drop. What each cell and shape shows
// is drawn from this value; no picture is kept in it.
#pragma once

#include <optional>
#include <vector>

#include "game/GameTypes.h"
#include "game/core/BoardState.h"
#include "game/core/LevelTable.h"
#include "game/core/RandomStreams.h"

namespace game {

// One tray slot: the catalogue ID of its shape (-1 for an empty slot) and the colour class of each
// block, in block order.
struct ContainerState {
    int ShapeID = -1;
    std::vector<BlockType> ShapeBlockTypes;

    bool empty() const { return ShapeID < 0; }
    bool operator==(const ContainerState&) const = default;
};

struct GameState {
    GameMode mode = GameMode::CLASSIC;
    BoardState boardState;
    std::vector<ContainerState> containerState;  // every slot, left to right
    std::vector<int> containerPoolState;         // the pool, in draw order
    bool poolBuilt = false;                      // the pool does not exist until first built
    int traysDealt = 0;                          // whole trays dealt so far, the one in play included
    int score = 0;
    LevelProgress progress;  // the level and the experience toward leaving it
    int MoveCount = 0;
    float timeRemaining = 0;  // seconds left on the countdown, single precision as it ticks
    bool timerRunning = false;
    int TotalRescueDone = 0;      // paid rescues taken
    int TotalFreeRescueDone = 0;  // video rescues taken
    // The ending the rescue offer is up for: until it is answered, no other ending is decided.
    std::optional<GameOverReason> rescueOffer;
    bool over = false;
    RandomStreams random{0};

    bool operator==(const GameState&) const = default;
};

}  // namespace game

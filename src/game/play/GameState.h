// GameState.h: the undo snapshot taken at each drop: the board as the rules core's value with the picture
// each cell showed, the tray's shapes with their colour classes, the draw pool and the score.
#pragma once

#include <optional>
#include <vector>

#include "engine/Picture.h"
#include "game/GameTypes.h"
#include "game/play/BoardState.h"

namespace game {

// One tray shape: its catalogue ID and the colour class of each block, in block order.
struct ContainerState {
    int ShapeID = -1;
    std::vector<BlockType> ShapeBlockTypes;
};

struct GameState {
    std::optional<BoardState> boardState;                 // none until the first snapshot
    std::vector<const engine::Picture*> blockImageSprites;  // what each cell showed, in board order
    std::vector<ContainerState> containerState;           // the slots holding a shape, left to right
    std::vector<int> containerPoolState;                  // the pool, in draw order
    int score = 0;
};

}  // namespace game

// TrayExchange.cpp: the tray's side of undo (its snapshot and rebuilding it) and the paid tray exchange,
// whose fresh tray always holds the exchange shape.
#include <algorithm>

#include "engine/World.h"
#include "game/Const.h"
#include "game/board/ShapeInfo.h"
#include "game/frame/GameRandom.h"
#include "game/play/GamePlay.h"
#include "game/core/GameState.h"
#include "game/tray/BlockShapeSpawner.h"

namespace game {

void BlockShapeSpawner::SetCurrentState(GameState& state) const {
    state.containerState.clear();
    for (const engine::Node* slot : ShapeContainers) {
        ContainerState& saved = state.containerState.emplace_back();
        const ShapeInfo* shape = ShapeInSlot(*slot);
        if (!shape) continue;
        saved.ShapeID = shape->ShapeID;
        for (const ShapeBlock& block : shape->ShapeBlocks) saved.ShapeBlockTypes.push_back(block.blockType);
    }
    state.containerPoolState = shapeBlockProbabilityPool;
    state.poolBuilt = poolBuilt;
}

void BlockShapeSpawner::Undo(const GameState& state) {
    std::vector<ShapeInfo*> shapes;
    for (std::size_t i = 0; i < ShapeContainers.size(); ++i) {
        engine::Node& slot = *ShapeContainers[i];
        if (ShapeInfo* old = ShapeInSlot(slot)) DiscardShape(*old);
        if (i >= state.containerState.size() || state.containerState[i].empty()) continue;
        const ContainerState& saved = state.containerState[i];
        if (ShapeInfo* shape = CreateShapeWithID(slot, saved.ShapeID, false, &saved.ShapeBlockTypes))
            shapes.push_back(shape);
    }
    // Refreshes the shapes' look and the exchange button; the restored position was playable.
    GamePlay::Instance(world()).CanExistingBlocksPlaced(shapes);
    shapeBlockProbabilityPool = state.containerPoolState;
    poolBuilt = state.poolBuilt;
}

void BlockShapeSpawner::ChangeContainer() {
    for (engine::Node* slot : ShapeContainers)
        if (ShapeInfo* shape = ShapeInSlot(*slot)) {
            startCoroutine(BreakShape(shape->node()));
            DiscardShape(*shape);
        }

    // The fresh tray comes from the front of the pool, so an exchange shape among the next ones is dealt
    // as it comes; otherwise it takes the place of one of the new shapes.
    FillShapeContainer(false);
    const bool dealt = std::any_of(ShapeContainers.begin(), ShapeContainers.end(), [this](const engine::Node* slot) {
        const ShapeInfo* shape = ShapeInSlot(*slot);
        return shape && shape->ShapeID == Const::EXCHANGE_SHAPE_ID;
    });
    if (!dealt && !ShapeContainers.empty()) {
        engine::Node& slot = *ShapeContainers[GameRandom::Range(world(), 0, static_cast<int>(ShapeContainers.size()))];
        if (ShapeInfo* drawn = ShapeInSlot(slot)) DiscardShape(*drawn);
        CreateShapeWithID(slot, Const::EXCHANGE_SHAPE_ID, true);
    }
    // An exchange is not a move; a hopeless new tray still ends the game.
    CheckOnBoardShapeStatus();
}

}  // namespace game

// TrayExchange.cpp: the tray's side of undo (its snapshot and rebuilding it) and the paid tray exchange,
// whose fresh tray (the rules' exchange move) always holds the exchange shape.
#include "engine/World.h"
#include "game/board/ShapeInfo.h"
#include "game/core/GameState.h"
#include "game/core/Turn.h"
#include "game/frame/GameRandom.h"
#include "game/play/GamePlay.h"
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

TurnRules BlockShapeSpawner::DealRules() const {
    TurnRules rules;
    rules.slotCount = static_cast<int>(ShapeContainers.size());
    rules.blockTypeCount = blockTypeCount;
    rules.keepFilledAlways = keepFilledAlways;
    rules.shapeBlockPoolCount = shapeBlockPoolCount;
    rules.classCount = fixedClassCount;
    if (ActiveShapeBlockModule)
        for (const ShapeBlockSpawn& entry : ActiveShapeBlockModule->ShapeBlocks)
            rules.catalogue.push_back({entry.BlockID, entry.spawnProbability, entry.cells});
    return rules;
}

void BlockShapeSpawner::ChangeContainer() {
    GamePlay& play = GamePlay::Instance(world());
    // The exchange is a move of the rules: the fresh tray, the pool it leaves and the draws it made are theirs.
    const TurnResult exchange = Turn(DealRules(), play.State(), move::Exchange{});
    if (!exchange.events.accepted) {
        world().log(engine::LogLevel::Error, "The tray cannot be exchanged while the rescue offer is up.");
        return;
    }
    for (engine::Node* slot : ShapeContainers)
        if (ShapeInfo* shape = ShapeInSlot(*slot)) {
            startCoroutine(BreakShape(shape->node()));
            DiscardShape(*shape);
        }
    ++traysDealt;
    const GameState& next = exchange.state;
    for (std::size_t i = 0; i < ShapeContainers.size() && i < next.containerState.size(); ++i)
        if (const ContainerState& dealt = next.containerState[i]; !dealt.empty())
            CreateShapeWithID(*ShapeContainers[i], dealt.ShapeID, true, &dealt.ShapeBlockTypes);
    shapeBlockProbabilityPool = next.containerPoolState;
    poolBuilt = next.poolBuilt;
    GameRandom::Streams(world()) = next.random;
    // An exchange is not a move; a hopeless new tray still ends the game.
    CheckOnBoardShapeStatus();
}

}  // namespace game

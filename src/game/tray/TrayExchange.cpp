// TrayExchange.cpp: the tray's side of the game's state: showing a state's tray, whole or after a move,
// the bursts of the exchanged tray, and the rules the tray deals by.
#include "engine/World.h"
#include "game/board/ShapeInfo.h"
#include "game/core/GameState.h"
#include "game/core/Turn.h"
#include "game/tray/BlockShapeSpawner.h"

namespace game {

void BlockShapeSpawner::Show(const GameState& state, bool animate) {
    for (std::size_t i = 0; i < ShapeContainers.size(); ++i) {
        engine::Node& slot = *ShapeContainers[i];
        const ContainerState shown = i < state.containerState.size() ? state.containerState[i] : ContainerState{};
        ShapeInfo* old = ShapeInSlot(slot);
        // A shape that shows the state's already stays as it is, held or sliding.
        if (old && !shown.empty() && old->ShapeID == shown.ShapeID && old->BlockTypes() == shown.ShapeBlockTypes) continue;
        if (old) DiscardShape(*old);
        if (!shown.empty()) CreateShapeWithID(slot, shown.ShapeID, animate, shown.ShapeBlockTypes);
    }
}

void BlockShapeSpawner::ShowDeal(const GameState& state, const ShapeInfo* held) {
    ReorderShapes(held);
    for (std::size_t i = 0; i < ShapeContainers.size() && i < state.containerState.size(); ++i)
        if (const ContainerState& dealt = state.containerState[i]; !dealt.empty() && !ShapeInSlot(*ShapeContainers[i]))
            CreateShapeWithID(*ShapeContainers[i], dealt.ShapeID, true, dealt.ShapeBlockTypes);
}

void BlockShapeSpawner::BurstShapes(EffectPool& bursts) {
    for (engine::Node* slot : ShapeContainers)
        if (ShapeInfo* shape = ShapeInSlot(*slot)) {
            BreakShape(shape->node(), bursts);
            DiscardShape(*shape);
        }
}

void BlockShapeSpawner::DealRules(TurnRules& rules) const {
    rules.slotCount = static_cast<int>(ShapeContainers.size());
    rules.blockTypeCount = blockTypeCount;
    rules.keepFilledAlways = keepFilledAlways;
    rules.shapeBlockPoolCount = shapeBlockPoolCount;
    rules.classCount = fixedClassCount;
    rules.trayLimit = trayLimit;
    rules.catalogue.clear();
    if (ActiveShapeBlockModule)
        for (const ShapeBlockSpawn& entry : ActiveShapeBlockModule->ShapeBlocks)
            rules.catalogue.push_back({entry.BlockID, entry.spawnProbability, entry.cells});
}

}  // namespace game

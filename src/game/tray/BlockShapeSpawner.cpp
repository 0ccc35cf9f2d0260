// BlockShapeSpawner.cpp: the tray: drawing shapes from the pool, creating them in their slots, packing
// them to the left, refilling, the move check hand-off, and the bursts of discarded shapes.
#include "game/tray/BlockShapeSpawner.h"

#include <algorithm>

#include "engine/Image.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/Const.h"
#include "game/board/GameBoardGenerator.h"
#include "game/board/ShapeInfo.h"
#include "game/core/ColouringRule.h"
#include "game/core/ShapePool.h"
#include "game/core/TrayRefill.h"
#include "game/effects/EffectPool.h"
#include "game/frame/GameController.h"
#include "game/frame/GameRandom.h"
#include "game/play/GamePlay.h"
#include "game/save/SavedGameDocument.h"
#include "game/score/ScoreManager.h"

namespace game {

namespace {

constexpr const char* kDiscardHolderName = "DiscardedShapes";

}  // namespace

void BlockShapeSpawner::awake() {
    if (!RegisterInstance()) return;
    if (GameController::gameMode(world()) == GameMode::TUTORIAL) {
        ActiveShapeBlockModule = shapeBlockList_Tutorial;
        for (std::size_t i = 1; i < ShapeContainers.size(); ++i)
            if (ShapeContainers[i]) ShapeContainers[i]->setActive(false);
        if (ShapeContainers.size() > 1) ShapeContainers.resize(1);
    } else {
        ActiveShapeBlockModule = shapeBlockList;
    }
}

void BlockShapeSpawner::start() {
    const GameBoardGenerator* board = node().getInChildren<GameBoardGenerator>(true);
    const PreviousSessionData* saved = board ? board->previousSessionData.get() : nullptr;
    SetupPreviousSessionShapes();
    FillShapeContainer(true);
    // The first tray's leftovers are dropped: the game proper draws from a fresh bag. A resumed deal
    // goes on with the bag it had.
    if (!saved || !saved->deal) createShapeBlockProbabilityList();
}

void BlockShapeSpawner::SetupPreviousSessionShapes() {
    const GameBoardGenerator* board = node().getInChildren<GameBoardGenerator>(true);
    const PreviousSessionData* saved = board ? board->previousSessionData.get() : nullptr;
    if (!saved) return;
    const SavedDeal* deal = saved->deal ? &*saved->deal : nullptr;
    if (deal) {
        if (const std::optional<RandomStreams> streams = RandomStreams::FromText(deal->randomState))
            GameRandom::UseGameStreams(world(), *streams);
        shapeBlockProbabilityPool = deal->pool;
        poolBuilt = deal->poolBuilt;
        traysDealt = deal->traysDealt;
    }
    const std::vector<int> ids = savedgame::SplitValues(saved->shapeInfo, -1);
    for (std::size_t slot = 0; slot < ids.size() && slot < ShapeContainers.size(); ++slot) {
        if (ids[slot] < 0 || !ShapeContainers[slot]) continue;
        const bool keepsClasses = deal && slot < deal->shapeTypes.size() && !deal->shapeTypes[slot].empty();
        CreateShapeWithID(*ShapeContainers[slot], ids[slot], true, keepsClasses ? &deal->shapeTypes[slot] : nullptr);
    }
}

void BlockShapeSpawner::FillShapeContainer(bool checkOnBoard) {
    ReorderShapes();
    const std::vector<int> refill = tray::SlotsToRefill(OccupiedSlots(), keepFilledAlways);
    // An empty tray is a new one; past the last tray of a game of fixed length, the empty tray ends it
    // through the move check.
    const bool newTray = !refill.empty() && refill.size() == ShapeContainers.size();
    if (!newTray || trayLimit <= 0 || traysDealt < trayLimit) {
        if (newTray) ++traysDealt;
        for (int slot : refill) AddRandomShapeToContainer(*ShapeContainers[slot]);
    }
    if (checkOnBoard) CheckOnBoardShapeStatus();
}

void BlockShapeSpawner::AddRandomShapeToContainer(engine::Node& slot) {
    if (!poolBuilt || shapeBlockProbabilityPool.empty()) createShapeBlockProbabilityList();
    std::optional<int> id = shapepool::TakeFront(shapeBlockProbabilityPool);
    if (!id) {
        world().log(engine::LogLevel::Error, "The shape pool is empty: no catalogue entry has a positive weight.");
        return;
    }
    CreateShapeWithID(slot, *id, true);
}

ShapeInfo* BlockShapeSpawner::CreateShapeWithID(engine::Node& slot, int shapeID, bool doAnimate,
                                                const std::vector<BlockType>* ShapeBlockTypes) {
    const ShapeBlockSpawn* entry = nullptr;
    if (ActiveShapeBlockModule)
        for (const ShapeBlockSpawn& e : ActiveShapeBlockModule->ShapeBlocks)
            if (e.BlockID == shapeID) {
                entry = &e;
                break;
            }
    if (!entry) {
        // A saved tray from another catalogue, say: the slot stays empty.
        world().log(engine::LogLevel::Error, "No shape " + std::to_string(shapeID) + " in the active catalogue.");
        return nullptr;
    }
    engine::Node& made = world().instantiate(entry->shapeBlock, slot);
    ShapeInfo* shape = made.get<ShapeInfo>();
    if (!shape) {
        world().log(engine::LogLevel::Error, "Shape template " + std::to_string(shapeID) + " carries no ShapeInfo.");
        made.destroy();
        return nullptr;
    }
    made.setLocalScale(Const::CONTAINER_SHAPE_SCALE);
    if (ShapeBlockTypes)
        shape->CreateBlockList(entry->cells, *ShapeBlockTypes, ClassPictures());
    else
        shape->CreateBlockList(entry->cells, ClassesInPlay(), ClassPictures());
    if (doAnimate) {
        made.setLocalPosition({static_cast<float>(Const::DISPLAY_WIDTH), 0});
        engine::tween::move(made, {0, 0}, Const::CONTAINER_SHAPE_SPAWN_TIME);
    } else {
        made.setLocalPosition({0, 0});
    }
    return shape;
}

void BlockShapeSpawner::createShapeBlockProbabilityList() {
    std::mt19937 random = GameRandom::NewPoolGenerator(world());
    shapeBlockProbabilityPool.clear();
    if (ActiveShapeBlockModule)
        shapeBlockProbabilityPool = shapepool::Build(ActiveShapeBlockModule->ShapeBlocks, shapeBlockPoolCount, random);
    poolBuilt = true;
}

void BlockShapeSpawner::AddShapeInProbabilityPool(int blockID, int probability) {
    shapepool::Add(shapeBlockProbabilityPool, blockID, probability, shapeBlockPoolCount);
}

void BlockShapeSpawner::ReorderShapes() {
    for (const tray::SlotMove& move : tray::PackMoves(OccupiedSlots())) {
        ShapeInfo* shape = ShapeInSlot(*ShapeContainers[move.from]);
        engine::Node& n = shape->node();
        n.setParent(*ShapeContainers[move.to], true);
        // A clear that ends while the player holds this shape must not pull it out from under the
        // finger; it lands in its new slot when it is sent back.
        const GamePlay* play = GamePlay::Find(world());
        if (!play || play->currentShape.get() != shape)
            engine::tween::move(n, {0, 0}, Const::CONTAINER_SHAPE_REORDER_TIME);
    }
}

std::vector<bool> BlockShapeSpawner::OccupiedSlots() const {
    std::vector<bool> occupied;
    occupied.reserve(ShapeContainers.size());
    for (const engine::Node* slot : ShapeContainers) occupied.push_back(ShapeInSlot(*slot) != nullptr);
    return occupied;
}

void BlockShapeSpawner::CheckOnBoardShapeStatus() {
    std::vector<ShapeInfo*> shapes;
    for (engine::Node* slot : ShapeContainers)
        if (ShapeInfo* shape = ShapeInSlot(*slot)) shapes.push_back(shape);
    GamePlay& play = GamePlay::Instance(world());
    // Cells a running clear has still to break count as filled, so a quick next drop can find no room
    // that the clear is about to make. Each clear checks the tray again when it ends: that decides.
    if (!play.CanExistingBlocksPlaced(shapes) && !play.IsClearing()) play.OnUnableToPlaceShape();
}

std::string BlockShapeSpawner::GetAllOnBoardShapeNames() const {
    std::string names;
    for (engine::Node* slot : ShapeContainers) {
        const ShapeInfo* shape = ShapeInSlot(*slot);
        names += std::to_string(shape ? shape->ShapeID : -1) + ",";
    }
    if (!names.empty()) names.pop_back();
    return names;
}

void BlockShapeSpawner::SetShapeContainerBlockImage() {
    for (engine::Node* slot : ShapeContainers) {
        ShapeInfo* shape = ShapeInSlot(*slot);
        if (!shape) continue;
        engine::Node& root = shape->node();
        for (std::size_t i = 0; i < root.childCount() && i < shape->ShapeBlocks.size(); ++i) {
            engine::Image* image = root.child(i).get<engine::Image>();
            if (!image || !image->picture) continue;
            if (const engine::Picture* sprite = ClassSprite(shape->ShapeBlocks[i].blockType)) image->picture = sprite;
        }
    }
}

engine::Task BlockShapeSpawner::BreakShape(engine::Node& parent) {
    GamePlay& play = GamePlay::Instance(world());
    EffectPool effects(play.actionPanels, play.breakEffectObjs);
    // The burst effect knows the four pictures of a set; a block showing another picture bursts not.
    const std::size_t known = std::min<std::size_t>(blockTypeSprites.size(), 4);
    for (const auto& child : parent.children()) {
        const engine::Image* image = child->get<engine::Image>();
        if (!image || !image->picture) continue;
        const auto end = blockTypeSprites.begin() + static_cast<std::ptrdiff_t>(known);
        const auto it = std::find(blockTypeSprites.begin(), end, image->picture);
        if (it != end) effects.Show(static_cast<int>(it - blockTypeSprites.begin()), child->worldPosition());
    }
    co_await engine::nextFrame();
}

engine::Vec2 BlockShapeSpawner::GetBlockPosition() const {
    const ShapeInfo* shape = ShapeContainers.empty() ? nullptr : ShapeInSlot(*ShapeContainers.front());
    return shape ? shape->node().worldPosition() : engine::Vec2{0, 0};
}

const engine::Picture* BlockShapeSpawner::ClassSprite(BlockType type) const { return ClassPictures().ForClass(type); }

int BlockShapeSpawner::ClassesInPlay() const {
    const ScoreManager* score = ScoreManager::Find(world());
    if (fixedClassCount > 0) return fixedClassCount;
    const bool tutorial = GameController::gameMode(world()) == GameMode::TUTORIAL;
    return colouring::ClassCount(score ? score->Level : 1, tutorial, blockTypeCount);
}

ShapeInfo* BlockShapeSpawner::ShapeInSlot(const engine::Node& slot) const {
    // A shape dropped on the board this frame is still a child until the frame ends; it is gone already.
    for (const auto& child : slot.children())
        if (!child->markedForDestroy()) return child->get<ShapeInfo>();
    return nullptr;
}

void BlockShapeSpawner::DiscardShape(ShapeInfo& shape) {
    engine::Node& n = shape.node();
    if (BlockShapeSpawner* spawner = Find(n.world()))
        n.setParent(spawner->DiscardHolder(), true);
    else
        n.setActive(false);
    n.destroy();
}

engine::Node& BlockShapeSpawner::DiscardHolder() {
    if (engine::Node* holder = node().find(kDiscardHolderName)) return *holder;
    engine::Node& holder = node().addChild(kDiscardHolderName);
    holder.setActive(false);
    return holder;
}

}  // namespace game

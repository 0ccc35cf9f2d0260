// BlockShapeSpawner.cpp: the tray on screen: creating shapes in their slots, packing them to the left,
// and the bursts of discarded shapes.
#include "game/tray/BlockShapeSpawner.h"

#include <algorithm>

#include "engine/Image.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/Const.h"
#include "game/board/ShapeInfo.h"
#include "game/core/TrayRefill.h"
#include "game/effects/EffectPool.h"
#include "game/frame/GameController.h"

namespace game {

namespace {

constexpr const char* kDiscardHolderName = "DiscardedShapes";

}  // namespace

void BlockShapeSpawner::awake() {
    // When registration is refused, setup ends here: no catalogue is chosen and the slots stay as
    // the layout has them.
    if (!RegisterInstance()) return;
    if (GameController::gameMode(world()) == GameMode::TUTORIAL) {
        ActiveShapeBlockModule = shapeBlockList_Tutorial;
        // The tutorial plays with slot 0 alone. The others are hidden before the list is cut,
        // since afterwards the spawner no longer holds pointers to them.
        for (std::size_t i = 1; i < ShapeContainers.size(); ++i)
            if (ShapeContainers[i]) ShapeContainers[i]->setActive(false);
        // The size check matters for an empty list too: resize(1) would grow it by a null slot,
        // which the loops over the slots would then dereference.
        if (ShapeContainers.size() > 1) ShapeContainers.resize(1);
    } else {
        ActiveShapeBlockModule = shapeBlockList;
    }
}

// Finds the first catalogue entry with the ID, instantiates its template under the slot and has
// the ShapeInfo build its blocks. The slot should be empty beforehand, because ShapeInSlot reports
// a single shape per slot.
ShapeInfo* BlockShapeSpawner::CreateShapeWithID(engine::Node& slot, int shapeID, bool doAnimate,
                                                const std::vector<BlockType>& ShapeBlockTypes) {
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
        // The faulty instance is already a child of the slot; once marked for destruction it is
        // passed over by ShapeInSlot, so the slot reads empty.
        made.destroy();
        return nullptr;
    }
    made.setLocalScale(Const::CONTAINER_SHAPE_SCALE);
    shape->CreateBlockList(entry->cells, ShapeBlockTypes, ClassPictures());
    if (doAnimate) {
        // The offset is relative to the slot, so the shape starts one display width away along x
        // and slides to the slot's origin.
        made.setLocalPosition({static_cast<float>(Const::DISPLAY_WIDTH), 0});
        engine::tween::move(made, {0, 0}, Const::CONTAINER_SHAPE_SPAWN_TIME);
    } else {
        made.setLocalPosition({0, 0});
    }
    return shape;
}

void BlockShapeSpawner::ReorderShapes(const ShapeInfo* held) {
    // The moves are worked out once, from the occupancy before anything is shifted, and carried
    // out in the order given. Shapes in slots 1 and 2 with slot 0 empty end up in slots 0 and 1.
    // Each `from` slot must hold a shape when its turn comes.
    for (const tray::SlotMove& move : tray::PackMoves(OccupiedSlots())) {
        ShapeInfo* shape = ShapeInSlot(*ShapeContainers[move.from]);
        engine::Node& n = shape->node();
        n.setParent(*ShapeContainers[move.to], true);
        // A clear that ends while the player holds this shape must not pull it out from under the
        // finger; it lands in its new slot when it is sent back.
        if (shape != held) engine::tween::move(n, {0, 0}, Const::CONTAINER_SHAPE_REORDER_TIME);
    }
}

std::vector<bool> BlockShapeSpawner::OccupiedSlots() const {
    std::vector<bool> occupied;
    occupied.reserve(ShapeContainers.size());
    // One entry per slot, empty ones included, so that an index in the result is also an index
    // into ShapeContainers, as ReorderShapes needs.
    for (const engine::Node* slot : ShapeContainers) occupied.push_back(ShapeInSlot(*slot) != nullptr);
    return occupied;
}

std::string BlockShapeSpawner::GetAllOnBoardShapeNames() const {
    std::string names;
    for (engine::Node* slot : ShapeContainers) {
        const ShapeInfo* shape = ShapeInSlot(*slot);
        // An empty slot is written as -1 to keep the positions: shapes 3 and 12 around an empty
        // middle slot give "3,-1,12".
        names += std::to_string(shape ? shape->ShapeID : -1) + ",";
    }
    // Drops the trailing comma; with no slots there is none, and pop_back on an empty string is
    // undefined.
    if (!names.empty()) names.pop_back();
    return names;
}

void BlockShapeSpawner::SetShapeContainerBlockImage() {
    for (engine::Node* slot : ShapeContainers) {
        ShapeInfo* shape = ShapeInSlot(*slot);
        if (!shape) continue;
        engine::Node& root = shape->node();
        // Child i is taken to be the block described by ShapeBlocks[i], so the two must stay in
        // the same order; the shorter one ends the loop.
        for (std::size_t i = 0; i < root.childCount() && i < shape->ShapeBlocks.size(); ++i) {
            engine::Image* image = root.child(i).get<engine::Image>();
            if (!image || !image->picture) continue;
            // A class without a picture leaves the block showing the one it has.
            if (const engine::Picture* sprite = ClassSprite(shape->ShapeBlocks[i].blockType)) image->picture = sprite;
        }
    }
}

void BlockShapeSpawner::BreakShape(const engine::Node& parent, EffectPool& bursts) {
    // The burst effect knows the four pictures of a set; a block showing another picture bursts not.
    const std::size_t known = std::min<std::size_t>(blockTypeSprites.size(), 4);
    for (const auto& child : parent.children()) {
        const engine::Image* image = child->get<engine::Image>();
        if (!image || !image->picture) continue;
        const auto end = blockTypeSprites.begin() + static_cast<std::ptrdiff_t>(known);
        // Pictures are matched by pointer, and the position found is the effect's index: a block
        // showing the third picture calls Show with 2.
        const auto it = std::find(blockTypeSprites.begin(), end, image->picture);
        if (it != end) bursts.Show(static_cast<int>(it - blockTypeSprites.begin()), child->worldPosition());
    }
}

engine::Vec2 BlockShapeSpawner::GetBlockPosition() const {
    // Looks at the first slot only. No slots, or an empty first one, gives {0, 0}.
    const ShapeInfo* shape = ShapeContainers.empty() ? nullptr : ShapeInSlot(*ShapeContainers.front());
    return shape ? shape->node().worldPosition() : engine::Vec2{0, 0};
}

const engine::Picture* BlockShapeSpawner::ClassSprite(BlockType type) const { return ClassPictures().ForClass(type); }

// The first child not marked for destruction decides the result: if it carries no ShapeInfo, the
// answer is null and later children are not examined.
ShapeInfo* BlockShapeSpawner::ShapeInSlot(const engine::Node& slot) const {
    // A shape dropped on the board this frame is still a child until the frame ends; it is gone already.
    for (const auto& child : slot.children())
        if (!child->markedForDestroy()) return child->get<ShapeInfo>();
    return nullptr;
}

void BlockShapeSpawner::DiscardShape(ShapeInfo& shape) {
    engine::Node& n = shape.node();
    // Destruction waits for the end of the frame, so until then the shape sits under the inactive
    // holder, out of its slot and out of sight. Without a spawner it is hidden where it is.
    if (BlockShapeSpawner* spawner = Find(n.world()))
        n.setParent(spawner->DiscardHolder(), true);
    else
        n.setActive(false);
    n.destroy();
}

engine::Node& BlockShapeSpawner::DiscardHolder() {
    // Made on first use and found by name from then on, so no other node under the spawner should
    // bear that name.
    if (engine::Node* holder = node().find(kDiscardHolderName)) return *holder;
    engine::Node& holder = node().addChild(kDiscardHolderName);
    holder.setActive(false);
    return holder;
}

}  // namespace game

// BlockShapeSpawner.h: the tray: its slots, the weighted shuffled pool shapes are drawn from, packing,
// refilling, and the hand-off to the move check after each refill.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Node.h"
#include "engine/Picture.h"
#include "game/GameTypes.h"
#include "game/board/BlockPictures.h"
#include "game/board/ShapeBlockList.h"
#include "game/frame/Singleton.h"

namespace game {

class ShapeInfo;

class BlockShapeSpawner : public Singleton<BlockShapeSpawner> {
public:
    bool keepFilledAlways = false;
    const ShapeBlockList* shapeBlockList = nullptr;
    const ShapeBlockList* shapeBlockList_Tutorial = nullptr;
    const ShapeBlockList* ActiveShapeBlockModule = nullptr;
    std::vector<engine::Node*> ShapeContainers;
    std::vector<int> shapeBlockProbabilityPool;
    bool poolBuilt = false;  // the pool "does not exist" until first built
    int shapeBlockPoolCount = 1;
    int blockTypeCount = 2;
    std::vector<const engine::Picture*> blockTypeSprites;

    void awake() override;
    void start() override;

    // Puts a resumed game's tray back, each shape in the slot it was saved in, with new colour classes.
    void SetupPreviousSessionShapes();
    void FillShapeContainer(bool checkOnBoard);
    void AddRandomShapeToContainer(engine::Node& slot);
    ShapeInfo* CreateShapeWithID(engine::Node& slot, int shapeID, bool doAnimate,
                                 const std::vector<BlockType>* ShapeBlockTypes = nullptr);
    void createShapeBlockProbabilityList();
    void AddShapeInProbabilityPool(int blockID, int probability);
    void ReorderShapes();
    void CheckOnBoardShapeStatus();
    std::string GetAllOnBoardShapeNames() const;
    void SetShapeContainerBlockImage();
    engine::Task BreakShape(engine::Node& parent);
    engine::Vec2 GetBlockPosition() const;

    // The picture of a colour class; none for NONE or a class without a picture.
    const engine::Picture* ClassSprite(BlockType type) const;
    // The class pictures as shapes and cells are handed them: a view of blockTypeSprites, so a swap
    // of the set shows in every block drawn after it.
    BlockPictures ClassPictures() const { return {&blockTypeSprites, nullptr}; }
    // How many colour classes a new shape draws from: one at the first level and in the tutorial.
    int ClassesInPlay() const;
    // The shape in a slot (its first child), or null.
    ShapeInfo* ShapeInSlot(const engine::Node& slot) const;
    // Takes a shape out of its slot at once and destroys it (the slot reads empty immediately).
    static void DiscardShape(ShapeInfo& shape);

private:
    // Which slots hold a shape, left to right.
    std::vector<bool> OccupiedSlots() const;
    // A hidden node under the spawner where discarded shapes wait for their destruction.
    engine::Node& DiscardHolder();
};

}  // namespace game

// BlockShapeSpawner.h: the tray: its slots, the weighted shuffled pool shapes are drawn from, packing,
// refilling, the hand-off to the move check after each refill, its part of undo, and the tray exchange.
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
struct GameState;
struct TurnRules;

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
    // A game of fixed length and colouring (the day's puzzle): after `trayLimit` whole trays nothing more
    // is dealt, and every shape draws from `fixedClassCount` classes; 0 for neither.
    int trayLimit = 0;
    int fixedClassCount = 0;
    int traysDealt = 0;  // whole trays dealt so far, the one in play included

    void awake() override;
    void start() override;

    // Puts a resumed game's tray back, each shape in the slot it was saved in, with new colour classes;
    // a game that saved its deal gets back its classes, its pool and its random sources instead.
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

    // Undo and exchange (TrayExchange.cpp). The tray's part of the undo snapshot: its shapes with their
    // classes, and the pool.
    void SetCurrentState(GameState& state) const;
    // Rebuilds the tray and the pool from the snapshot, without animation.
    void Undo(const GameState& state);
    // Bursts the tray's shapes and deals a fresh tray that holds the exchange shape; the rules take no
    // exchange while the rescue offer is up, and then nothing changes.
    void ChangeContainer();
    // The rules the tray deals by: its slots, catalogue, pool and colour classes.
    TurnRules DealRules() const;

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

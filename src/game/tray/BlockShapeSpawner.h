// BlockShapeSpawner.h: the tray on screen: its slots, the catalogue and deal settings the rules deal
// by, and the shapes of the game's state shown in their slots: packed to the left, new ones sliding in,
// the old tray bursting at an exchange.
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

class EffectPool;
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
    int shapeBlockPoolCount = 1;
    int blockTypeCount = 2;
    std::vector<const engine::Picture*> blockTypeSprites;
    // A game of fixed length and colouring (the day's puzzle): after `trayLimit` whole trays nothing more
    // is dealt, and every shape draws from `fixedClassCount` classes; 0 for neither.
    int trayLimit = 0;
    int fixedClassCount = 0;

    void awake() override;

    // The shape of the catalogue with `shapeID` in `slot`, its blocks of the classes given, sliding in
    // when `doAnimate`; null (and the slot left empty) for an ID the catalogue does not have.
    ShapeInfo* CreateShapeWithID(engine::Node& slot, int shapeID, bool doAnimate,
                                 const std::vector<BlockType>& ShapeBlockTypes);
    // Packs the shapes on screen to the left, as the rules pack the tray after a drop; the shape the
    // player holds (`held`, if any) changes slot but stays under the finger.
    void ReorderShapes(const ShapeInfo* held);
    std::string GetAllOnBoardShapeNames() const;
    void SetShapeContainerBlockImage();
    // The blocks of the shape at `parent` burst, each in its class's effect from `bursts`.
    void BreakShape(const engine::Node& parent, EffectPool& bursts);
    engine::Vec2 GetBlockPosition() const;

    // The tray of a state (TrayExchange.cpp). Rebuilds it, each shape in its slot, sliding in when
    // `animate`.
    void Show(const GameState& state, bool animate);
    // The tray after a move: the shapes on screen packed (all but the `held` one sliding), and the state's
    // new ones sliding into the slots left empty.
    void ShowDeal(const GameState& state, const ShapeInfo* held);
    // The exchange's old tray: its shapes burst (from `bursts`) and go.
    void BurstShapes(EffectPool& bursts);
    // Sets the part of `rules` the tray deals by: its slots, catalogue, pool, colour classes and number
    // of trays.
    void DealRules(TurnRules& rules) const;

    // The picture of a colour class; none for NONE or a class without a picture.
    const engine::Picture* ClassSprite(BlockType type) const;
    // The class pictures as shapes and cells are handed them: a view of blockTypeSprites, so a swap
    // of the set shows in every block drawn after it.
    BlockPictures ClassPictures() const { return {&blockTypeSprites, nullptr}; }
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

// PlayGame.h: a game (CLASSIC unless told) on the real scene for the rules tests: cells filled by hand
// from a picture of the board, tray shapes picked from the catalogue by their form, and drags of a
// shape onto a cell.
#pragma once

#include <string>
#include <vector>

#include "Harness.h"
#include "engine/Image.h"
#include "game/Const.h"
#include "game/board/Block.h"
#include "game/board/GameBoardGenerator.h"
#include "game/board/ShapeInfo.h"
#include "game/frame/GameController.h"
#include "game/frame/GameRandom.h"
#include "game/frame/StackManager.h"
#include "game/play/GamePlay.h"
#include "game/score/ScoreManager.h"
#include "game/tray/BlockShapeSpawner.h"

namespace play_testing {

using game::BlockType;

struct PlayGame {
    testing_support::Harness h;
    game::GamePlay* play = nullptr;
    game::BlockShapeSpawner* tray = nullptr;
    game::ScoreManager* score = nullptr;

    explicit PlayGame(testing_support::HarnessOptions options = {}, game::GameMode mode = game::GameMode::CLASSIC)
        : h(std::move(options)) {
        // The first tray and every colouring are the same in every run.
        game::GameRandom::Seed(h.world, 1);
        game::GameController::gameMode(h.world) = mode;
        game::StackManager::Instance(h.world).ActivateGamePlay();
        h.step();
        h.step();
        play = game::GamePlay::Find(h.world);
        tray = game::BlockShapeSpawner::Find(h.world);
        score = game::ScoreManager::Find(h.world);
    }

    game::Block& cell(int row, int column) const { return *play->CellAt(row, column); }

    // Rows of characters: '.' empty, 'A' 'B' 'C' a block of that class, '*' a bomb. Rows not given
    // stay as they are.
    void fill(const std::vector<std::string>& rows) {
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
                game::Block& b = cell(r, c);
                const char ch = rows[r][c];
                if (ch == '.') {
                    b.BreakBlock();
                } else if (ch == '*') {
                    // A bomb as the cell holds it: filled, without a class.
                    b.SetBlockImage(1, BlockType::NONE);
                    b.isBomb = true;
                } else {
                    b.SetBlockImage(1, static_cast<BlockType>(ch - 'A'));
                }
            }
    }

    // The board as rows of characters in the form `fill` takes.
    std::string row(int r) const {
        std::string out;
        for (int c = 0; c < 9; ++c) {
            const game::Block& b = cell(r, c);
            out += !b.isFilled ? '.' : b.blockType == BlockType::NONE ? '*' : static_cast<char>('A' + static_cast<int>(b.blockType));
        }
        return out;
    }

    // Puts in slot `slot` (replacing what is there) the catalogue shape whose blocks sit at `form`
    // (row, column pairs, in block order), coloured by `classes`; null when the catalogue has none.
    game::ShapeInfo* give(int slot, const std::vector<std::pair<int, int>>& form, const std::vector<BlockType>& classes) {
        engine::Node& container = *tray->ShapeContainers[slot];
        for (const auto& entry : tray->ActiveShapeBlockModule->ShapeBlocks) {
            clearSlot(container);
            game::ShapeInfo* shape = tray->CreateShapeWithID(container, entry.BlockID, false, &classes);
            if (!shape) continue;
            std::vector<std::pair<int, int>> blocks;
            for (const auto& b : shape->ShapeBlocks) blocks.emplace_back(b.rowID, b.columnID);
            if (blocks == form) return shape;
        }
        clearSlot(container);
        return nullptr;
    }

    void clearSlot(engine::Node& container) {
        if (game::ShapeInfo* old = tray->ShapeInSlot(container)) game::BlockShapeSpawner::DiscardShape(*old);
    }

    // Picks the shape up, drags it until its first block is over the cell and holds it there.
    void hold(game::ShapeInfo& shape, int row, int column, int finger = 0) {
        engine::Vec2 grab = shape.node().worldPosition();
        h.pointerDown(grab, finger);
        h.step();
        const engine::Vec2 offset = shape.firstBlock.block->worldPosition() - shape.node().worldPosition();
        const engine::Vec2 lift{0, game::Const::DRAG_OFFSET_WORLD * engine::kUnitsPerWorld};
        target = cell(row, column).node().worldPosition() - offset - lift;
        // Past the drag threshold first, so that the last move is a drag event.
        h.pointerMove(grab + engine::Vec2(0, 40), finger);
        h.step();
        h.pointerMove(target, finger);
        h.step();
    }
    void release(int finger = 0) {
        h.pointerUp(target, finger);
        h.step();
    }
    void drop(game::ShapeInfo& shape, int row, int column) {
        hold(shape, row, column);
        release();
    }

    engine::Vec2 target;
};

// Shape forms, as (row, column) of each block inside the shape.
inline const std::vector<std::pair<int, int>> kOne = {{0, 0}};
inline const std::vector<std::pair<int, int>> kRow3 = {{0, 0}, {0, 1}, {0, 2}};
inline const std::vector<std::pair<int, int>> kColumn3 = {{0, 0}, {1, 0}, {2, 0}};

}  // namespace play_testing

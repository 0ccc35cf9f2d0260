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
#include "game/hud/PlayView.h"
#include "game/play/GamePlay.h"
#include "game/score/ScoreManager.h"
#include "game/tray/BlockShapeSpawner.h"

namespace play_testing {

using game::BlockType;

struct PlayGame {
    testing_support::Harness h;
    game::GamePlay* play = nullptr;
    game::PlayView* view = nullptr;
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
        findGame();
    }

    // The parts of the game on screen, after it started or was started again.
    void findGame() {
        play = game::GamePlay::Find(h.world);
        view = game::PlayView::Find(h.world);
        tray = game::BlockShapeSpawner::Find(h.world);
        score = game::ScoreManager::Find(h.world);
    }

    game::Block& cell(int row, int column) const { return *view->CellAt(row, column); }

    // Rows of characters: '.' empty, 'A' 'B' 'C' a block of that class, '*' a bomb. Rows not given
    // stay as they are. The game's board is set and shown.
    void fill(const std::vector<std::string>& rows) {
        game::GameState state = play->State();
        game::BoardState& board = state.boardState;
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
                const char ch = rows[r][c];
                game::BoardCell& cell = board.cells[board.Index(r, c)];
                if (ch == '.')
                    cell = {};
                else if (ch == '*')
                    cell = {1, BlockType::NONE, true, true, 0};  // a bomb as the cell holds it: without a class
                else
                    cell = {1, static_cast<BlockType>(ch - 'A'), true, false, 0};
            }
        play->SetState(std::move(state));
    }

    // A bomb with `counter` moves left at (row, column) of the game's board, shown.
    void bomb(int row, int column, int counter) {
        change([&](game::GameState& s) {
            game::BoardCell& cell = s.boardState.cells[s.boardState.Index(row, column)];
            cell = {cell.blockID, BlockType::NONE, true, true, counter};
        });
    }

    // The game's state changed by `change`, and shown.
    template <class Change>
    void change(Change change) {
        game::GameState state = play->State();
        change(state);
        play->SetState(std::move(state));
    }

    // The board as rows of characters in the form `fill` takes, as the cells show it.
    std::string row(int r) const {
        std::string out;
        for (int c = 0; c < 9; ++c) {
            const game::Block& b = cell(r, c);
            out += !b.isFilled ? '.' : b.blockType == BlockType::NONE ? '*' : static_cast<char>('A' + static_cast<int>(b.blockType));
        }
        return out;
    }

    // Puts in slot `slot` of the game's tray (replacing what is there) the catalogue shape whose blocks
    // sit at `form` (row, column pairs, in block order), coloured by `classes`, and shows it; null when
    // the catalogue has none.
    game::ShapeInfo* give(int slot, const std::vector<std::pair<int, int>>& form, const std::vector<BlockType>& classes) {
        for (const auto& entry : tray->ActiveShapeBlockModule->ShapeBlocks) {
            std::vector<std::pair<int, int>> blocks;
            for (const auto& b : entry.cells) blocks.emplace_back(b.row, b.column);
            if (blocks != form) continue;
            game::GameState state = play->State();
            state.containerState[slot] = {entry.BlockID, classes};
            play->SetState(std::move(state));
            return tray->ShapeInSlot(*tray->ShapeContainers[slot]);
        }
        return nullptr;
    }

    // Empties slot `slot` of the game's tray.
    void emptySlot(int slot) {
        game::GameState state = play->State();
        state.containerState[slot] = {};
        play->SetState(std::move(state));
    }

    // Class A for every block of the catalogue shape `id`, for shapes made on screen alone.
    std::vector<BlockType> plain(int id) const {
        for (const auto& entry : tray->ActiveShapeBlockModule->ShapeBlocks)
            if (entry.BlockID == id) return std::vector<BlockType>(entry.cells.size(), BlockType::A);
        return {};
    }

    // Takes the shape on screen out of a slot, for the tests of the shapes themselves.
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

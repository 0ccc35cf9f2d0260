// Inputs the fuzzers found a fault with, kept so that the fault stays fixed.
#include <gtest/gtest.h>

#include <string>

#include "Harness.h"
#include "game/board/Block.h"
#include "game/frame/GameController.h"
#include "game/frame/StackManager.h"
#include "game/hud/PlayView.h"
#include "game/play/GamePlay.h"
#include "game/save/GameProgressManager.h"

using game::GameMode;

// A stored game naming a bomb on a cell that holds a coloured block: the bomb comes back without the
// colour, so that no cell is a bomb and coloured at once (the colour rule would take it for a block).
TEST(FuzzFindings, ABombStoredOnAColouredBlockComesBackWithoutTheColour) {
    std::string blocks, types;
    for (int r = 0; r < 9; ++r) {
        blocks += r == 4 ? "<Row>-1,-1,-1,-1,4,4,4,-1,-1</Row>" : "<Row>-1,-1,-1,-1,-1,-1,-1,-1,-1</Row>";
        types += r == 4 ? "<Row>-1,-1,-1,-1,1,1,1,-1,-1</Row>" : "<Row>-1,-1,-1,-1,-1,-1,-1,-1,-1</Row>";
    }
    for (GameMode mode : {GameMode::BLAST, GameMode::CHALLENGE}) {
        SCOPED_TRACE(game::ModeName(mode));
        const std::string doc = std::string("<SavedGame><ModeName>") + game::ModeName(mode) + "</ModeName><BlockData>" +
                                blocks + "</BlockData><BlockTypeData>" + types +
                                "</BlockTypeData><ShapeInfo>1,-1,-1</ShapeInfo><Score>8</Score><TotalRescueDone>0"
                                "</TotalRescueDone><TotalFreeRescueDone>0</TotalFreeRescueDone><PlacedBombs><Bomb "
                                "rowID=\"4\" columnID=\"6\" bombCounter=\"7\"/></PlacedBombs><RemainingTime>42"
                                "</RemainingTime><MovesCount>2</MovesCount></SavedGame>";
        testing_support::Harness h({.textPrefs = {{game::GameProgressManager::Key(mode), doc}}});
        game::GameController::gameMode(h.world) = mode;
        game::StackManager::Instance(h.world).ActivateGamePlay();
        h.step();
        h.step();
        const game::PlayView* view = game::PlayView::Find(h.world);
        ASSERT_NE(view, nullptr);
        const game::Block& bomb = *view->CellAt(4, 6);
        EXPECT_TRUE(bomb.isBomb);
        EXPECT_EQ(bomb.bombCounter, 7);
        EXPECT_EQ(bomb.blockType, game::BlockType::NONE);
        EXPECT_EQ(view->CellAt(4, 5)->blockType, game::BlockType::B) << "the blocks beside it keep theirs";
    }
}

// The saved game on the real scene: saved at the application's pause, resumed by the next game of its
// mode and then deleted, a game saved by an earlier build, bombs and board sizes from the document, and
// a damaged document starting a fresh game with one error line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FakePlatform.h"
#include "game/economy/CurrencyManager.h"
#include "game/hud/GamePlayUI.h"
#include "game/play/Timer.h"
#include "game/save/GameProgressManager.h"
#include "play/PlayGame.h"

using game::BlockType;
using game::GameMode;
using play_testing::PlayGame;

namespace {

struct Seen {
    std::vector<std::string> rows;
    std::vector<std::vector<int>> ids;
    std::vector<int> tray;
    int score = 0, moves = 0;
    bool operator==(const Seen&) const = default;
};

Seen Look(const PlayGame& g) {
    Seen s;
    for (int r = 0; r < 9; ++r) {
        s.rows.push_back(g.row(r));
        auto& ids = s.ids.emplace_back();
        for (int c = 0; c < 9; ++c) ids.push_back(g.cell(r, c).blockID);
    }
    for (engine::Node* slot : g.tray->ShapeContainers) {
        const game::ShapeInfo* shape = g.tray->ShapeInSlot(*slot);
        s.tray.push_back(shape ? shape->ShapeID : -1);
    }
    s.score = g.score->Score;
    s.moves = g.play->State().MoveCount;
    return s;
}

// Removes the game on screen and starts a new one in `mode`, as the menus do.
void StartAgain(PlayGame& g, GameMode mode) {
    auto& stack = game::StackManager::Instance(g.h.world);
    stack.DeactivateGamePlay();
    g.h.step();
    game::GameController::gameMode(g.h.world) = mode;
    stack.ActivateGamePlay();
    g.h.step();
    g.h.step();
    g.findGame();
}

int ErrorLines(const engine::FakePlatform& platform, const std::string& part) {
    int n = 0;
    for (const auto& [level, message] : platform.logs)
        n += level == engine::LogLevel::Error && message.find(part) != std::string::npos;
    return n;
}

}  // namespace

TEST(SavedGame, APausedGameResumesInItsOwnModeOnce) {
    PlayGame g;
    g.fill({"AB.......", "..C......", ".........", ".........", "....AAB.."});
    g.change([](game::GameState& s) {
        s.containerState[1] = {};
        s.score = 321;
        s.MoveCount = 7;
    });
    g.h.step();
    const Seen before = Look(g);
    ASSERT_EQ(before.tray[1], -1);

    g.h.pauseApp(true);
    g.h.pauseApp(false);
    const std::string key = game::GameProgressManager::Key(GameMode::CLASSIC);
    ASSERT_FALSE(g.h.prefs.getString(key).empty());

    // Another mode does not see it...
    StartAgain(g, GameMode::TIMED);
    EXPECT_EQ(g.row(0), ".........");
    EXPECT_TRUE(g.h.prefs.hasKey(key));

    // ...its own mode resumes it, the empty slot packed and the tray not refilled while it holds shapes.
    StartAgain(g, GameMode::CLASSIC);
    Seen after = Look(g);
    EXPECT_EQ(after.rows, before.rows);
    EXPECT_EQ(after.ids, before.ids);
    EXPECT_EQ(after.score, 321);
    EXPECT_EQ(after.moves, 7);
    EXPECT_EQ(after.tray, (std::vector<int>{before.tray[0], before.tray[2], -1}));
    EXPECT_FALSE(g.h.prefs.hasKey(key)) << "deleted once restored";

    StartAgain(g, GameMode::CLASSIC);
    EXPECT_EQ(g.row(0), ".........") << "a second start without a pause is fresh";
    EXPECT_EQ(g.score->Score, 0);
}

TEST(SavedGame, TheTutorialIsNeverSaved) {
    PlayGame g({}, GameMode::TUTORIAL);
    g.h.pauseApp(true);
    EXPECT_FALSE(g.h.prefs.hasKey(game::GameProgressManager::Key(GameMode::TUTORIAL)));
}

// A CHALLENGE game as this build's driver saved it when the application went to the background (seed 3,
// five single blocks dropped, three cells filled by hand, the bomb of the fifth drop, 52 s left). Every
// later build must resume it as it was: a change of the format carries a version and a reader for this.
constexpr const char* kSavedChallenge =
    R"(<SavedGame><ModeName>CHALLENGE</ModeName><BlockData><Row>1,-1,-1,-1,-1,-1,-1,-1,-1</Row><Row>-1,-1,-1,-1,-1,-1,1,-1,-1</Row><Row>-1,-1,1,-1,-1,-1,-1,-1,-1</Row><Row>-1,-1,-1,-1,-1,-1,-1,-1,-1</Row><Row>-1,1,-1,-1,-1,-1,-1,-1,-1</Row><Row>-1,-1,-1,-1,-1,-1,-1,-1,-1</Row><Row>-1,-1,-1,1,-1,-1,-1,-1,-1</Row><Row>100,-1,-1,-1,-1,-1,-1,-1,-1</Row><Row>100,100,-1,-1,-1,-1,-1,-1,-1</Row></BlockData><BlockTypeData><Row>0,-1,-1,-1,-1,-1,-1,-1,-1</Row><Row>-1,-1,-1,-1,-1,-1,0,-1,-1</Row><Row>-1,-1,1,-1,-1,-1,-1,-1,-1</Row><Row>-1,-1,-1,-1,-1,-1,-1,-1,-1</Row><Row>-1,0,-1,-1,-1,-1,-1,-1,-1</Row><Row>-1,-1,-1,-1,-1,-1,-1,-1,-1</Row><Row>-1,-1,-1,1,-1,-1,-1,-1,-1</Row><Row>2,-1,-1,-1,-1,-1,-1,-1,-1</Row><Row>1,0,-1,-1,-1,-1,-1,-1,-1</Row></BlockTypeData><ShapeInfo>16,-1,-1</ShapeInfo><Score>5</Score><TotalRescueDone>0</TotalRescueDone><TotalFreeRescueDone>0</TotalFreeRescueDone><PlacedBombs><Bomb rowID="6" columnID="0" bombCounter="9"/></PlacedBombs><RemainingTime>52</RemainingTime><MovesCount>5</MovesCount></SavedGame>)";

TEST(SavedGame, AGameSavedByAnEarlierBuildResumesAsItWas) {
    testing_support::HarnessOptions options;
    options.textPrefs = {{game::GameProgressManager::Key(GameMode::CHALLENGE), kSavedChallenge}};
    PlayGame g(options, GameMode::CHALLENGE);
    const Seen seen = Look(g);
    const std::vector<std::string> rows = {"A........", "......A..", "..B......", ".........", ".A.......",
                                           ".........", "*..B.....", "C........", "BA......."};
    EXPECT_EQ(seen.rows, rows);
    EXPECT_EQ(seen.ids[0][0], 1);
    EXPECT_EQ(seen.ids[8][1], 100);
    const game::Block& bomb = g.cell(6, 0);
    EXPECT_TRUE(bomb.isBomb);
    EXPECT_EQ(bomb.bombCounter, 9);
    EXPECT_EQ(seen.tray, (std::vector<int>{16, -1, -1}));
    EXPECT_EQ(seen.score, 5);
    EXPECT_EQ(seen.moves, 5);
    EXPECT_EQ(g.play->State().TotalRescueDone + g.play->State().TotalFreeRescueDone, 0);
    ASSERT_NE(g.play->timeSlider, nullptr);
    EXPECT_EQ(static_cast<int>(g.play->State().timeRemaining), 52);
}

TEST(SavedGame, BombsComeBackThroughTheirOwnElement) {
    PlayGame g({}, GameMode::BLAST);
    g.fill({"A........"});
    g.bomb(3, 3, 7);
    g.bomb(5, 8, 3);
    g.h.pauseApp(true);
    const std::string text = g.h.prefs.getString(game::GameProgressManager::Key(GameMode::BLAST));
    EXPECT_NE(text.find("<Row>-1,-1,-1,-1,-1,-1,-1,-1,-1</Row>"), std::string::npos);

    StartAgain(g, GameMode::BLAST);
    EXPECT_EQ(g.row(0), "A........");
    for (auto [r, c, counter] : {std::tuple{3, 3, 7}, {5, 8, 3}}) {
        const game::Block& bomb = g.cell(r, c);
        EXPECT_TRUE(bomb.isBomb && bomb.isFilled);
        EXPECT_EQ(bomb.bombCounter, counter);
        EXPECT_EQ(bomb.blockID, -1);
    }
}

TEST(SavedGame, AGameClosedDuringABombsRescueOfferComesBackToTheOffer) {
    // Left at 0, the bomb would never go off again: the next move would take it to -1, a counter no saved
    // game may hold, and the game after that would be lost.
    PlayGame g({}, GameMode::BLAST);
    g.fill({"A........"});
    g.bomb(3, 3, 0);
    g.h.pauseApp(true);

    StartAgain(g, GameMode::BLAST);
    ASSERT_EQ(g.cell(3, 3).bombCounter, 0);
    g.h.advance(game::Const::RESCUE_SOUND_TIME + game::Const::RESCUE_ALERT_TIME + 0.2f);
    EXPECT_EQ(game::StackManager::Instance(g.h.world).Peek(), "Rescue");
    EXPECT_EQ(g.play->ending.reason(), game::GameOverReason::BOMB_COUNTER_ZERO);
    game::CurrencyManager::Instance(g.h.world).AddCoinBalance(game::Const::RESCUE_COIN);
    ASSERT_TRUE(g.h.tap("Rescue/btn-rescue-using-coins"));
    g.h.advance(1.0f);
    EXPECT_EQ(g.cell(3, 3).bombCounter, 3) << "the rescue gives the bomb its moves back";
    EXPECT_EQ(game::StackManager::Instance(g.h.world).Peek(), "GamePlay");
}

TEST(SavedGame, TheCountdownComesBackInWholeSeconds) {
    PlayGame g({}, GameMode::TIMED);
    g.h.advance(12.35f);
    g.h.pauseApp(true);
    const std::string text = g.h.prefs.getString(game::GameProgressManager::Key(GameMode::TIMED));
    EXPECT_NE(text.find("<RemainingTime>47</RemainingTime>"), std::string::npos) << text;

    StartAgain(g, GameMode::TIMED);
    ASSERT_NE(g.play->timeSlider, nullptr);
    EXPECT_EQ(static_cast<int>(g.play->State().timeRemaining), 47);
    g.h.advance(2.05f);
    EXPECT_EQ(static_cast<int>(g.play->State().timeRemaining), 45) << "the restored countdown keeps ticking";
}

TEST(SavedGame, RowsOfEightValuesGiveAnEightColumnBoard) {
    std::string rows;
    for (int r = 0; r < 8; ++r) rows += r == 7 ? "<Row>-1,-1,-1,-1,-1,-1,-1,9</Row>" : "<Row>-1,-1,-1,-1,-1,-1,-1,-1</Row>";
    std::string types;
    for (int r = 0; r < 8; ++r) types += r == 7 ? "<Row>-1,-1,-1,-1,-1,-1,-1,1</Row>" : "<Row>-1,-1,-1,-1,-1,-1,-1,-1</Row>";
    testing_support::HarnessOptions options;
    options.textPrefs["GameProgressCLASSIC"] =
        "<S><ModeName>CLASSIC</ModeName><BlockData>" + rows + "</BlockData><BlockTypeData>" + types +
        "</BlockTypeData><ShapeInfo>-1,-1,-1</ShapeInfo><Score>5</Score><TotalRescueDone>0</TotalRescueDone>"
        "<TotalFreeRescueDone>0</TotalFreeRescueDone><MovesCount>2</MovesCount></S>";
    PlayGame g(options);
    ASSERT_EQ(g.view->blockGrid.size(), 64u);
    const game::Block* corner = g.view->CellAt(7, 7);
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->blockID, 9);
    EXPECT_EQ(corner->blockType, BlockType::B);
    EXPECT_EQ(g.score->Score, 5);
    EXPECT_EQ(g.play->State().MoveCount, 2);
}

TEST(SavedGame, ADamagedDocumentStartsAFreshGameLogsOnceAndIsDeleted) {
    // The board itself is fine; the tray names a shape the catalogue lacks, so nothing of it is restored.
    std::string rows, types;
    for (int r = 0; r < 9; ++r) {
        rows += "<Row>4,4,4,-1,-1,-1,-1,-1,-1</Row>";
        types += "<Row>0,0,0,-1,-1,-1,-1,-1,-1</Row>";
    }
    for (const std::string& text :
         {std::string("<S><ModeName>CLASSIC</ModeName><BlockData>") + rows + "</BlockData><BlockTypeData>" + types +
              "</BlockTypeData><ShapeInfo>4,999,4</ShapeInfo><Score>50</Score><TotalRescueDone>0</TotalRescueDone>"
              "<TotalFreeRescueDone>0</TotalFreeRescueDone><MovesCount>3</MovesCount></S>",
          std::string("not a saved game")}) {
        SCOPED_TRACE(text);
        testing_support::HarnessOptions options;
        options.textPrefs["GameProgressCLASSIC"] = text;
        PlayGame g(options);
        EXPECT_EQ(g.row(0), ".........");
        EXPECT_EQ(g.score->Score, 0);
        EXPECT_EQ(g.play->State().MoveCount, 0);
        EXPECT_EQ(ErrorLines(g.h.platform, "The saved CLASSIC game cannot be resumed"), 1);
        EXPECT_FALSE(g.h.prefs.hasKey("GameProgressCLASSIC"));
    }
}

TEST(SavedGame, GoingHomeSavesAndAnEndedGameIsDeleted) {
    PlayGame g;
    g.fill({"ABC......"});
    ASSERT_TRUE(g.h.tap("GamePlay/btn-pause"));
    g.h.advance(0.5f);
    ASSERT_TRUE(g.h.tap("Paused/btn-home"));
    g.h.advance(1.0f);
    ASSERT_FALSE(game::StackManager::Instance(g.h.world).gamePlayScreen) << "the game was left";
    const std::string key = game::GameProgressManager::Key(GameMode::CLASSIC);
    ASSERT_TRUE(g.h.prefs.hasKey(key));

    StartAgain(g, GameMode::CLASSIC);
    EXPECT_EQ(g.row(0), "ABC......");
    // Saved again at a pause, then the game ends: the next game must not resume it.
    g.h.pauseApp(true);
    ASSERT_TRUE(g.h.prefs.hasKey(key));
    g.play->OnGameOver();
    g.h.advance(1.0f);
    EXPECT_EQ(game::StackManager::Instance(g.h.world).Peek(), "GameOver");
    EXPECT_FALSE(g.h.prefs.hasKey(key));
}

// A killed process never goes to the background first, so the game is kept after every drop; the head-up
// display's home, which says it does not save, throws that copy away.
TEST(SavedGame, EveryDropIsKeptAndTheDisplaysHomeThrowsItAway) {
    PlayGame g;
    const std::string key = game::GameProgressManager::Key(GameMode::CLASSIC);
    g.h.advance(0.5f);
    EXPECT_FALSE(g.h.prefs.hasKey(key)) << "nothing to keep before the first drop";
    ASSERT_TRUE(g.give(0, play_testing::kOne, {game::BlockType::A}));
    g.drop(*g.tray->ShapeInSlot(*g.tray->ShapeContainers[0]), 4, 4);
    g.h.advance(0.5f);
    ASSERT_EQ(g.play->State().MoveCount, 1);
    ASSERT_TRUE(g.h.prefs.hasKey(key)) << "kept without a pause";

    StartAgain(g, GameMode::CLASSIC);  // as the next start after a kill
    EXPECT_EQ(g.row(4), "....A....");
    EXPECT_EQ(g.play->State().MoveCount, 1);

    ASSERT_TRUE(g.give(0, play_testing::kOne, {game::BlockType::B}));
    g.drop(*g.tray->ShapeInSlot(*g.tray->ShapeContainers[0]), 0, 0);
    g.h.advance(0.5f);
    ASSERT_TRUE(g.h.prefs.hasKey(key)) << "the resumed game is kept again at its next drop";
    ASSERT_TRUE(g.h.tap("GamePlay/btn-home"));
    g.h.advance(0.5f);
    ASSERT_TRUE(g.h.tap("Leave-Confirm-Game/btn-leave"));
    g.h.advance(1.0f);
    EXPECT_FALSE(g.h.prefs.hasKey(key));
}

TEST(SavedGame, ARestartFromThePauseScreenIsFresh) {
    PlayGame g;
    g.fill({"ABC......"});
    g.h.pauseApp(true);
    g.h.pauseApp(false);
    ASSERT_TRUE(g.h.tap("GamePlay/btn-pause"));
    g.h.advance(0.5f);
    ASSERT_TRUE(g.h.tap("Paused/btn-reset"));
    g.h.advance(1.0f);
    g.findGame();
    EXPECT_EQ(g.row(0), ".........");
    EXPECT_FALSE(g.h.prefs.hasKey(game::GameProgressManager::Key(GameMode::CLASSIC)));
}

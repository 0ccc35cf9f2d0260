// Long seeded play of every mode on the real scene, checked after every move: the score grows by exactly
// the points the rules give the drop on the board before it, `MoveCount` counts the drops, no cell is a
// bomb and coloured at once, the tray is packed to the left, the screen stack holds each name once and
// only screens that are shown, and input is never kept locked past its gate. Pauses of the application,
// restarts of the whole program (a new scene on the same store, resuming the saved game), undos, tray
// exchanges and rescues bought with coins are mixed in between the drops.
//
// KESTRUNE_SOAK_GAMES sets how many games are played in all (the soak target plays as many as asked);
// KESTRUNE_SOAK_SEED plays the one game of that seed alone. Each game's draws come from its own seed only,
// so a game that fails in a long soak fails the same way alone, and the failure names the command.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "Harness.h"
#include "game/Const.h"
#include "game/board/Block.h"
#include "game/board/ShapeInfo.h"
#include "game/core/DropRules.h"
#include "game/frame/GameController.h"
#include "game/frame/GameRandom.h"
#include "game/frame/InputManager.h"
#include "game/frame/StackManager.h"
#include "game/hud/PlayView.h"
#include "game/play/GamePlay.h"
#include "game/score/ScoreManager.h"
#include "game/tray/BlockShapeSpawner.h"

namespace fs = std::filesystem;
using testing_support::Harness;
using testing_support::kFrame;

namespace {

constexpr game::GameMode kModes[] = {game::GameMode::CLASSIC, game::GameMode::BLAST, game::GameMode::TIMED,
                                     game::GameMode::CHALLENGE};
// Past this a game counts as played out: a soak game that never ends must not hold the suite up.
constexpr int kMaxMovesPerGame = 150;
constexpr std::uint32_t kFirstSeed = 7000;  // game i plays from seed kFirstSeed + i, in mode i of kModes
// The longest a game holds input: the rescue offer's sound and alert, which may begin while a button's
// gate still holds it, counted in whole frames. The failsafe would only step in at 30 s.
constexpr float kLongestFairLock = game::Const::INPUT_LOCK_TIME + game::Const::RESCUE_SOUND_TIME +
                                   game::Const::RESCUE_ALERT_TIME + kFrame;

struct Figures {
    int games = 0, moves = 0, pauses = 0, restarts = 0, popUpsClosed = 0, gameOvers = 0;
    int undos = 0, exchanges = 0, rescues = 0;
    float longestLock = 0;
};

class SoakGame {
public:
    SoakGame(game::GameMode mode, std::uint32_t seed, fs::path store, Figures& figures)
        : mode_(mode), seed_(seed), random_(seed), store_(std::move(store)), figures_(figures) {}

    // Plays until the game ends or the move cap; returns the first fault found, or nothing.
    std::string Play() {
        if (std::string why = Start(); !why.empty()) return why;
        struct Action {
            int weight;
            std::string (SoakGame::*run)();
            const char* name;
        };
        // Everything a player does between two drops goes in this table, weighted by how often.
        static constexpr Action kActions[] = {{20, &SoakGame::Drop, "drop"},
                                              {1, &SoakGame::PauseAndResume, "pause"},
                                              {1, &SoakGame::Restart, "restart"},
                                              {2, &SoakGame::UndoLastDrop, "undo"},
                                              {1, &SoakGame::Exchange, "exchange"}};
        int total = 0;
        for (const Action& a : kActions) total += a.weight;
        std::string lastAction = "the start";
        while (!over_ && moves_ < kMaxMovesPerGame) {
            int pick = static_cast<int>(random_() % static_cast<unsigned>(total));
            const Action* action = kActions;
            while (pick >= action->weight) pick -= (action++)->weight;
            if (std::string why = (this->*(action->run))(); !why.empty())
                return std::string(game::ModeName(mode_)) + " seed " + std::to_string(seed_) + ", move " +
                       std::to_string(moves_) + " (" + action->name + " after " + lastAction + "): " + why;
            lastAction = action->name;
        }
        if (h_->platform.logged(engine::LogLevel::Error, "Touch Error!")) return "the 30 s input failsafe was needed";
        return "";
    }

private:
    std::string Start() {
        testing_support::HarnessOptions options;
        options.storePath = store_.string();
        // Enough coins for every aid the soak buys.
        options.intPrefs = {{"coinBalance", 100000}};
        h_ = std::make_unique<Harness>(options);
        // A program started again draws afresh, from this game's own stream, and starts with input open.
        game::GameRandom::Seed(h_->world, random_());
        locked_ = 0;
        game::GameController::gameMode(h_->world) = mode_;
        game::StackManager::Instance(h_->world).ActivateGamePlay();
        if (std::string why = Advance(1.0f); !why.empty()) return why;
        play_ = game::GamePlay::Find(h_->world);
        view_ = game::PlayView::Find(h_->world);
        tray_ = game::BlockShapeSpawner::Find(h_->world);
        score_ = game::ScoreManager::Find(h_->world);
        if (!play_ || !view_ || !tray_ || !score_) return "no game on screen";
        return CloseScreensOverTheGame();
    }

    // Frames of the manual clock, watching the input gate at each one.
    std::string Advance(float seconds) {
        const int frames = std::max(1, static_cast<int>(seconds / kFrame + 0.5f));
        for (int i = 0; i < frames; ++i) {
            h_->step();
            if (game::InputManager::isTouchAvailable(h_->world)) {
                locked_ = 0;
                continue;
            }
            locked_ += kFrame;
            figures_.longestLock = std::max(figures_.longestLock, locked_);
            if (locked_ > kLongestFairLock) return "input locked for " + std::to_string(locked_) + " s";
        }
        return "";
    }

    // Until the clears of the last drop have broken their cells and the tray has been refilled.
    std::string Settle() {
        for (float waited = 0; waited < 10.0f; waited += 0.25f) {
            if (std::string why = Advance(0.25f); !why.empty()) return why;
            if (!GameShown() || (!play_->IsClearing() && waited >= 0.75f)) return "";
        }
        return "a clear still breaking its cells after 10 s";
    }

    bool GameShown() const {
        auto& stack = game::StackManager::Instance(h_->world);
        return stack.gamePlayScreen && !stack.gamePlayScreen->markedForDestroy() &&
               game::GamePlay::Find(h_->world) == play_;
    }

    // The level-up banner and whatever else opens over the game are closed as a player would; the end of
    // the game ends the soak game.
    std::string CloseScreensOverTheGame() {
        auto& stack = game::StackManager::Instance(h_->world);
        for (int tries = 0; tries < 4; ++tries) {
            if (!GameShown() || std::count(stack.screenStack.begin(), stack.screenStack.end(), "GameOver")) {
                over_ = true;
                ++figures_.gameOvers;
                return "";
            }
            const std::string top = stack.Peek();
            if (top == "GamePlay") return "";
            ++figures_.popUpsClosed;
            if (top == "LevelUp") {
                if (std::string why = Advance(2.0f); !why.empty()) return why;
                h_->tap("LevelUp");
            } else if (top == "Rescue" && random_() % 2 == 0) {
                // Bought with coins: the game goes on.
                ++figures_.rescues;
                h_->tap("Rescue/btn-rescue-using-coins");
                if (std::string why = Advance(1.0f); !why.empty()) return why;
                if (std::string why = Settle(); !why.empty()) return why;
            } else {
                h_->back();
            }
            if (std::string why = Advance(1.0f); !why.empty()) return why;
        }
        return "cannot get back to the game from " + game::StackManager::Instance(h_->world).Peek();
    }

    std::string Drop() {
        game::BoardState board = play_->State().boardState;
        struct Candidate {
            game::ShapeInfo* shape;
            game::DropShape drop;
            game::placement::Cell anchor;
            game::DropOutcome outcome;
        };
        std::vector<Candidate> fits;
        for (engine::Node* slot : tray_->ShapeContainers) {
            game::ShapeInfo* shape = tray_->ShapeInSlot(*slot);
            if (!shape) continue;
            game::DropShape drop{shape->ShapeID, {}, {}};
            for (const auto& b : shape->ShapeBlocks) {
                drop.blocks.push_back({b.rowID, b.columnID});
                drop.classes.push_back(b.blockType);
            }
            for (int r = 0; r < board.rows; ++r)
                for (int c = 0; c < board.columns; ++c)
                    if (game::DropOutcome o = game::ResolveDrop(board, drop, {r, c}); o.fits)
                        fits.push_back({shape, drop, {r, c}, std::move(o)});
        }
        if (fits.empty()) {
            // Nothing fits, or the tray is still being refilled: either the tray fills or the game ends on
            // its own within a few seconds.
            if (std::string why = Advance(4.0f); !why.empty()) return why;
            if (std::string why = CloseScreensOverTheGame(); !why.empty()) return why;
            if (over_) return "";
            if (++waitsWithoutAMove_ == 3) return "no drop fits for 12 s, yet the game goes on";
            return "";
        }
        waitsWithoutAMove_ = 0;
        Candidate& pick = fits[random_() % fits.size()];
        const int scoreBefore = score_->Score, movesBefore = play_->State().MoveCount;
        const game::BoardState boardBefore = play_->State().boardState;

        engine::Node& shapeNode = pick.shape->node();
        const engine::Vec2 grab = shapeNode.worldPosition();
        h_->pointerDown(grab);
        h_->step();
        const engine::Vec2 offset = pick.shape->firstBlock.block->worldPosition() - shapeNode.worldPosition();
        const engine::Vec2 lift{0, game::Const::DRAG_OFFSET_WORLD * engine::kUnitsPerWorld};
        const engine::Vec2 target =
            view_->CellAt(pick.anchor.row, pick.anchor.column)->node().worldPosition() - offset - lift;
        h_->pointerMove(grab + engine::Vec2(0, 40));
        h_->step();
        h_->pointerMove(target);
        h_->step();
        h_->pointerUp(target);
        if (std::string why = Settle(); !why.empty()) return why;

        if (!GameShown()) return CloseScreensOverTheGame();
        // A screen that opened over the game during the drag (the level-up banner of the drop before)
        // took the touch away, and the shape went back to the tray.
        // So did the rescue offer of a countdown that ran out meanwhile: it holds input until its screen opens.
        const bool covered = game::StackManager::Instance(h_->world).Peek() != "GamePlay" ||
                             !game::InputManager::isTouchAvailable(h_->world);
        if (covered && play_->State().MoveCount == movesBefore) {
            if (score_->Score != scoreBefore) return "a drop that was taken away scored";
            if (std::string why = Advance(3.0f); !why.empty()) return why;
            return CloseScreensOverTheGame();
        }
        ++moves_;
        ++figures_.moves;
        if (play_->State().MoveCount != movesBefore + 1)
            return "MoveCount went from " + std::to_string(movesBefore) + " to " + std::to_string(play_->State().MoveCount) +
                   " after a drop of shape " + std::to_string(pick.drop.shapeID) + " at " + std::to_string(pick.anchor.row) +
                   "," + std::to_string(pick.anchor.column) + " (" + game::StackManager::Instance(h_->world).Peek() + ")";
        if (score_->Score != scoreBefore + pick.outcome.score.points)
            return "the score went from " + std::to_string(scoreBefore) + " to " + std::to_string(score_->Score) +
                   " for a drop the rules give " + std::to_string(pick.outcome.score.points);
        if (std::string why = CheckState(); !why.empty()) return why;
        beforeLastDrop_ = {boardBefore, scoreBefore};
        return CloseScreensOverTheGame();
    }

    // Takes back the last drop: score and board as they were before it (bombs stay as they are, so the
    // board is compared in the modes without them), the move count as it is.
    std::string UndoLastDrop() {
        // A press the player could not make (input held by a screen change) is not tried.
        if (play_->undoCount == 0 || play_->IsClearing() || !beforeLastDrop_ || !InputOpen()) return "";
        const int moves = play_->State().MoveCount;
        if (!h_->tap("btn-undo-block")) return "no undo button";
        // The tray's shapes slide back into their slots before the next drag.
        if (std::string why = Settle(); !why.empty()) return why;
        ++figures_.undos;
        if (score_->Score != beforeLastDrop_->score)
            return "undo left the score at " + std::to_string(score_->Score) + ", not " +
                   std::to_string(beforeLastDrop_->score);
        if (play_->State().MoveCount != moves) return "undo changed the move count";
        const bool bombs = mode_ == game::GameMode::BLAST || mode_ == game::GameMode::CHALLENGE;
        if (!bombs && play_->State().boardState != beforeLastDrop_->board) return "undo did not bring the board back";
        beforeLastDrop_.reset();
        return CheckState();
    }

    // A fresh tray for coins: the exchange shape is always dealt.
    std::string Exchange() {
        if (play_->IsClearing() || !InputOpen()) return "";
        const int score = score_->Score;
        if (!h_->tap("btn-change-block-container")) return "no exchange button";
        // The new shapes slide into their slots before the next drag.
        if (std::string why = Settle(); !why.empty()) return why;
        ++figures_.exchanges;
        beforeLastDrop_.reset();
        if (score_->Score != score) return "the exchange changed the score";
        bool dealt = false;
        for (engine::Node* slot : tray_->ShapeContainers)
            if (const game::ShapeInfo* shape = tray_->ShapeInSlot(*slot))
                dealt = dealt || shape->ShapeID == game::Const::EXCHANGE_SHAPE_ID;
        if (!dealt) return "an exchange without the exchange shape";
        if (std::string why = CheckState(); !why.empty()) return why;
        return CloseScreensOverTheGame();
    }

    std::string PauseAndResume() {
        ++figures_.pauses;
        h_->pauseApp(true);
        if (std::string why = Advance(0.5f); !why.empty()) return why;
        h_->pauseApp(false);
        if (std::string why = Advance(0.5f); !why.empty()) return why;
        return CheckState();
    }

    // The program is closed in the background (which saves) and started again: the same game comes back.
    std::string Restart() {
        if (play_->IsClearing()) return "";
        ++figures_.restarts;
        const game::BoardState before = play_->State().boardState;
        const int score = score_->Score, moves = play_->State().MoveCount;
        h_->pauseApp(true);
        h_.reset();
        if (std::string why = Start(); !why.empty()) return "after a restart: " + why;
        if (over_) return "";
        if (play_->State().boardState != before) return "the board came back changed after a restart";
        if (score_->Score != score || play_->State().MoveCount != moves)
            return "score " + std::to_string(score) + " and moves " + std::to_string(moves) + " came back as " +
                   std::to_string(score_->Score) + " and " + std::to_string(play_->State().MoveCount);
        return CheckState();
    }

    bool InputOpen() const {
        return game::InputManager::isTouchAvailable(h_->world) && game::StackManager::Instance(h_->world).Peek() == "GamePlay";
    }

    std::string CheckState() {
        const game::BoardState& board = play_->State().boardState;
        for (game::Block* b : view_->blockGrid) {
            const std::string at = "cell " + std::to_string(b->rowID) + "," + std::to_string(b->columnID);
            if (b->isBomb && b->blockType != game::BlockType::NONE) return at + " is a bomb and coloured";
            // Once no clear is breaking cells, each cell shows exactly what the game holds there.
            if (play_->IsClearing()) continue;
            const game::BoardCell& kept = board.cells[board.Index(b->rowID, b->columnID)];
            const bool shown = b->isFilled && b->blockImage && b->blockImage->picture;
            if (shown != kept.isFilled || b->isBomb != kept.isBomb || (kept.isFilled && b->blockType != kept.blockType))
                return at + " does not show what the game holds there";
        }
        bool gap = false;
        for (engine::Node* slot : tray_->ShapeContainers) {
            const bool filled = tray_->ShapeInSlot(*slot) != nullptr;
            if (filled && gap) return "the tray is not packed to the left";
            gap = gap || !filled;
        }
        auto& stack = game::StackManager::Instance(h_->world);
        std::set<std::string> seen;
        for (const std::string& name : stack.screenStack) {
            if (!seen.insert(name).second) return "the stack holds " + name + " twice";
            engine::Node* screen = name == "GamePlay" ? stack.gamePlayScreen.get() : h_->find(name);
            if (!screen || !screen->activeInHierarchy()) return "the stack holds " + name + ", which is not shown";
        }
        return "";
    }

    game::GameMode mode_;
    std::uint32_t seed_;
    std::mt19937 random_;
    fs::path store_;
    Figures& figures_;
    std::unique_ptr<Harness> h_;
    game::GamePlay* play_ = nullptr;
    game::PlayView* view_ = nullptr;
    game::BlockShapeSpawner* tray_ = nullptr;
    game::ScoreManager* score_ = nullptr;
    int moves_ = 0;
    bool over_ = false;
    float locked_ = 0;
    int waitsWithoutAMove_ = 0;
    struct Before {
        game::BoardState board;
        int score;
    };
    std::optional<Before> beforeLastDrop_;  // what an undo of the last drop brings back
};

int SoakGames() {
    const char* env = std::getenv("KESTRUNE_SOAK_GAMES");
    return env && std::atoi(env) > 0 ? std::atoi(env) : 20;
}

// The games to play: the one of KESTRUNE_SOAK_SEED, or the first KESTRUNE_SOAK_GAMES.
std::pair<int, int> SoakRange() {
    if (const char* env = std::getenv("KESTRUNE_SOAK_SEED")) {
        const long seed = std::atol(env);
        if (seed >= kFirstSeed) return {static_cast<int>(seed - kFirstSeed), static_cast<int>(seed - kFirstSeed) + 1};
        ADD_FAILURE() << "KESTRUNE_SOAK_SEED " << env << ": the soak's seeds start at " << kFirstSeed;
        return {0, 0};
    }
    return {0, SoakGames()};
}

std::string ReplayCommand(std::uint32_t seed) {
    return "KESTRUNE_SOAK_SEED=" + std::to_string(seed) + " " + fs::read_symlink("/proc/self/exe").string() +
           " --gtest_filter='Soak.*'";
}

}  // namespace

TEST(Soak, EveryModePlaysOnWithTheRulesAndTheScreensInStep) {
    std::string pattern = (fs::temp_directory_path() / "kestrune-soak-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    Figures figures;
    const auto [first, end] = SoakRange();
    for (int i = first; i < end; ++i) {
        const game::GameMode mode = kModes[i % std::size(kModes)];
        const fs::path store = dir / ("game-" + std::to_string(i) + ".db");
        const std::uint32_t seed = kFirstSeed + static_cast<std::uint32_t>(i);
        std::string why = SoakGame(mode, seed, store, figures).Play();
        ++figures.games;
        ASSERT_TRUE(why.empty()) << why << "\nreplay this game alone: " << ReplayCommand(seed);
    }
    fs::remove_all(dir);
    std::cout << "[soak] " << figures.games << " games, " << figures.moves << " moves, " << figures.pauses
              << " pauses, " << figures.restarts << " restarts, " << figures.popUpsClosed << " pop-ups closed, "
              << figures.undos << " undos, " << figures.exchanges << " exchanges, " << figures.rescues << " rescues, "
              << figures.gameOvers << " games played to their end; input locked at most " << figures.longestLock
              << " s at a time" << std::endl;
}

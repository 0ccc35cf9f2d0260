// GameProgressManager.cpp: writing the game on screen into its saved document, and reading a stored
// document back within what this screen's board and rules can take.
#include "game/save/GameProgressManager.h"

#include "engine/World.h"
#include "game/frame/GameController.h"

namespace game {

namespace {

constexpr const char* kTemplateName = "BoardTemplate";
// No board wider or taller than this fits the screen; a document describing one is damaged.
constexpr int kMaxBoardSide = 12;

}  // namespace

// Saving, reading and clearing all build the key here, so each mode's game is found again under
// the same entry.
std::string GameProgressManager::Key(GameMode mode) { return std::string("GameProgress") + ModeName(mode); }

void GameProgressManager::SaveGame() {
    const GameMode mode = GameController::gameMode(world());
    if (mode == GameMode::TUTORIAL) return;
    world().log(engine::LogLevel::Debug, "Save Game");
    if (!gameState) return;
    const std::string* templateText = world().findText(kTemplateName);
    if (!templateText) {
        world().log(engine::LogLevel::Error, "The text resource \"BoardTemplate\" is missing: the game is not saved.");
        return;
    }

    // Taken once, so the deal and the document describe the same moment of the game.
    const GameState game = gameState();
    std::optional<SavedDeal> deal;
    if (dailyDeal && mode == GameMode::DAILY) deal = dailyDeal(game);

    std::optional<std::string> text = savedgame::Write(*templateText, game, deal);
    // Leaving before the write keeps whatever was stored for this mode earlier.
    if (!text) {
        world().log(engine::LogLevel::Error, "The text resource \"BoardTemplate\" is not XML: the game is not saved.");
        return;
    }
    world().prefs().setString(Key(mode), *text);
}

std::shared_ptr<PreviousSessionData> GameProgressManager::GetPreviousSessionData() {
    const GameMode mode = GameController::gameMode(world());
    if (mode == GameMode::TUTORIAL) return nullptr;
    const std::string text = world().prefs().getString(Key(mode));
    // No stored text is the ordinary case of a fresh start, so it is not logged as an error.
    if (text.empty()) return nullptr;

    savedgame::Limits limits;
    limits.maxSide = kMaxBoardSide;
    limits.slotCount = rules.slotCount;
    // Shapes are checked against the catalogue in the rules, which must therefore be filled in
    // before a saved game is read.
    limits.hasShape = [this](int id) { return rules.Shape(id) != nullptr; };
    savedgame::ReadResult read = savedgame::Read(text, mode, limits);
    if (!read.data) {
        world().log(engine::LogLevel::Error, std::string("The saved ") + ModeName(mode) +
                                                 " game cannot be resumed (" + read.error + "): a new game starts.");
        return nullptr;
    }
    return std::make_shared<PreviousSessionData>(std::move(*read.data));
}

// The entry is chosen by the mode current at the call, so clear before switching to another mode.
void GameProgressManager::ClearProgress() { world().prefs().deleteKey(Key(GameController::gameMode(world()))); }

void GameProgressManager::onApplicationPause(bool paused) {
    if (paused) SaveGame();
}

void GameProgressManager::update() {
    if (!moveCount) return;
    const int moves = moveCount();
    if (moves == savedMoves_) return;
    // The first count seen is only noted, as nothing has been played since. If it is 7, no save
    // follows; when it becomes 8, the game is saved.
    const bool dropped = savedMoves_.has_value();
    // Noted before saving, so a save that fails is not tried again every frame but at the next
    // change of the count or when the application pauses.
    savedMoves_ = moves;
    if (dropped) SaveGame();
}

}  // namespace game

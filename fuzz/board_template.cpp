// Any text as the saved game's template document: the writer either refuses it or writes a document
// whose values read back as the ones it was given (score, moves and tray).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/save/SavedGameDocument.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

game::SavedGame Sample() {
    game::SavedGame g;
    g.mode = game::GameMode::BLAST;
    g.board = game::BoardState::Empty(9, 9, 3);
    for (int i = 0; i < 81; i += 7) {
        game::BoardCell& cell = g.board.cells[i];
        cell.isFilled = true;
        cell.blockID = i % 30;
        cell.blockType = static_cast<game::BlockType>(i % 3);
    }
    g.board.cells[40] = {1, game::BlockType::NONE, true, true, 5};
    g.shapeInfo = "3,-1,12";
    g.score = 4321;
    g.movesCount = 77;
    return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const game::SavedGame game = Sample();
    const std::optional<std::string> text = game::savedgame::Write(std::string(reinterpret_cast<const char*>(data), size), game);
    if (!text) return 0;
    const game::savedgame::ReadResult read = game::savedgame::Read(*text, game.mode, {});
    // A template holding rows or bombs of its own reads as a different game or none; one that reads as a
    // game must read as this one where the writer set the values.
    if (!read.data) return 0;
    Check(read.data->score == game.score);
    Check(read.data->movesCount == game.movesCount);
    Check(read.data->shapeInfo == game.shapeInfo);
    return 0;
}

// GameBoardGenerator.h: lays out the grid of cells when a game starts, numbering and shading the areas,
// at a resumed game's board size; the play view keeps the cells it makes and hands it the
// pictures they show.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Node.h"
#include "engine/Picture.h"
#include "game/board/BlockPictures.h"
#include "game/save/SavedGameDocument.h"

namespace game {

class Block;

class GameBoardGenerator : public engine::Behaviour {
public:
    int TotalRows = 9;
    int TotalColumns = 9;
    int AreaSize = 3;
    int blockSpace = 5;
    engine::Node* BoardContent = nullptr;
    engine::Prefab emptyBlockTemplate;
    const engine::Picture* emptyBlockSprite1 = nullptr;
    const engine::Picture* emptyBlockSprite2 = nullptr;
    int startPosx = 0;
    int startPosy = 0;
    int blockWidth = 56;
    int blockHeight = 56;
    int cellIndex = 0;
    float BlockSize = 1.0f;
    std::shared_ptr<PreviousSessionData> previousSessionData;  // the saved game this game resumes, if any

    // Reads the saved game of the mode, before the play view lays the board out.
    void start() override;

    // Every cell of the board in row-major order, empty, each showing `pictures`; none without
    // BoardContent. A resumed game's board size comes from its saved rows (the play view shows
    // the saved game on them). The stored saved game is deleted, whether or not there was one.
    std::vector<Block*> GenerateBoard(const BlockPictures& pictures);
    engine::Node& GenerateNewBlock(int rowIndex, int columnIndex);
    int GetAreaNumber(int rowIndex, int columnIndex) const;
    const engine::Picture* GetAreaSprite(int rowIndex, int columnIndex) const;
};

}  // namespace game

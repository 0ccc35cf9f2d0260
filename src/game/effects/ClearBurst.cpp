// ClearBurst.cpp: the flash of the completed lines, the breaking blocks' swell and the colour rule's
// blocks leaving for the cleared lines.
#include "game/effects/ClearBurst.h"

#include <utility>

#include "engine/Tween.h"
#include "game/board/Block.h"

namespace game {

namespace {

// Plays a clear in two stages. Play flashes the line cells and notes the centre of those lines for
// each extra cell; Break later takes that note and either sends the piece there or swells it in
// place. Play must come before the Break calls of its clear, or the extra cells would find no
// target and merely swell.
constexpr float kFlashOpacity = 0.85f;
constexpr float kFlashTime = 0.35f;
constexpr float kSwellScale = 1.4f;
constexpr float kSwellTime = 0.28f;
constexpr float kLeaveTime = 0.45f;
constexpr float kLeaveScale = 0.2f;

}  // namespace

void ClearBurst::Play(const std::vector<Block*>& grid, const DropOutcome& clear) {
    std::vector<int> lineCells;
    for (const auto* group : {&clear.rows, &clear.columns, &clear.areas})
        for (const std::vector<int>& line : *group) lineCells.insert(lineCells.end(), line.begin(), line.end());

    engine::Vec2 centre{0, 0};
    for (int i : lineCells) {
        // A cell where a completed row and column cross is listed twice, so it counts double in
        // the centre and its flash is simply started again.
        centre += grid[i]->node().worldPosition();
        if (engine::Image* image = flash.Show(*grid[i], i, engine::Color::white().withAlpha(kFlashOpacity)))
            engine::tween::fade(*image, 0.0f, kFlashTime).onComplete([this, i] { flash.Hide(i); });
    }
    // Without line cells there is no centre, and the division below would be by zero.
    if (lineCells.empty()) return;
    centre = centre * (1.0f / static_cast<float>(lineCells.size()));
    if (leaveFor_.size() < grid.size()) leaveFor_.resize(grid.size());
    for (int i : clear.extraCells) leaveFor_[i] = centre;
}

void ClearBurst::Break(const Block& cell, int index) {
    std::optional<engine::Vec2> leaveFor;
    // The exchange empties the slot, so a target serves one break and cannot draw away a later
    // block at the same index. It stands before the early return so that a cell without a piece
    // gives up its target too.
    if (index >= 0 && index < static_cast<int>(leaveFor_.size())) leaveFor = std::exchange(leaveFor_[index], std::nullopt);
    // An empty cell of a rescued line, or a bomb, breaks without a piece.
    if (cell.blockType == BlockType::NONE || !cell.blockImage || !cell.blockImage->picture) return;
    engine::Image* piece = pieces.Show(cell, index, engine::Color::white());
    if (!piece) return;
    piece->picture = cell.blockImage->picture;
    engine::Node& at = piece->node();
    if (leaveFor) {
        engine::tween::move(at, at.localPosition() + (*leaveFor - at.worldPosition()), kLeaveTime).ease(engine::Ease::InBack);
        engine::tween::scale(at, kLeaveScale, kLeaveTime).ease(engine::Ease::InQuad);
    } else {
        engine::tween::scale(at, kSwellScale, kSwellTime).ease(engine::Ease::OutCubic);
    }
    engine::tween::fade(*piece, 0.0f, leaveFor ? kLeaveTime : kSwellTime).onComplete([this, index] { pieces.Hide(index); });
}

}  // namespace game

// ClearBurst.cpp: the flash of the completed lines, the breaking blocks' swell and the colour rule's
// blocks leaving for the cleared lines.
#include "game/play/effects/ClearBurst.h"

#include <algorithm>

#include "engine/Tween.h"
#include "game/board/Block.h"

namespace game {

namespace {

constexpr float kFlashOpacity = 0.85f;
constexpr float kFlashTime = 0.35f;
constexpr float kSwellScale = 1.4f;
constexpr float kSwellTime = 0.28f;
constexpr float kLeaveTime = 0.45f;
constexpr float kLeaveScale = 0.2f;

}  // namespace

void ClearBurst::Play(const std::vector<Block*>& grid, const DropOutcome& clear, float step) {
    std::vector<int> lineCells;
    for (const auto* group : {&clear.rows, &clear.columns, &clear.areas})
        for (const std::vector<int>& line : *group) lineCells.insert(lineCells.end(), line.begin(), line.end());

    engine::Vec2 centre{0, 0};
    for (int i : lineCells) {
        centre += grid[i]->node().worldPosition();
        if (engine::Image* image = flash.Show(*grid[i], i, engine::Color::white().withAlpha(kFlashOpacity)))
            engine::tween::fade(*image, 0.0f, kFlashTime).onComplete([this, i] { flash.Hide(i); });
    }
    if (!lineCells.empty()) centre = centre * (1.0f / static_cast<float>(lineCells.size()));

    for (std::size_t n = 0; n < clear.breaking.size(); ++n) {
        const int i = clear.breaking[n];
        const Block& cell = *grid[i];
        // An empty cell of a rescued line, or a bomb, breaks without a piece.
        if (cell.blockType == BlockType::NONE || !cell.blockImage || !cell.blockImage->picture) continue;
        engine::Image* piece = pieces.Show(cell, i, engine::Color::white());
        if (!piece) continue;
        piece->picture = cell.blockImage->picture;
        engine::Node& at = piece->node();
        // The piece lies on its block until the block breaks, then goes.
        const float breaks = step * static_cast<float>(n);
        const bool leaving = std::find(clear.extraCells.begin(), clear.extraCells.end(), i) != clear.extraCells.end();
        if (leaving) {
            engine::tween::move(at, at.localPosition() + (centre - at.worldPosition()), kLeaveTime)
                .delay(breaks)
                .ease(engine::Ease::InBack);
            engine::tween::scale(at, kLeaveScale, kLeaveTime).delay(breaks).ease(engine::Ease::InQuad);
        } else {
            engine::tween::scale(at, kSwellScale, kSwellTime).delay(breaks).ease(engine::Ease::OutCubic);
        }
        engine::tween::fade(*piece, 0.0f, leaving ? kLeaveTime : kSwellTime)
            .delay(breaks)
            .onComplete([this, i] { pieces.Hide(i); });
    }
}

}  // namespace game

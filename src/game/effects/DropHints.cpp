// DropHints.cpp: lighting the lines a held shape would complete, framing what the colour rule would
// take and outlining where the shape would land.
#include "game/effects/DropHints.h"

#include "game/board/Block.h"

namespace game {

namespace {

// The glow's picture carries its own see-through face and bright rim; a little under full strength, so
// that a block of the shape's colour under it still shows its edge.
constexpr float kLineGlow = 0.9f;
constexpr float kLandingOpacity = 0.9f;

}  // namespace

void DropHints::Show(const std::vector<Block*>& grid, const DropOutcome& drop, engine::Color shapeColour,
                     const std::vector<engine::Color>& colours) {
    Hide();
    for (const auto* group : {&drop.rows, &drop.columns, &drop.areas})
        for (const std::vector<int>& line : *group)
            for (int i : line) lines.Show(*grid[i], i, shapeColour.withAlpha(kLineGlow));
    for (int i : drop.extraCells) {
        const int type = static_cast<int>(grid[i]->blockType);
        const engine::Color colour = type >= 0 && type < static_cast<int>(colours.size()) ? colours[type] : shapeColour;
        taken.Show(*grid[i], i, colour);
    }
    for (int i : drop.placed) landing.Show(*grid[i], i, engine::Color::white().withAlpha(kLandingOpacity));
}

void DropHints::Hide() {
    lines.HideAll();
    taken.HideAll();
    landing.HideAll();
}

}  // namespace game

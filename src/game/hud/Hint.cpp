// Hint.cpp: buying a hint, the bounded search for it, and its slot light and ghost.
#include "game/hud/Hint.h"

#include "engine/Tween.h"
#include "engine/World.h"
#include "game/Const.h"
#include "game/board/Block.h"
#include "game/board/ShapeInfo.h"
#include "game/core/BombRules.h"
#include "game/core/PlacementRule.h"
#include "game/economy/CurrencyManager.h"
#include "game/frame/GameController.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/StackManager.h"
#include "game/hud/PlayView.h"
#include "game/play/GamePlay.h"
#include "game/services/AnalyticsManager.h"
#include "game/settings/ButtonPress.h"
#include "game/tray/BlockShapeSpawner.h"

namespace game {

namespace {

// The ghost fades from 0.75 down to 0.25 in half a second and back in the next, so a full pulse
// takes one second.
constexpr float kGhostAlpha = 0.75f;
constexpr float kGhostDimAlpha = 0.25f;
constexpr float kPulseTime = 0.5f;
constexpr float kSlotLightScale = 1.08f;

}  // namespace

// Ends in Hide() so that the light and the ghost holder begin inactive, whatever state the layout
// gave them.
void Hint::start() {
    if (txtCost) txtCost->text = std::to_string(Const::HINT_COIN);
    Hide();
}

// Polls every frame while a hint is up. A changed move count or a changed tray string is enough to
// drop it, and so is a missing game or tray.
void Hint::update() {
    if (!shown_) return;
    const GamePlay* play = GamePlay::Find(world());
    const BlockShapeSpawner* tray = BlockShapeSpawner::Find(world());
    if (!play || !tray || play->State().MoveCount != movesAtHint_ || tray->GetAllOnBoardShapeNames() != trayAtHint_) Hide();
}

void Hint::OnHintButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    GamePlay* play = GamePlay::Find(world());
    BlockShapeSpawner* tray = BlockShapeSpawner::Find(world());
    // A clear still breaking its cells would leave the search a board that is about to change.
    if (!play || !tray || play->IsClearing() || shown_) return;
    // The balance is checked before the search, but the coins are taken only once a drop has been
    // found.
    CurrencyManager& coins = CurrencyManager::Instance(world());
    if (coins.GetCoinBalance() < Const::HINT_COIN) {
        if (engine::Node* shortage = StackManager::Instance(world()).adsScreen) ExtentionMethods::Activate(*shortage);
        return;
    }

    std::vector<std::optional<DropShape>> shapes;
    // An empty slot still gets an entry, so positions in the list match slot numbers: with the
    // middle of three slots empty, the list is shape, nothing, shape, and a step for slot 2 means
    // the third container.
    for (engine::Node* slot : tray->ShapeContainers) {
        const ShapeInfo* shape = slot ? tray->ShapeInSlot(*slot) : nullptr;
        if (!shape) {
            shapes.emplace_back();
            continue;
        }
        shapes.push_back(shape->Drop());
    }
    // Built on the first press and kept for later ones, so the layout must have set the rules
    // before then.
    if (!planner_) planner_ = std::make_unique<plan::TrayPlanner>(rules.catalogue);
    engine::Platform& platform = world().platform();
    const double deadline = platform.steadySeconds() + Const::HINT_SEARCH_SECONDS;
    plan::PlanLimits limits;
    limits.shouldStop = [&platform, deadline] { return platform.steadySeconds() >= deadline; };
    const bool bombs = bombs::HasBombs(GameController::gameMode(world()));
    const std::optional<plan::PlanStep> first = planner_->Plan(play->State().boardState, shapes, bombs, limits).First();
    // Nothing fits: the move check is ending the game, and the hint costs nothing.
    if (!first || !coins.deductBalance(Const::HINT_COIN)) return;
    AnalyticsManager::Report(world(), "Hint");
    // Both values must be stored along with the hint, or the next update() would compare against
    // old ones and hide it at once.
    movesAtHint_ = play->State().MoveCount;
    trayAtHint_ = tray->GetAllOnBoardShapeNames();
    Show({first->slot, first->anchor.row, first->anchor.column});
}

// Marks the hint as shown before drawing, so further presses are ignored until Hide(), even when
// there is no light or ghost holder to draw with. The drop's slot must hold a node.
void Hint::Show(const Drop& drop) {
    shown_ = drop;
    const PlayView& view = PlayView::Instance(world());
    const BlockShapeSpawner& tray = BlockShapeSpawner::Instance(world());
    const engine::Node* slot = tray.ShapeContainers[drop.slot];
    const ShapeInfo* shape = tray.ShapeInSlot(*slot);
    if (slotLight) {
        slotLight->setActive(true);
        slotLight->setWorldPosition(slot->worldPosition());
        // Hide() can stop the pulse at any size, so the scale is reset before a new one starts.
        slotLight->setLocalScale(1.0f);
        engine::tween::scale(*slotLight, kSlotLightScale, kPulseTime).loops(-1, engine::LoopType::Yoyo);
    }
    if (!ghostHolder || !shape) return;
    ghostHolder->setActive(true);
    // Covered cells and shape blocks are paired by index, which gives each ghost image the picture
    // of its own block.
    const std::vector<placement::Cell> covered = placement::CoveredCells(shape->Cells(), {drop.row, drop.column});
    for (std::size_t i = 0; i < covered.size() && i < shape->ShapeBlocks.size(); ++i) {
        const Block* cell = view.CellAt(covered[i].row, covered[i].column);
        if (!cell) continue;
        engine::Node& ghost = ghostHolder->addChild("Ghost-" + std::to_string(i));
        ghost.setSize(cell->node().size());
        ghost.setWorldPosition(cell->node().worldPosition());
        auto& image = ghost.add<engine::Image>(tray.ClassSprite(shape->ShapeBlocks[i].blockType),
                                               engine::Color::white().withAlpha(kGhostAlpha));
        engine::tween::fade(image, kGhostDimAlpha, kPulseTime).loops(-1, engine::LoopType::Yoyo);
    }
}

// Also runs with nothing shown, as from start(). The pulses loop endlessly, so they have to be
// killed here.
void Hint::Hide() {
    shown_.reset();
    if (slotLight) {
        engine::tween::kill(*slotLight);
        slotLight->setActive(false);
    }
    if (!ghostHolder) return;
    for (const auto& ghost : ghostHolder->children()) {
        engine::tween::kill(*ghost);
        ghost->destroy();
    }
    ghostHolder->setActive(false);
}

}  // namespace game

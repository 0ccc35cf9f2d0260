// BotGame.cpp: the game's turn flow over plain data.
#include "app/bot/BotGame.h"

#include <algorithm>

#include "game/board/ColouringRule.h"
#include "game/tray/ShapePool.h"
#include "game/tray/TrayRefill.h"

namespace bot {

Rules Rules::Classic() {
    Rules rules;
    rules.settings = layout::GamePlayRules();
    rules.catalogue = &layout::NormalCatalogue();
    for (const layout::ShapeData& shape : layout::NormalShapeData()) {
        if (shape.id < 0) continue;
        if (static_cast<std::size_t>(shape.id) >= rules.shapeByID.size()) rules.shapeByID.resize(shape.id + 1, nullptr);
        if (!rules.shapeByID[shape.id]) rules.shapeByID[shape.id] = &shape;
    }
    return rules;
}

const layout::ShapeData* Rules::Shape(int id) const {
    return id >= 0 && static_cast<std::size_t>(id) < shapeByID.size() ? shapeByID[id] : nullptr;
}

Game::Game(const Rules& rules, std::uint32_t seed, int startLevel)
    : rules_(rules),
      streams_(seed),
      board_(game::BoardState::Empty(rules.settings.rows, rules.settings.columns, rules.settings.areaSize)),
      tray_(rules.settings.slotCount) {
    progress_.level = std::max(startLevel, 1);
    // The tray's start: the first tray comes from a first bag, whose leftovers are then dropped.
    FillTray();
    BuildPool();
    over_ = !AnyMoveLeft();
}

void Game::Drop(int slot, game::placement::Cell anchor, const game::DropOutcome& outcome) {
    game::DropShape shape = std::move(*tray_[slot]);
    tray_[slot].reset();
    game::ApplyDrop(board_, shape, outcome);
    ++moves_;
    levelledUp_ = false;
    // A drop that completes nothing refills the tray before it scores, so the new shapes are coloured
    // at the level before the points; a clear scores at once and refills once its cells are broken.
    if (outcome.clears()) {
        AddScore(outcome.score.points);
        FillTray();
    } else {
        FillTray();
        AddScore(outcome.score.points);
    }
    over_ = !AnyMoveLeft();
}

bool Game::CanPlace(const game::DropShape& shape) const { return game::placement::FitsAnywhere(board_, shape.blocks); }

void Game::FillTray() {
    std::vector<bool> occupied(tray_.size());
    for (std::size_t i = 0; i < tray_.size(); ++i) occupied[i] = tray_[i].has_value();
    for (const game::tray::SlotMove& move : game::tray::PackMoves(occupied)) {
        tray_[move.to] = std::move(tray_[move.from]);
        tray_[move.from].reset();
        occupied[move.to] = true;
        occupied[move.from] = false;
    }
    const std::vector<int> refill = game::tray::SlotsToRefill(occupied, rules_.settings.keepFilledAlways);
    if (refill.size() == tray_.size()) {
        // The tray is empty: past the last tray the game is over.
        if (rules_.trayLimit > 0 && trays_ == rules_.trayLimit) return;
        ++trays_;
    }
    for (int slot : refill) AddRandomShape(slot);
}

void Game::AddRandomShape(int slot) {
    if (!poolBuilt_ || pool_.empty()) BuildPool();
    const std::optional<int> id = game::shapepool::TakeFront(pool_);
    const layout::ShapeData* data = id ? rules_.Shape(*id) : nullptr;
    if (!data) return;
    std::mt19937& play = streams_.play;
    const game::colouring::Draws draws{[&play] { return game::GameRandom::Value(play); },
                                       [&play](int lo, int hi) { return game::GameRandom::Range(play, lo, hi); }};
    const int classCount = rules_.classCount > 0
                               ? rules_.classCount
                               : game::colouring::ClassCount(progress_.level, false, rules_.settings.blockTypeCount);
    tray_[slot] = game::DropShape{data->id, data->blocks,
                                  game::colouring::ChooseClasses(static_cast<int>(data->blocks.size()), classCount, draws)};
}

void Game::BuildPool() {
    std::mt19937 random = streams_.NextPoolGenerator();
    pool_ = game::shapepool::Build(*rules_.catalogue, rules_.settings.shapeBlockPoolCount, random);
    poolBuilt_ = true;
}

void Game::AddScore(int points) {
    if (points == 0) return;
    score_ += points;
    const game::ExpGain gain = game::GainExp(progress_, points);
    progress_ = gain.progress;
    levelledUp_ = levelledUp_ || gain.levelledUp;
}

bool Game::AnyMoveLeft() const {
    return std::any_of(tray_.begin(), tray_.end(), [this](const auto& shape) { return shape && CanPlace(*shape); });
}

}  // namespace bot

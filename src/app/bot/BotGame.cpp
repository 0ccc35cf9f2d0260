// BotGame.cpp: the bot's game: the rules of the game-play screen and its moves through the turn function.
#include "app/bot/BotGame.h"

#include "layout/GamePlayTemplate.h"

namespace bot {

Rules Rules::Classic() { return {layout::GamePlayRules()}; }

Game::Game(const Rules& rules, std::uint32_t seed, int startLevel)
    : rules_(rules), state_(game::NewGame(rules.turn, game::GameMode::CLASSIC, seed, startLevel)) {
    ReadTray();
}

void Game::Drop(int slot, game::placement::Cell anchor) {
    game::TurnResult turn = game::Turn(rules_.turn, std::move(state_), game::move::Drop{slot, anchor});
    levelledUp_ = turn.events.levelledUp;
    state_ = std::move(turn.state);
    if (state_.rescueOffer) state_ = game::Turn(rules_.turn, std::move(state_), game::move::Decline{}).state;
    ReadTray();
}

bool Game::CanPlace(const game::DropShape& shape) const {
    return game::placement::FitsAnywhere(state_.boardState, shape.blocks);
}

void Game::ReadTray() {
    tray_.resize(state_.containerState.size());
    for (int slot = 0; slot < static_cast<int>(tray_.size()); ++slot) tray_[slot] = game::TrayShape(rules_.turn, state_, slot);
}

}  // namespace bot

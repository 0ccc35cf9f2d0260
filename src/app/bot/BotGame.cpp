// BotGame.cpp: the bot's game: the rules of the game-play screen and its moves through the turn function.
#include "app/bot/BotGame.h"

#include "layout/GamePlayTemplate.h"

namespace bot {

Rules Rules::Classic() { return {layout::GamePlayRules()}; }

Game::Game(const Rules& rules, std::uint32_t seed, int startLevel)
    : rules_(rules), state_(game::NewGame(rules.turn, rules.mode, seed, startLevel)) {
    ReadTray();
}

void Game::Drop(int slot, game::placement::Cell anchor) {
    game::TurnResult turn = game::Turn(rules_.turn, std::move(state_), game::move::Drop{slot, anchor});
    levelledUp_ = turn.events.levelledUp;
    // A whole tray dealt at once follows an emptied tray; past the last one the capped game is over.
    if (turn.events.dealt.size() == turn.state.containerState.size()) {
        if (rules_.trayLimit > 0 && trays_ == rules_.trayLimit) capped_ = true;
        else ++trays_;
    }
    state_ = std::move(turn.state);
    if (state_.rescueOffer) state_ = game::Turn(rules_.turn, std::move(state_), game::move::Decline{}).state;
    ReadTray();
    // The tray the turn deals past the last one is never played.
    if (capped_) tray_.assign(tray_.size(), std::nullopt);
}

bool Game::CanPlace(const game::DropShape& shape) const {
    return game::placement::FitsAnywhere(state_.boardState, shape.blocks);
}

void Game::ReadTray() {
    tray_.resize(state_.containerState.size());
    for (int slot = 0; slot < static_cast<int>(tray_.size()); ++slot) tray_[slot] = game::TrayShape(rules_.turn, state_, slot);
}

}  // namespace bot

// DailyPar.cpp: the planner playing the day's deal through the turn function.
#include "game/plan/DailyPar.h"

#include <vector>

#include "game/plan/DailyDeal.h"

namespace game::daily {

TurnRules DealRules(TurnRules rules) {
    rules.classCount = kClassCount;
    return rules;
}

ParGame::ParGame(const TurnRules& rules, std::uint32_t seed)
    : deal_(DealRules(rules)), planner_(deal_.catalogue), state_(NewGame(deal_, GameMode::CLASSIC, seed, 1)) {}

bool ParGame::Step() {
    // The first ending ends it: the day's game has no rescue.
    over_ = over_ || state_.over || state_.rescueOffer;
    if (over_) return false;
    tray_.resize(state_.containerState.size());
    for (int slot = 0; slot < static_cast<int>(tray_.size()); ++slot) tray_[slot] = TrayShape(deal_, state_, slot);
    const std::optional<plan::PlanStep> first = planner_.Plan(state_.boardState, tray_, false).First();
    if (!first) {
        over_ = true;
        return false;
    }
    TurnResult turn = Turn(deal_, std::move(state_), move::Drop{first->slot, first->anchor});
    state_ = std::move(turn.state);
    // A whole tray dealt at once follows an emptied tray: the one past the last is not played.
    if (turn.events.dealt.size() == state_.containerState.size() && trays_++ == kTrayCount) over_ = true;
    return !over_;
}

std::optional<int> Par(const TurnRules& rules, std::string_view date) {
    const std::optional<std::uint32_t> seed = SeedOfDate(date);
    if (!seed) return std::nullopt;
    ParGame game(rules, *seed);
    while (game.Step()) {
    }
    return game.score();
}

}  // namespace game::daily

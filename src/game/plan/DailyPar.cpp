// DailyPar.cpp: the planner playing the day's deal through the turn function.
#include "game/plan/DailyPar.h"

#include <vector>

#include "game/plan/DailyDeal.h"
#include "game/plan/TrayPlanner.h"

namespace game::daily {

TurnRules DealRules(TurnRules rules) {
    rules.classCount = kClassCount;
    return rules;
}

std::optional<int> Par(const TurnRules& rules, std::string_view date) {
    const std::optional<std::uint32_t> seed = SeedOfDate(date);
    if (!seed) return std::nullopt;
    const TurnRules deal = DealRules(rules);
    GameState s = NewGame(deal, GameMode::CLASSIC, *seed, 1);
    plan::TrayPlanner planner(deal.catalogue);
    std::vector<std::optional<DropShape>> tray;
    int trays = 1;
    // The first ending ends it: the day's game has no rescue.
    while (!s.over && !s.rescueOffer) {
        tray.resize(s.containerState.size());
        for (int slot = 0; slot < static_cast<int>(tray.size()); ++slot) tray[slot] = TrayShape(deal, s, slot);
        const std::optional<plan::PlanStep> first = planner.Plan(s.boardState, tray, false).First();
        if (!first) break;
        TurnResult turn = Turn(deal, std::move(s), move::Drop{first->slot, first->anchor});
        s = std::move(turn.state);
        // A whole tray dealt at once follows an emptied tray: the one past the last is not played.
        if (turn.events.dealt.size() == s.containerState.size() && trays++ == kTrayCount) break;
    }
    return s.score;
}

}  // namespace game::daily

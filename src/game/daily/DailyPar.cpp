// DailyPar.cpp: the bot's game on the day's deal, a tray at a time.
#include "game/daily/DailyPar.h"

namespace game {

namespace {

std::vector<plan::CatalogueShape> PlannerCatalogue(const TurnRules& rules) {
    std::vector<plan::CatalogueShape> catalogue;
    for (const CatalogueShape& shape : rules.catalogue) catalogue.push_back({shape.blocks, shape.spawnProbability});
    return catalogue;
}

}  // namespace

DailyPar::DailyPar(const TurnRules& rules, std::uint32_t seed, int trayCount)
    : rules_(rules), planner_(PlannerCatalogue(rules)), state_(NewGame(rules, GameMode::DAILY, seed, 1)), trayCount_(trayCount) {
}

bool DailyPar::Step() {
    if (done_) return true;
    std::vector<std::optional<DropShape>> tray;
    for (int slot = 0; slot < static_cast<int>(state_.containerState.size()); ++slot)
        tray.push_back(TrayShape(rules_, state_, slot));
    const plan::TrayPlan plan = planner_.Plan(state_.boardState, tray, false);
    done_ = plan.steps.empty();
    for (const plan::PlanStep& step : plan.steps) {
        if (done_) break;
        // The tray closes its gaps after each drop: the planned shape is found where it went.
        int slot = -1;
        for (int s = 0; s < static_cast<int>(state_.containerState.size()) && slot < 0; ++s) {
            const ContainerState& held = state_.containerState[s];
            if (held.ShapeID == tray[step.slot]->shapeID && held.ShapeBlockTypes == tray[step.slot]->classes) slot = s;
        }
        TurnResult turn = Turn(rules_, std::move(state_), move::Drop{slot, step.anchor});
        state_ = std::move(turn.state);
        // The day's game has no rescue: the offer would be declined.
        if (state_.over || state_.rescueOffer || !turn.events.accepted) done_ = true;
        // A whole new tray follows an emptied one; past the last the game is over.
        if (turn.events.dealt.size() == state_.containerState.size() && ++trays_ > trayCount_) done_ = true;
    }
    return done_;
}

void DailyPar::Finish() {
    while (!Step()) {
    }
}

}  // namespace game

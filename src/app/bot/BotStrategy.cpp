// BotStrategy.cpp: the greedy, the random and the planned choice of a drop.
#include "app/bot/BotStrategy.h"

#include "game/plan/BoardEvaluation.h"

namespace bot {

namespace {

// Keeps the bot's own draws apart from the seed's meaning in the game.
constexpr std::uint32_t kStrategySalt = 0x5BD1E995u;

}  // namespace

std::optional<StrategyKind> StrategyNamed(std::string_view name) {
    if (name == "greedy") return StrategyKind::Greedy;
    if (name == "random") return StrategyKind::Random;
    if (name == "tray") return StrategyKind::Tray;
    return std::nullopt;
}

const char* StrategyName(StrategyKind kind) {
    switch (kind) {
        case StrategyKind::Greedy: return "greedy";
        case StrategyKind::Random: return "random";
        case StrategyKind::Tray: return "tray";
    }
    return "greedy";
}

game::plan::TrayPlanner MakeTrayPlanner(const Rules& rules) { return game::plan::TrayPlanner(rules.turn.catalogue); }

Strategy::Strategy(StrategyKind kind, std::uint32_t seed) : kind_(kind), random_(seed ^ kStrategySalt) {}

std::optional<Choice> Strategy::Choose(const Game& game) {
    switch (kind_) {
        case StrategyKind::Greedy: return Greedy(game);
        case StrategyKind::Random: return Random(game);
        case StrategyKind::Tray: return Tray(game);
    }
    return std::nullopt;
}

std::optional<Choice> Strategy::Greedy(const Game& game) {
    const game::BoardState& board = game.board();
    std::optional<Choice> best;
    int bestHoles = 0;
    for (int slot = 0; slot < static_cast<int>(game.tray().size()); ++slot) {
        const auto& shape = game.tray()[slot];
        if (!shape) continue;
        for (int row = 0; row < board.rows; ++row)
            for (int column = 0; column < board.columns; ++column) {
                // The first block covers the anchor, so a filled anchor never fits.
                if (board.cells[board.Index(row, column)].isFilled) continue;
                game::ResolveDrop(board, *shape, {row, column}, candidate_);
                ++placements_;
                if (!candidate_.fits) continue;
                const int points = candidate_.score.points;
                if (best && points < best->outcome.score.points) continue;
                scratch_ = board;
                game::ApplyDrop(scratch_, *shape, candidate_);
                const int holes = game::plan::CountHoles(scratch_);
                if (best && points == best->outcome.score.points && holes >= bestHoles) continue;
                if (!best) best.emplace();
                best->slot = slot;
                best->anchor = {row, column};
                best->outcome = candidate_;
                bestHoles = holes;
            }
    }
    return best;
}

std::optional<Choice> Strategy::Random(const Game& game) {
    const game::BoardState& board = game.board();
    struct Candidate {
        int slot;
        game::placement::Cell anchor;
    };
    std::vector<Candidate> fitting;
    for (int slot = 0; slot < static_cast<int>(game.tray().size()); ++slot) {
        const auto& shape = game.tray()[slot];
        if (!shape) continue;
        for (int row = 0; row < board.rows; ++row)
            for (int column = 0; column < board.columns; ++column) {
                if (board.cells[board.Index(row, column)].isFilled) continue;
                ++placements_;
                if (game::placement::FitsAt(board, shape->blocks, {row, column})) fitting.push_back({slot, {row, column}});
            }
    }
    if (fitting.empty()) return std::nullopt;
    const Candidate pick = fitting[game::RandomStreams::Range(random_, 0, static_cast<int>(fitting.size()))];
    return Choice{pick.slot, pick.anchor, game::ResolveDrop(board, *game.tray()[pick.slot], pick.anchor)};
}

std::optional<Choice> Strategy::Tray(const Game& game) {
    if (!planner_) planner_.emplace(MakeTrayPlanner(game.rules()));
    // In the classic game nothing new comes before the tray is empty, so the tray is planned once and its
    // plan played out; it is planned again when the board or the tray is not what the plan expects.
    const auto& tray = game.tray();
    std::optional<int> slot;
    if (!planSteps_.empty() && game.board() == planBoard_)
        for (int s = 0; s < static_cast<int>(tray.size()) && !slot; ++s)
            if (tray[s] && tray[s]->shapeID == planShapes_.front().shapeID &&
                tray[s]->classes == planShapes_.front().classes)
                slot = s;
    if (!slot) {
        const game::plan::TrayPlan plan = planner_->Plan(game.board(), tray, false);
        placements_ += plan.nodes;
        planSteps_ = plan.steps;
        planShapes_.clear();
        for (const game::plan::PlanStep& step : planSteps_) planShapes_.push_back(*tray[step.slot]);
        if (planSteps_.empty()) return std::nullopt;
        slot = planSteps_.front().slot;
    }
    const game::placement::Cell anchor = planSteps_.front().anchor;
    Choice choice{*slot, anchor, game::ResolveDrop(game.board(), *tray[*slot], anchor)};
    planBoard_ = game.board();
    game::ApplyDrop(planBoard_, *tray[*slot], choice.outcome);
    planSteps_.erase(planSteps_.begin());
    planShapes_.erase(planShapes_.begin());
    return choice;
}

}  // namespace bot

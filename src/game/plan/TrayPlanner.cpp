// TrayPlanner.cpp: the beam search over the tray's orders and placements.
#include "game/plan/TrayPlanner.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace game::plan {

namespace {

// A plan that lets a bomb reach zero ends the game: below every plan that does not.
constexpr double kLostCost = 1e6;
// How often the stop question is asked, in drops tried.
constexpr long long kStopCheckEvery = 32;

// The colour classes count as well as the ID and blocks, so two shapes of one form in different
// colours are both tried.
bool SameShape(const DropShape& a, const DropShape& b) {
    return a.shapeID == b.shapeID && a.blocks == b.blocks && a.classes == b.classes;
}

// Mixing in the placed slots keeps apart two equal fills that still have different shapes to
// place. The mask records which cells are filled and not their colours, so boards differing only
// in colour share a key.
std::uint64_t Key(const BoardMask& mask, unsigned used) {
    return mask.Hash() ^ (static_cast<std::uint64_t>(used) * 0xD6E8FEB86659FD93ull);
}

}  // namespace

std::optional<PlanStep> TrayPlan::First() const {
    if (steps.empty()) return std::nullopt;
    return steps.front();
}

TrayPlanner::TrayPlanner(const std::vector<CatalogueShape>& catalogue, PlannerSettings settings)
    : evaluator_(catalogue, settings.weights), settings_(settings) {}

TrayPlan TrayPlanner::Plan(const BoardState& board, const std::vector<std::optional<DropShape>>& tray, bool bombs,
                           const PlanLimits& limits) {
    TrayPlan plan;
    // An early return gives no steps and leaves `complete` false. The limit of 32 slots keeps each
    // slot's bit inside `used`.
    if (!BoardMask::Holds(board) || tray.size() > 32) return plan;
    // The node keeps what the last Plan left in it, so each field is reset by hand below; a field
    // added to Node needs its reset here too.
    beam_.resize(1);
    Node& root = beam_.front();
    root.board = board;
    root.mask = BoardMask::Of(board);
    root.steps.clear();
    root.bombs.clear();
    root.used = 0;
    root.points = 0;
    root.value = 0;
    root.lost = false;
    if (bombs)
        for (int i = 0; i < static_cast<int>(board.cells.size()); ++i)
            if (board.cells[i].isBomb) root.bombs.push_back({i, board.cells[i].bombCounter});
    const int shapes = static_cast<int>(std::count_if(tray.begin(), tray.end(), [](const auto& s) { return s.has_value(); }));

    bool stopped = false;
    // Each depth places one more shape. A stop in the middle of a depth still goes through Advance
    // when candidates were found, so the drops already tried are not wasted.
    for (int depth = 0; depth < shapes && !stopped; ++depth) {
        candidates_.clear();
        seen_.clear();
        for (int parent = 0; parent < static_cast<int>(beam_.size()) && !stopped; ++parent)
            stopped = !Expand(parent, tray, bombs, limits, plan.nodes);
        // Nothing more fits from any board in the beam. The beam stays as it was, so with three
        // shapes of which the last fits nowhere the plan has two steps.
        if (candidates_.empty()) break;
        Advance(tray, bombs);
    }
    // Advance leaves the beam sorted best first; if no drop was ever found this is still the root,
    // with no steps.
    const Node& best = beam_.front();
    plan.steps = best.steps;
    plan.points = best.points;
    plan.value = best.value;
    plan.complete = !stopped;
    return plan;
}

bool TrayPlanner::Expand(int parent, const std::vector<std::optional<DropShape>>& tray, bool bombs,
                         const PlanLimits& limits, long long& nodes) {
    // This reference and the board given to the probe stay valid because the beam is not changed
    // before Advance.
    const Node& from = beam_[parent];
    probe_.Reset(from.board);
    for (int slot = 0; slot < static_cast<int>(tray.size()); ++slot) {
        if (!tray[slot] || (from.used >> slot & 1u)) continue;
        const DropShape& shape = *tray[slot];
        // Two unplaced copies of one shape lead to the same boards: try the first only.
        bool copy = false;
        // Only copies still unplaced count. With one shape in slots 0 and 1, the root tries slot 0
        // alone, and a node that has placed slot 0 then tries slot 1.
        for (int earlier = 0; earlier < slot && !copy; ++earlier)
            copy = tray[earlier] && !(from.used >> earlier & 1u) && SameShape(*tray[earlier], shape);
        if (copy) continue;
        const unsigned used = from.used | 1u << slot;
        probe_.SetShape(shape);
        for (int row = 0; row < from.mask.rows; ++row) {
            const std::uint32_t fits = probe_.FitsInRow(row);
            // Visits the empty columns from the lowest: `empty & (empty - 1)` clears the lowest
            // set bit, so 1100 gives column 2, then 1000 gives column 3.
            for (std::uint32_t empty = from.mask.EmptyIn(row); empty; empty &= empty - 1) {
                // The stop is heard only once some drop is found, so that a first drop always comes back.
                const bool found = !candidates_.empty() || !from.steps.empty();
                if (found && limits.nodeBudget > 0 && nodes >= limits.nodeBudget) return false;
                if (found && limits.shouldStop && nodes % kStopCheckEvery == 0 && limits.shouldStop()) return false;
                const placement::Cell anchor{row, std::countr_zero(empty)};
                // Counted before the fit is tested, so anchors where the shape does not fit use up
                // the budget too. The count runs on over all depths of one Plan.
                ++nodes;
                if (!(fits >> anchor.column & 1u)) continue;

                const DropProbe::Drop& drop = probe_.Resolve(anchor);
                const int points = from.points + drop.points;
                // Built from the path's points and not from `from.value`, which already holds the
                // value of the parent's board.
                double value = points + evaluator_.ShapeValue(drop.after);
                bool lost = from.lost;
                if (bombs) {
                    // LowerBombs has to stand before the `||`: it fills bombScratch_, which
                    // BombCost reads next, even when the path is already lost.
                    lost = !LowerBombs(from.bombs, drop.breaking, bombScratch_) || lost;
                    value -= BombCost(bombScratch_);
                }
                if (lost) value -= kLostCost;

                const Candidate candidate{parent, slot, anchor, drop.points, value, drop.after};
                // The map holds an index into candidates_. A better drop to the same key
                // overwrites that entry in place, so the index stays right; on equal values the
                // first one found stays.
                const auto [at, inserted] = seen_.try_emplace(Key(drop.after, used), static_cast<int>(candidates_.size()));
                if (inserted) candidates_.push_back(candidate);
                else if (candidates_[at->second].value < value) candidates_[at->second] = candidate;
            }
        }
    }
    return true;
}

// Ranks twice: by shape value to pick rankWidth candidates, then with mobility added to pick
// beamWidth of them. With 500 candidates and the default settings, 192 are measured and 48 become
// nodes.
void TrayPlanner::Advance(const std::vector<std::optional<DropShape>>& tray, bool bombs) {
    std::vector<int> order(candidates_.size());
    std::iota(order.begin(), order.end(), 0);
    const auto better = [this](int a, int b) {
        const double va = candidates_[a].value, vb = candidates_[b].value;
        // The index settles ties, as partial_sort does not keep equal elements in order; the same
        // input then gives the same plan.
        return va != vb ? va > vb : a < b;
    };
    const std::size_t ranked = std::min<std::size_t>(order.size(), static_cast<std::size_t>(std::max(settings_.rankWidth, 1)));
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(ranked), order.end(), better);
    // Candidates without a mobility value are cut off here, since the second sort could not
    // compare them fairly with the measured ones.
    order.resize(ranked);
    for (int i : order) candidates_[i].value += evaluator_.MobilityValue(candidates_[i].mask);
    const std::size_t keep = std::min<std::size_t>(ranked, static_cast<std::size_t>(std::max(settings_.beamWidth, 1)));
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(keep), order.end(), better);
    next_.resize(keep);
    for (std::size_t k = 0; k < keep; ++k) {
        const Candidate& c = candidates_[order[k]];
        const Node& from = beam_[c.parent];
        Node& node = next_[k];
        node.board = from.board;
        const DropShape& shape = *tray[c.slot];
        // A candidate holds only the fill, so the full board is rebuilt by the drop rules from a
        // copy of the parent's board.
        ResolveDrop(node.board, shape, c.anchor, outcome_);
        ApplyDrop(node.board, shape, outcome_);
        node.mask = BoardMask::Of(node.board);
        node.steps = from.steps;
        node.steps.push_back({c.slot, c.anchor, c.points});
        node.used = from.used | 1u << c.slot;
        node.points = from.points + c.points;
        node.value = c.value;
        node.lost = from.lost;
        node.bombs.clear();
        if (bombs) {
            node.lost = !LowerBombs(from.bombs, outcome_.breaking, node.bombs) || node.lost;
            // The lowered counters go back into the board's cells, so the board and the node's
            // bomb list agree at the next depth.
            for (const Bomb& b : node.bombs) node.board.cells[b.index].bombCounter = b.counter;
        }
    }
    // Swapped only now, as the loop reads parents from beam_ by index. The old nodes become
    // storage for the next round.
    std::swap(beam_, next_);
}

// `after` is cleared first, so it must not be the same list as `before`.
bool TrayPlanner::LowerBombs(const std::vector<Bomb>& before, std::span<const int> breaking, std::vector<Bomb>& after) {
    after.clear();
    bool alive = true;
    for (const Bomb& b : before) {
        // A broken bomb is dropped before its counter falls, so breaking a bomb at 1 saves the
        // game, while leaving it takes it to 0 and returns false.
        if (std::find(breaking.begin(), breaking.end(), b.index) != breaking.end()) continue;
        after.push_back({b.index, b.counter - 1});
        alive = alive && b.counter - 1 > 0;
    }
    return alive;
}

double TrayPlanner::BombCost(const std::vector<Bomb>& bombs) const {
    double cost = 0;
    for (const Bomb& b : bombs) {
        // A counter of 0 or below is charged as 1, which avoids dividing by zero. With the default
        // weight a bomb at 1 costs 400, at 2 costs 100 and at 5 costs 16.
        const double counter = std::max(b.counter, 1);
        cost += settings_.bombWeight / (counter * counter);
    }
    return cost;
}

}  // namespace game::plan

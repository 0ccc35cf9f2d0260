// TrayPlanner.h: the search behind the bot's tray strategy and the in-game hint. It plans the whole
// tray: every order of the tray's shapes and every placement of each, as a beam search that keeps the
// most promising boards after each drop, and ranks a plan by the points it scores plus the value of the
// board it leaves (BoardEvaluation). Every candidate drop is ranked by the board's shape first; only
// the best of them have their mobility, the costly part, measured. With bombs on the board it lowers their counters drop by drop as
// the bomb turn does, so a plan that lets one reach zero loses, and a bomb left close to zero weighs on
// the board's value. The search reads no clock: the caller gives a node budget or a stop question, and
// a stopped search returns the best plan found so far.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "game/core/BoardState.h"
#include "game/core/DropRules.h"
#include "game/plan/BoardEvaluation.h"
#include "game/plan/BoardMask.h"
#include "game/plan/DropProbe.h"

namespace game::plan {

// One drop of a plan. `slot` is the shape's index in the tray given to the planner, not the slot it
// may have moved to once the tray closes its gaps.
struct PlanStep {
    int slot = 0;
    placement::Cell anchor;
    int points = 0;

    bool operator==(const PlanStep&) const = default;
};

struct TrayPlan {
    std::vector<PlanStep> steps;  // in playing order; empty when no tray shape fits anywhere
    int points = 0;               // what the steps score together
    double value = 0;             // the rank the search gave the plan
    bool complete = false;        // the search ran to its end rather than to its budget
    long long nodes = 0;          // drops tried: a shape over an empty cell

    // The drop to play now.
    std::optional<PlanStep> First() const;
};

struct PlannerSettings {
    int beamWidth = 48;   // boards kept after each drop
    int rankWidth = 192;  // candidates whose mobility is measured to choose them, the best by their shape
    EvaluationWeights weights;
    // What a bomb left on the board costs, over the square of its counter: one drop from zero weighs
    // the most by far, a new bomb little.
    double bombWeight = 400.0;
};

// When to stop early: after `nodeBudget` drops tried (0: no budget), or once `shouldStop` says so
// (asked every few dozen drops, so that it may read a clock). The first drop of some plan is always
// found when one exists, whatever the limits.
struct PlanLimits {
    long long nodeBudget = 0;
    std::function<bool()> shouldStop;
};

class TrayPlanner {
public:
    TrayPlanner(const std::vector<CatalogueShape>& catalogue, PlannerSettings settings = {});

    // The best plan for the shapes of `tray` (empty slots hold none) on `board`. `bombs` says whether
    // the bomb turn follows each drop (the modes with bombs).
    TrayPlan Plan(const BoardState& board, const std::vector<std::optional<DropShape>>& tray, bool bombs,
                  const PlanLimits& limits = {});

private:
    struct Bomb {
        int index;
        int counter;
    };
    // A board the search reached, with the drops that led there.
    struct Node {
        BoardState board;
        BoardMask mask;
        std::vector<PlanStep> steps;
        std::vector<Bomb> bombs;
        unsigned used = 0;  // tray slots already placed, as bits
        int points = 0;
        double value = 0;
        bool lost = false;  // a bomb reached zero on the way
    };
    // A drop from a node of the beam, ranked before its board is built.
    struct Candidate {
        int parent;
        int slot;
        placement::Cell anchor;
        int points;
        double value;  // the points so far and the board's shape value, then its mobility added
        BoardMask mask;
    };

    // Tries every unplaced shape of `parent` at every empty cell; returns false once the limits say stop.
    bool Expand(int parent, const std::vector<std::optional<DropShape>>& tray, bool bombs, const PlanLimits& limits,
                long long& nodes);
    // Builds the boards of the best candidates, distinct boards only, as the next beam.
    void Advance(const std::vector<std::optional<DropShape>>& tray, bool bombs);
    // Lowers the bombs that survive a drop breaking `breaking`; false when one reaches zero.
    static bool LowerBombs(const std::vector<Bomb>& before, std::span<const int> breaking, std::vector<Bomb>& after);
    double BombCost(const std::vector<Bomb>& bombs) const;

    BoardEvaluator evaluator_;
    PlannerSettings settings_;
    std::vector<Node> beam_, next_;
    std::vector<Candidate> candidates_;
    std::unordered_map<std::uint64_t, int> seen_;  // board and placed slots -> best candidate so far
    DropProbe probe_;      // tests the candidates of one node
    DropOutcome outcome_;  // builds the boards of the next beam
    std::vector<Bomb> bombScratch_;
};

}  // namespace game::plan

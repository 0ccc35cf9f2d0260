// BoardEvaluation.h: how good a board is to play on, for the planner: its holes, open areas and
// ragged outline, and its mobility, the anchors left for each shape the tray can deal, weighted by how
// often the pool deals it. A board where a likely shape fits nowhere is close to a lost game.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/core/PlacementRule.h"
#include "game/core/Turn.h"
#include "game/plan/BoardMask.h"

namespace game::plan {

struct BoardFeatures {
    int holes = 0;
    int openAreas = 0;
    int edges = 0;
    int filled = 0;
    double mobility = 0;       // sum over the catalogue of weight x sqrt(anchors), per unit of weight
    double blockedWeight = 0;  // share of the pool's weight whose shapes fit nowhere

    bool operator==(const BoardFeatures&) const = default;
};

// What each feature is worth, as checked by seeded games against the greedy bot (bench/bench_plan.cpp).
struct EvaluationWeights {
    double mobility = 12.0;
    double blocked = 220.0;
    double holes = 9.0;
    double openAreas = 4.0;
    double edges = 1.6;
    double filled = 0.3;
};

class BoardEvaluator {
public:
    // The catalogue the tray deals from; shapes without blocks or without weight are left out.
    explicit BoardEvaluator(const std::vector<CatalogueShape>& catalogue, EvaluationWeights weights = {});

    BoardFeatures Measure(const BoardMask& board) const;
    // The weighted sum of the features: higher is better.
    double Value(const BoardMask& board) const;
    double Value(const BoardFeatures& features) const;
    // The two parts of Value: the board's shape (holes, open areas, outline, blocks), a few word
    // operations, and its mobility, a pass over the catalogue. The planner ranks every candidate by the
    // first and adds the second for the best of them.
    double ShapeValue(const BoardMask& board) const;
    double MobilityValue(const BoardMask& board) const;

private:
    // A row of empty cells, as a bit a column: bit c of runs[k][r] says cells (r, c) to (r, c + k - 1)
    // are all empty, k from 1 to the widest shape.
    struct EmptyRuns {
        std::array<std::array<std::uint32_t, BoardMask::kMaxSide>, BoardMask::kMaxSide + 1> runs;
    };
    // A shape moved to its top-left corner, as the runs of blocks along its rows.
    struct Run {
        int row, column, length;
    };
    struct Footprint {
        std::vector<Run> runs;
        int height = 0;
        int width = 0;
        double weight = 0;  // share of the catalogue's weight
    };
    static Footprint FootprintOf(const std::vector<placement::Cell>& blocks);
    // The anchors where the shape fits, counted by its top-left corner, so each placement once.
    static int Anchors(const BoardMask& board, const EmptyRuns& empty, const Footprint& shape);
    void MeasureMobility(const BoardMask& board, BoardFeatures& f) const;

    std::vector<Footprint> shapes_;
    int widest_ = 0;
    std::vector<double> rootOf_;  // sqrt of each anchor count a board can have
    EvaluationWeights weights_;
};

}  // namespace game::plan

// BoardEvaluation.cpp: the board's features and their weighted value.
#include "game/plan/BoardEvaluation.h"

#include <algorithm>
#include <cmath>

namespace game::plan {

// Scores a board as one weighted number. The constructor reduces each usable catalogue shape to a
// footprint of horizontal runs with its share of the weight. Measure reads the outline features
// off the mask, then MeasureMobility builds one table of empty runs for the board and has Anchors
// intersect it with each footprint. ShapeValue and MobilityValue leave each other's features at
// zero, so with Value having no constant term the two add up to the full value.
BoardEvaluator::BoardEvaluator(const std::vector<CatalogueShape>& catalogue, EvaluationWeights weights)
    : weights_(weights) {
    double total = 0;
    for (const CatalogueShape& shape : catalogue)
        if (!shape.blocks.empty() && shape.spawnProbability > 0) total += shape.spawnProbability;
    // Same filter as the sum above, so the shares add up to one; when no shape passes, the
    // division is never reached and mobility stays 0.
    for (const CatalogueShape& shape : catalogue) {
        if (shape.blocks.empty() || shape.spawnProbability <= 0) continue;
        Footprint footprint = FootprintOf(shape.blocks);
        footprint.weight = shape.spawnProbability / total;
        widest_ = std::max(widest_, footprint.width);
        shapes_.push_back(std::move(footprint));
    }
    const int mostAnchors = BoardMask::kMaxSide * BoardMask::kMaxSide;
    rootOf_.resize(mostAnchors + 1);
    for (int a = 0; a <= mostAnchors; ++a) rootOf_[a] = std::sqrt(static_cast<double>(a));
}

// Needs at least one block, as it starts from the front one. Block order doesn't matter and a
// repeated block sets the same bit.
BoardEvaluator::Footprint BoardEvaluator::FootprintOf(const std::vector<placement::Cell>& blocks) {
    int top = blocks.front().row, left = blocks.front().column, bottom = top, right = left;
    for (const placement::Cell& b : blocks) {
        top = std::min(top, b.row);
        bottom = std::max(bottom, b.row);
        left = std::min(left, b.column);
        right = std::max(right, b.column);
    }
    Footprint footprint;
    footprint.height = bottom - top + 1;
    footprint.width = right - left + 1;
    std::vector<std::uint32_t> rowBits(footprint.height, 0);
    for (const placement::Cell& b : blocks) rowBits[b.row - top] |= 1u << (b.column - left);
    // Each row's blocks as maximal runs: one word operation tests a whole run at every anchor.
    for (int r = 0; r < footprint.height; ++r)
        for (int c = 0; c < footprint.width;) {
            if (!(rowBits[r] >> c & 1u)) {
                ++c;
                continue;
            }
            int length = 0;
            while (c + length < footprint.width && (rowBits[r] >> (c + length) & 1u)) ++length;
            // Blocks at columns 0, 1 and 3 of a row give the runs (0, length 2) and (3, length 1).
            footprint.runs.push_back({r, c, length});
            c += length;
        }
    return footprint;
}

int BoardEvaluator::Anchors(const BoardMask& board, const EmptyRuns& empty, const Footprint& shape) {
    // Also keeps the run lookups below inside the part of the table MeasureMobility filled, which
    // stops at the board's width.
    if (shape.height > board.rows || shape.width > board.columns) return 0;
    // Bit c of `lefts`: the shape's left column may stand at column c without leaving the board.
    const std::uint32_t lefts = board.FullRow() >> (shape.width - 1);
    int anchors = 0;
    for (int top = 0; top + shape.height <= board.rows; ++top) {
        std::uint32_t fits = lefts;
        // A run at column offset j needs its cells empty from column c + j: shift the row's runs down by j.
        for (const Run& run : shape.runs) fits &= empty.runs[run.length][top + run.row] >> run.column;
        anchors += CountBits(fits);
    }
    return anchors;
}

namespace {

// The features read straight off the mask, all but mobility.
BoardFeatures ShapeOf(const BoardMask& board) {
    BoardFeatures f;
    f.holes = board.Holes();
    f.openAreas = board.OpenAreas();
    f.edges = board.Edges();
    f.filled = board.FilledCount();
    return f;
}

}  // namespace

BoardFeatures BoardEvaluator::Measure(const BoardMask& board) const {
    BoardFeatures f = ShapeOf(board);
    MeasureMobility(board, f);
    return f;
}

void BoardEvaluator::MeasureMobility(const BoardMask& board, BoardFeatures& f) const {
    EmptyRuns empty;
    const int widest = std::min(widest_, board.columns);
    for (int r = 0; r < board.rows; ++r) {
        empty.runs[1][r] = board.EmptyIn(r);
        // A run of k is a run of k - 1 with one more empty cell at its end. With columns 0 to 2
        // empty, 0111 gives 0011 for k = 2 and 0001 for k = 3; zeros shifted in stop runs at the
        // right edge.
        for (int k = 2; k <= widest; ++k) empty.runs[k][r] = empty.runs[k - 1][r] & (empty.runs[1][r] >> (k - 1));
    }
    for (const Footprint& shape : shapes_) {
        const int anchors = Anchors(board, empty, shape);
        // The root makes scarce anchors count more: going from 1 to 4 adds as much as going from 4
        // to 9.
        f.mobility += shape.weight * rootOf_[anchors];
        if (anchors == 0) f.blockedWeight += shape.weight;
    }
}

double BoardEvaluator::Value(const BoardFeatures& f) const {
    const EvaluationWeights& w = weights_;
    return w.mobility * f.mobility - w.blocked * f.blockedWeight - w.holes * f.holes + w.openAreas * f.openAreas -
           w.edges * f.edges - w.filled * f.filled;
}

double BoardEvaluator::Value(const BoardMask& board) const { return Value(Measure(board)); }

double BoardEvaluator::ShapeValue(const BoardMask& board) const { return Value(ShapeOf(board)); }

double BoardEvaluator::MobilityValue(const BoardMask& board) const {
    BoardFeatures f;
    MeasureMobility(board, f);
    return Value(f);
}

}  // namespace game::plan

// FingerResampler.cpp: a finger's moves, and the position each frame shows of it.
#include "sdl/FingerResampler.h"

#include <algorithm>

namespace sdl {

void FingerResampler::down(double ms, engine::Vec2 at) {
    last_ = {ms, at};
    before_.reset();
    given_ = at;
    fresh_ = true;
}

void FingerResampler::moved(double ms, engine::Vec2 at) {
    // Moves delivered together carry one time: the step is read from the last move before them.
    if (ms > last_.ms) before_ = last_;
    last_ = {ms, at};
    given_ = at;
    fresh_ = true;
}

std::optional<engine::Vec2> FingerResampler::frame(double ms) {
    if (fresh_) {
        fresh_ = false;
        return std::nullopt;
    }
    double age = ms - last_.ms;
    engine::Vec2 at = last_.at;
    double step = before_ ? last_.ms - before_->ms : 0;
    if (step > 0 && step <= kLongestStepMs && age > 0 && age < kStillAfterMs) {
        double ahead = std::min({age, kMostAheadMs, step});
        at = last_.at + (last_.at - before_->at) * static_cast<float>(ahead / step);
    }
    if (at == given_) return std::nullopt;
    given_ = at;
    return at;
}

}  // namespace sdl

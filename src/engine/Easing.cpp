// Easing.cpp: the curves; elastic, back and bounce overshoot on purpose and still meet 0 and 1 at the ends.
#include "engine/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the back curves overshoot: OutBack peaks near 1.1 at t = 0.58. InOutBack halves its
// curve's height, so it needs the larger constant below to keep an overshoot of about 0.1 at each
// end.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four arcs of one parabola, each touching 1 where it meets the next. Since n is d squared, the
// first reaches 1 at t = 1/d. Later arcs measure t from their own middle and add their lowest
// height: t = 0.5 becomes -0.045, giving 0.0156 + 0.75 = 0.7656.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The "in" form of each power curve; the "out" and "in-out" forms mirror it.
float inPower(float t, int power) { return std::pow(t, static_cast<float>(power)); }
float outPower(float t, int power) { return 1 - std::pow(1 - t, static_cast<float>(power)); }
// The factor 2^(power-1) makes the halves meet at 0.5. With power 3, t = 0.25 gives 4 * 0.0156 =
// 0.0625, and t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
float inOutPower(float t, int power) {
    return t < 0.5f ? std::pow(2.0f, static_cast<float>(power - 1)) * std::pow(t, static_cast<float>(power))
                    : 1 - std::pow(-2 * t + 2, static_cast<float>(power)) / 2;
}

}  // namespace

float ease(Ease e, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The ends are returned exactly because some formulas miss them: InExpo at 0 would give 2^-10,
    // about 0.001.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return inPower(t, 2);
        case Ease::OutQuad: return outPower(t, 2);
        case Ease::InOutQuad: return inOutPower(t, 2);
        case Ease::InCubic: return inPower(t, 3);
        case Ease::OutCubic: return outPower(t, 3);
        case Ease::InOutCubic: return inOutPower(t, 3);
        case Ease::InQuart: return inPower(t, 4);
        case Ease::OutQuart: return outPower(t, 4);
        case Ease::InOutQuart: return inOutPower(t, 4);
        case Ease::InQuint: return inPower(t, 5);
        case Ease::OutQuint: return outPower(t, 5);
        case Ease::InOutQuint: return inOutPower(t, 5);
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            return t < 0.5f ? (4 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::InElastic:
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
        // The swing repeats every 0.3 of progress and halves in size every 0.1. At t = 0.15 the
        // sine is 1, so the value is 2^-1.5 + 1, about 1.35.
        case Ease::OutElastic:
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic: {
            constexpr float c = 2 * kPi / 4.5f;
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                            : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
        }
        case Ease::InBounce: return 1 - outBounce(1 - t);
        case Ease::OutBounce: return outBounce(t);
        // Each half runs a whole bounce at double speed and half height: t = 0.25 gives (1 -
        // 0.7656) / 2, about 0.117.
        case Ease::InOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enumerators, which then eases linearly.
    return t;
}

}  // namespace engine

// Synth.cpp: oscillators, envelopes and noise over a float track.
#include "layout/Synth.h"

#include <algorithm>
#include <cmath>

namespace layout::synth {

namespace {

constexpr double kTau = 6.283185307179586;
// Short enough to be inaudible as a fade, long enough that no voice starts or stops with a click.
constexpr double kEdge = 0.004;

// Sine by table: voices add tens of millions of samples at start-up, and std::sin would dominate it.
class SineTable {
public:
    SineTable() {
        for (unsigned i = 0; i <= kSize; ++i) t_[i] = static_cast<float>(std::sin(kTau * i / kSize));
    }
    float operator()(double phase) const {  // phase in turns, never negative
        double x = phase * kSize;
        auto whole = static_cast<unsigned long>(x);
        const float* at = t_ + (whole & (kSize - 1));
        return at[0] + (at[1] - at[0]) * static_cast<float>(x - static_cast<double>(whole));
    }

private:
    static constexpr unsigned kSize = 4096;  // a power of two: the turn wraps with a mask
    float t_[kSize + 1];
};

const SineTable& Sine() {
    static const SineTable table;
    return table;
}

}  // namespace

double Pitch(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

Track::Track(double seconds, bool loop) : s_(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0f), loop_(loop) {}

void Track::layIn(double start, const std::vector<float>& voice) {
    long n = static_cast<long>(s_.size()), at = std::lround(start * kRate);
    if (n == 0) return;
    const float* v = voice.data();
    long left = static_cast<long>(voice.size());
    if (loop_) {
        at = ((at % n) + n) % n;
    } else if (at < 0) {  // what would sound before the start is cut
        long cut = std::min(left, -at);
        v += cut;
        left -= cut;
        at = 0;
    }
    float* track = s_.data();
    while (left > 0) {
        // One stretch up to the track's end; a loop goes on from its start, a plain track stops there.
        long run = std::min(left, n - at);
        for (long i = 0; i < run; ++i) track[at + i] += v[i];
        v += run;
        left -= run;
        if (!loop_) return;
        at = 0;
    }
}

// The voice's samples: sample(t) for every sample (t in seconds from its start) under the envelope, a
// linear attack, an exponential decay, and a linear release over the last `release` seconds.
template <class Sample>
std::vector<float> Track::render(double length, const Shape& shape, Sample sample) const {
    std::vector<float> out(static_cast<std::size_t>(std::lround(length * kRate)));
    double attack = std::max(shape.attack, kEdge), release = std::max(shape.release, kEdge);
    double fall = std::exp(-1.0 / (shape.decay * kRate)), level = 1.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double env = t < attack ? t / attack : (level *= fall);
        if (t > length - release) env *= std::max(0.0, (length - t) / release);
        out[i] = static_cast<float>(env * sample(t));
    }
    return out;
}

template <class Make>
const std::vector<float>& Track::voice(const VoiceKey& key, Make make) {
    auto it = voices_.find(key);
    if (it == voices_.end()) it = voices_.emplace(key, make()).first;
    return it->second;
}

namespace {
// A factor that, applied every sample, decays by e^-rate a second.
double Fall(double rate) { return std::exp(-rate / kRate); }
}  // namespace

void Track::pluck(double start, double length, double freq, float amp) {
    const SineTable& sine = Sine();
    layIn(start, voice({1, length, freq, amp, 0, 0}, [&] {
        double h2 = 0.35, h3 = 0.12, f2 = Fall(6), f3 = Fall(10);
        return render(length, {0.003, length * 0.35, 0.03}, [&](double t) {
            double p = freq * t;
            return amp * (sine(p) + (h2 *= f2) * sine(2 * p) + (h3 *= f3) * sine(3 * p));
        });
    }));
}

void Track::bell(double start, double length, double freq, float amp) {
    const SineTable& sine = Sine();
    layIn(start, voice({2, length, freq, amp, 0, 0}, [&] {
        double h2 = 0.45, h3 = 0.22, f2 = Fall(5), f3 = Fall(11);
        return render(length, {0.002, length * 0.4, 0.05}, [&](double t) {
            double p = freq * t;
            return amp * (sine(p) + (h2 *= f2) * sine(2.76 * p) + (h3 *= f3) * sine(5.4 * p));
        });
    }));
}

void Track::pad(double start, double length, double freq, float amp, double release) {
    const SineTable& sine = Sine();
    // A slow shimmer between two slightly detuned partials keeps a held chord alive.
    layIn(start, voice({3, length, freq, amp, release, 0}, [&] {
        return render(length + release, {0.25, 1e9, release}, [&](double t) {
            double p = freq * t;
            return amp * (0.7f * sine(p) + 0.3f * sine(p * 1.0035) + 0.2f * sine(2 * p));
        });
    }));
}

void Track::glide(double start, double length, double from, double to, float amp, float edge, double decay) {
    const SineTable& sine = Sine();
    layIn(start, voice({4, length, from, to, amp, edge + 10 * decay}, [&] {
        // An exponential glide: the pitch moves by equal musical steps in equal times.
        double phase = 0.0, freq = from, step = std::exp(std::log(to / from) / (length * kRate));
        return render(length, {0.003, decay, 0.02}, [&](double) {
            phase += (freq *= step) / kRate;
            return amp * (sine(phase) + edge * (sine(3 * phase) / 3 + sine(5 * phase) / 5 + sine(7 * phase) / 7));
        });
    }));
}

void Track::noise(double start, double length, float amp, double cutFrom, double cutTo, double decay) {
    // One-pole low-pass; its coefficient moves straight between the two cut-offs.
    double low = 0.0, k0 = 1.0 - std::exp(-kTau * cutFrom / kRate), k1 = 1.0 - std::exp(-kTau * cutTo / kRate);
    // Noise is drawn afresh every time, so that repeated bursts do not sound stamped out.
    layIn(start, render(length, {0.002, decay, 0.02}, [&](double t) {
        noiseState_ = noiseState_ * 1664525u + 1013904223u;
        double white = static_cast<double>(noiseState_ >> 8) / 8388608.0 - 1.0;
        low += (white - low) * (k0 + (k1 - k0) * (t / length));
        return amp * low;
    }));
}

std::vector<std::int16_t> Track::pcm(float peak) const {
    float loudest = 0.0f;
    for (float v : s_) loudest = std::max(loudest, std::fabs(v));
    float gain = loudest > 0.0f ? peak * 32767.0f / loudest : 0.0f;
    std::vector<std::int16_t> out(s_.size());
    for (std::size_t i = 0; i < s_.size(); ++i) out[i] = static_cast<std::int16_t>(std::lround(s_[i] * gain));
    return out;
}

}  // namespace layout::synth

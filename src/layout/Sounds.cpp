// Sounds.cpp: composes every sound of the game at start-up: short effects and the looping music track.
#include "layout/Sounds.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "layout/Synth.h"

namespace layout {

using synth::Pitch;
using synth::Track;

namespace {

// Effects are mixed over the music and each other, so none is normalised to full scale.
constexpr float kEffectPeak = 0.7f;
constexpr float kMusicPeak = 0.45f;

std::unique_ptr<engine::AudioClip> Silent(const std::string& name) {
    return std::make_unique<engine::AudioClip>(name, synth::kRate, std::vector<std::int16_t>{});
}

std::unique_ptr<engine::AudioClip> Effect(const std::string& name, double seconds, const std::function<void(Track&)>& compose) {
    Track t(seconds, false);
    compose(t);
    return std::make_unique<engine::AudioClip>(name, synth::kRate, t.pcm(kEffectPeak));
}

// --- the music: twelve bars at 100 beats a minute, a melody over chords and a walking bass ---

constexpr double kBeat = 0.6;
constexpr int kBars = 12;

struct Note {
    double beat, beats;  // from the start of the bar
    int midi;
};

// Chords: C, Am, F, G | C, Em, F, G | Am, F, C, G (which leads back into the first C).
const int kChords[kBars][3] = {{60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {55, 59, 62}, {60, 64, 67}, {55, 59, 64},
                               {57, 60, 65}, {55, 59, 62}, {57, 60, 64}, {57, 60, 65}, {60, 64, 67}, {55, 59, 62}};
const int kBass[kBars] = {36, 45, 41, 43, 36, 40, 41, 43, 45, 41, 36, 43};

const std::vector<Note> kMelody[kBars] = {
        {{0, 1, 76}, {1, 0.5, 79}, {1.5, 0.5, 76}, {2, 1, 74}, {3, 1, 72}},
        {{0, 1.5, 69}, {1.5, 0.5, 72}, {2, 2, 76}},
        {{0, 1, 77}, {1, 1, 76}, {2, 1, 74}, {3, 1, 72}},
        {{0, 2, 74}, {2, 1, 71}, {3, 1, 67}},
        {{0, 0.5, 72}, {0.5, 0.5, 74}, {1, 1, 76}, {2, 1, 79}, {3, 1, 81}},
        {{0, 2, 79}, {2, 1, 76}, {3, 1, 71}},
        {{0, 1, 72}, {1, 0.5, 74}, {1.5, 0.5, 76}, {2, 2, 77}},
        {{0, 1, 79}, {1, 1, 74}, {2, 2, 71}},
        {{0, 1, 81}, {1, 1, 79}, {2, 1, 76}, {3, 1, 72}},
        {{0, 1.5, 77}, {1.5, 0.5, 76}, {2, 2, 72}},
        {{0, 1, 76}, {1, 1, 79}, {2, 1, 84}, {3, 1, 79}},
        {{0, 2, 74}, {2, 1, 71}, {3, 1, 74}},
};

constexpr double kBar = 4 * kBeat;

// Lays bar `b` of the music into its track. The track wraps: the last chord's release and the last
// notes' tails ring on into the first bar, so the loop point is inaudible.
void MusicBar(Track& t, int b) {
    const double at = b * kBar;
    for (int m : kChords[b]) t.pad(at, kBar, Pitch(m), 0.09f, 0.6);
    t.pluck(at, 2 * kBeat, Pitch(kBass[b]), 0.32f);
    t.pluck(at + 2 * kBeat, 2 * kBeat, Pitch(kBass[b] + 7), 0.24f);
    for (const Note& n : kMelody[b]) t.pluck(at + n.beat * kBeat, n.beats * kBeat + 0.35, Pitch(n.midi), 0.3f);
    // A soft brush on the off-beats.
    for (int k = 0; k < 4; ++k) t.noise(at + (k + 0.5) * kBeat, 0.08, 0.05f, 6000, 3000, 0.03);
}

std::unique_ptr<engine::AudioClip> MusicClip(const Track& t) {
    return std::make_unique<engine::AudioClip>("music", synth::kRate, t.pcm(kMusicPeak));
}

// How shared() composes; see setComposing.
std::atomic<Sounds::Composing> composing{Sounds::Composing::Now};

}  // namespace

void Sounds::setComposing(Composing how) { composing = how; }

const Sounds& Sounds::shared() {
    static const Sounds sounds(composing);
    return sounds;
}

bool Sounds::composeNext() const {
    if (later_.empty()) return false;
    if (!later_.front()()) later_.pop_front();
    return !later_.empty();
}

Sounds::Sounds(Composing how) {
    // A clip composed now, or named now and composed later in place.
    auto put = [this, how](const std::string& name, std::function<std::unique_ptr<engine::AudioClip>()> compose) {
        if (how == Composing::Now) {
            clips_[name] = compose();
            return;
        }
        engine::AudioClip* clip = (clips_[name] = Silent(name)).get();
        if (how == Composing::Later) later_.push_back([clip, compose] {
            *clip = std::move(*compose());
            return false;
        });
    };
    auto effect = [&put](const std::string& name, double seconds, const std::function<void(Track&)>& notes) {
        put(name, [name, seconds, notes] { return Effect(name, seconds, notes); });
    };
    effect("click", 0.06, [](Track& t) {
        t.glide(0, 0.05, 1500, 1100, 0.8f, 0.2f, 0.012);
        t.noise(0, 0.01, 0.3f, 8000, 4000, 0.003);
    });
    effect("select", 0.12, [](Track& t) { t.glide(0, 0.1, 660, 1050, 0.7f, 0.35f, 0.05); });
    effect("place", 0.18, [](Track& t) {
        t.glide(0, 0.16, 240, 110, 0.9f, 0.1f, 0.05);
        t.noise(0, 0.05, 0.5f, 1800, 500, 0.015);
    });
    effect("not-placed", 0.26, [](Track& t) {
        t.glide(0, 0.1, 330, 300, 0.6f, 0.9f, 0.08);
        t.glide(0.11, 0.14, 247, 220, 0.6f, 0.9f, 0.08);
    });
    effect("line-clear", 0.7, [](Track& t) {
        t.noise(0, 0.35, 0.35f, 1500, 9000, 0.15);
        const int run[] = {79, 84, 88, 91};
        for (int i = 0; i < 4; ++i) t.bell(0.05 * i, 0.45, Pitch(run[i]), 0.35f);
    });
    effect("new-best", 1.3, [](Track& t) {
        const int fanfare[] = {72, 76, 79};
        for (int i = 0; i < 3; ++i) t.pluck(0.12 * i, 0.2, Pitch(fanfare[i]), 0.5f);
        for (int m : {72, 76, 79, 84}) t.pluck(0.36, 0.9, Pitch(m), 0.35f);
        t.bell(0.36, 0.9, Pitch(96), 0.15f);
    });
    effect("score", 0.3, [](Track& t) { t.bell(0, 0.28, Pitch(91), 0.7f); });
    effect("score-color", 0.5, [](Track& t) {
        t.bell(0, 0.45, Pitch(88), 0.5f);
        t.bell(0.04, 0.45, Pitch(95), 0.45f);
        t.noise(0.04, 0.3, 0.12f, 7000, 10000, 0.12);
    });
    effect("game-over", 1.7, [](Track& t) {
        const int fall[] = {67, 63, 60};
        for (int i = 0; i < 3; ++i) t.pluck(0.26 * i, 0.4, Pitch(fall[i]), 0.5f);
        t.pad(0.78, 0.5, Pitch(48), 0.3f, 0.4);
        t.pad(0.78, 0.5, Pitch(55), 0.2f, 0.4);
        t.pad(0.78, 0.5, Pitch(51), 0.2f, 0.4);
    });
    effect("gain-coin", 0.42, [](Track& t) {
        t.glide(0, 0.07, Pitch(83), Pitch(83), 0.5f, 0.6f, 1.0);
        t.glide(0.07, 0.34, Pitch(88), Pitch(88), 0.5f, 0.6f, 0.12);
    });
    effect("tutorial-complete", 1.3, [](Track& t) {
        const int up[] = {72, 76, 79, 84, 88};
        for (int i = 0; i < 5; ++i) t.bell(0.08 * i, 0.3, Pitch(up[i]), 0.4f);
        for (int m : {72, 79, 84, 88}) t.pluck(0.42, 0.85, Pitch(m), 0.3f);
    });
    effect("level-up", 1.2, [](Track& t) {
        const int scale[] = {72, 74, 76, 77, 79, 81, 83, 84};
        for (int i = 0; i < 8; ++i) t.pluck(0.05 * i, 0.12, Pitch(scale[i]), 0.4f);
        for (int m : {84, 88, 91}) t.bell(0.42, 0.75, Pitch(m), 0.3f);
    });
    effect("alert", 0.32, [](Track& t) {
        t.glide(0, 0.09, 880, 880, 0.6f, 0.5f, 1.0);
        t.glide(0.16, 0.09, 880, 880, 0.6f, 0.5f, 1.0);
    });
    // A game about to be lost: a slow fall of two notes, before the rescue offer.
    effect("failed", 0.9, [](Track& t) {
        t.glide(0, 0.35, Pitch(64), Pitch(60), 0.5f, 0.5f, 1.0);
        t.glide(0.4, 0.45, Pitch(59), Pitch(52), 0.5f, 0.5f, 1.0);
    });
    // The last ten seconds of a countdown, once a second: a dry wooden knock, higher than the click.
    effect("tick", 0.08, [](Track& t) {
        t.glide(0, 0.06, 2100, 1700, 0.9f, 0.1f, 0.02);
        t.noise(0, 0.012, 0.25f, 6000, 3000, 0.004);
    });
    // Clearing drops in a row: a quick rising pair over a shimmer.
    effect("combo", 0.45, [](Track& t) {
        t.bell(0, 0.3, Pitch(84), 0.45f);
        t.bell(0.07, 0.35, Pitch(91), 0.45f);
        t.noise(0, 0.2, 0.1f, 6000, 11000, 0.1);
    });
    // The colour rule takes its blocks off the board: an airy sweep upwards.
    effect("colour-clear", 0.55, [](Track& t) {
        t.noise(0, 0.5, 0.3f, 800, 7000, 0.2);
        t.glide(0.05, 0.4, Pitch(72), Pitch(96), 0.25f, 0.5f, 0.15);
    });
    // The music is the longest by far: composed later, it is laid in a bar a slice.
    if (how == Composing::Now) {
        Track t(kBars * kBar, true);
        for (int b = 0; b < kBars; ++b) MusicBar(t, b);
        clips_["music"] = MusicClip(t);
        return;
    }
    engine::AudioClip* music = (clips_["music"] = Silent("music")).get();
    if (how == Composing::Never) return;
    // The track's half a minute of samples is made by the first slice: made here, it would be cleared before the
    // first frame.
    later_.push_back([music, track = std::shared_ptr<Track>(), bar = 0]() mutable {
        if (!track) track = std::make_shared<Track>(kBars * kBar, true);
        if (bar < kBars) {
            MusicBar(*track, bar++);
            return true;
        }
        *music = std::move(*MusicClip(*track));
        return false;
    });
}

const engine::AudioClip* Sounds::find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.get();
}

const engine::AudioClip& Sounds::get(std::string_view name) const {
    if (const auto* c = find(name)) return *c;
    std::fprintf(stderr, "[error] no sound named '%.*s'\n", static_cast<int>(name.size()), name.data());
    std::abort();
}

}  // namespace layout

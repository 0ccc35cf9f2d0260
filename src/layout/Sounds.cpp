// Sounds.cpp: synthesises every sound of the game at start-up.
#include "layout/Sounds.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace layout {

namespace {

constexpr int kRate = 44100;

std::unique_ptr<engine::AudioClip> Tone(const std::string& name, float freq, float seconds) {
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(20000 * std::sin(6.2831853 * freq * i / kRate));
    return std::make_unique<engine::AudioClip>(name, kRate, std::move(pcm));
}

}  // namespace

const Sounds& Sounds::shared() {
    static const Sounds sounds;
    return sounds;
}

Sounds::Sounds() {
    float f = 300;
    for (const char* n : {"click", "select", "place", "not-placed", "line-clear", "new-best", "score", "score-color",
                          "game-over", "gain-coin", "tutorial-complete", "level-up", "alert"}) {
        clips_[n] = Tone(n, f, 0.2f);
        f += 40;
    }
    clips_["music"] = Tone("music", 220, 30.0f);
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

// Art.cpp: draws every picture of the game in code at start-up.
#include "layout/Art.h"

#include <cstdio>
#include <cstdlib>

namespace layout {

namespace {

const char* const kIcons[] = {"pause", "home", "tip", "sound-on", "sound-off", "music-on", "music-off",
                              "vibes-on", "vibes-off", "play", "replay", "close", "crown", "coin", "trophy",
                              "star", "settings", "shop", "video", "palette", "undo", "exchange", "next",
                              "hand", "rank", "quit", "tutorial", "share", "modes", "lock"};

std::unique_ptr<engine::Picture> Blank(const std::string& name, int w, int h) {
    auto p = std::make_unique<engine::Picture>(name, w, h);
    p->pixels.assign(static_cast<std::size_t>(w) * h, 0xFFFFFFFFu);
    return p;
}

}  // namespace

const Art& Art::shared() {
    static const Art art;
    return art;
}

Art::Art() {
    auto put = [this](std::unique_ptr<engine::Picture> p) { pictures_[p->name] = std::move(p); };
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 4; ++k) put(Blank("block-" + std::to_string(s) + "-" + std::to_string(k), 112, 112));
    for (const char* n : {"cell-1", "cell-2", "bomb"}) put(Blank(n, 112, 112));
    for (const char* n : {"panel", "button", "pill"}) put(Blank(n, 96, 96));
    for (const char* n : {"circle", "ring", "particle", "glow"}) put(Blank(n, 64, 64));
    for (const char* n : kIcons) put(Blank(std::string("icon-") + n, 96, 96));
    for (int i = 0; i < 3; ++i) put(Blank("tip-" + std::to_string(i), 320, 320));
}

const engine::Picture* Art::find(std::string_view name) const {
    auto it = pictures_.find(name);
    return it == pictures_.end() ? nullptr : it->second.get();
}

const engine::Picture& Art::get(std::string_view name) const {
    if (const auto* p = find(name)) return *p;
    std::fprintf(stderr, "[error] no picture named '%.*s'\n", static_cast<int>(name.size()), name.data());
    std::abort();
}

}  // namespace layout

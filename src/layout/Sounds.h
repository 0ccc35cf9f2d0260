// Sounds.h: every sound of the game, synthesised once at start-up. Names:
//   click select place not-placed line-clear new-best score score-color game-over gain-coin
//   tutorial-complete level-up alert music (a looping track of twelve bars, about 29 s)
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/AudioClip.h"

namespace layout {

class Sounds {
public:
    static const Sounds& shared();
    const engine::AudioClip& get(std::string_view name) const;  // unknown name: aborts with its name
    const engine::AudioClip* find(std::string_view name) const;

private:
    Sounds();
    std::map<std::string, std::unique_ptr<engine::AudioClip>, std::less<>> clips_;
};

}  // namespace layout

// Sounds.h: every sound of the game, synthesised once at start-up (on a worker thread in the window build,
// see Preparation in Scene.h). Names:
//   click select place not-placed line-clear new-best score score-color game-over gain-coin
//   tutorial-complete level-up alert failed tick music (a looping track of twelve bars, about 29 s)
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/AudioClip.h"

namespace layout {

class Sounds {
public:
    // Made on first use, by whichever thread comes first; a thread asking meanwhile waits for it.
    static const Sounds& shared();
    // Where no sound device opened nothing would play the clips: said before the first shared(), the
    // shared set is then named only, each clip with no samples. Composing is the default.
    static void setComposing(bool compose);

    explicit Sounds(bool compose);
    const engine::AudioClip& get(std::string_view name) const;  // unknown name: aborts with its name
    const engine::AudioClip* find(std::string_view name) const;

private:
    std::map<std::string, std::unique_ptr<engine::AudioClip>, std::less<>> clips_;
};

}  // namespace layout

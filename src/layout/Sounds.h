// Sounds.h: every sound of the game, synthesised once at start-up (away from the frames in the window
// build, see Preparation in Scene.h). Names:
//   click select place not-placed line-clear new-best score score-color game-over gain-coin
//   tutorial-complete level-up alert failed tick combo colour-clear music (a looping track of twelve bars,
//   about 29 s)
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/AudioClip.h"

namespace layout {

class Sounds {
public:
    // Now: every clip composed as the set is made (the default). Later: every clip named at once, with
    // no samples, and composed in place (its address never changes) by composeNext() on the thread that
    // made the set. Never: named only, where no sound device opened and nothing would play the clips.
    enum class Composing { Now, Later, Never };

    // Made on first use, by whichever thread comes first; a thread asking meanwhile waits for it.
    static const Sounds& shared();
    // Said before the first shared(): how the shared set is composed.
    static void setComposing(Composing how);

    explicit Sounds(Composing how);
    // Composed Later: composes a little more (an effect, or a bar of the music); false once nothing is
    // left to compose.
    bool composeNext() const;
    const engine::AudioClip& get(std::string_view name) const;  // unknown name: aborts with its name
    const engine::AudioClip* find(std::string_view name) const;

private:
    std::map<std::string, std::unique_ptr<engine::AudioClip>, std::less<>> clips_;
    mutable std::deque<std::function<bool()>> later_;  // a clip composed in place, in slices while true
};

}  // namespace layout

// Animator.h: named triggers that play animation clips; a clip is a function that starts tweens on the node.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/Component.h"

namespace engine {

class Animator : public Component {
public:
    using Clip = std::function<void(Node& target)>;

    void addClip(std::string trigger, Clip clip) { clips_[std::move(trigger)] = std::move(clip); }
    bool hasClip(const std::string& trigger) const { return clips_.count(trigger) != 0; }
    // Kills the node's running tweens and plays the clip of that trigger; an unknown trigger does nothing.
    void setTrigger(const std::string& trigger);
    const std::string& lastTrigger() const { return last_; }

private:
    std::map<std::string, Clip> clips_;
    std::string last_;
};

}  // namespace engine

// Animator.cpp: a trigger replaces whatever the node was animating with the trigger's clip.
#include "engine/Animator.h"

#include "engine/Node.h"
#include "engine/Tween.h"

namespace engine {

void Animator::setTrigger(const std::string& trigger) {
    auto it = clips_.find(trigger);
    if (it == clips_.end()) return;
    last_ = trigger;
    tween::kill(node());
    Clip clip = it->second;  // the clip may add or replace clips
    clip(node());
}

}  // namespace engine

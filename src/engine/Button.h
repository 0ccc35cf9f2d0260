// Button.h: a clickable node; the event system calls onClick when a press is released over the same node.
#pragma once

#include <functional>

#include "engine/Component.h"

namespace engine {

class Button : public Component {
public:
    bool interactable = true;
    std::function<void()> onClick;
    bool pressed = false;  // held down right now; the backend darkens a pressed button

    Button() = default;
    explicit Button(std::function<void()> click) : onClick(std::move(click)) {}
};

}  // namespace engine

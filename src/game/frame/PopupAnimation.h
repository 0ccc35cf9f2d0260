// PopupAnimation.h: the opening and closing animation of a pop-up window and its dimmed background.
#pragma once

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/Image.h"

namespace game {

class PopupAnimation : public engine::Behaviour {
public:
    bool AnimateOnLoad = true;
    bool AnimateOnDestroy = true;
    bool UseBackgroundFadeEffect = true;
    engine::Image* BlackLayImage = nullptr;
    engine::Node* WindowContent = nullptr;
    engine::Animator* PopupAnimator = nullptr;
    engine::Animator* BlackLayFadeAnimator = nullptr;

    void awake() override;
    void OnWindowAdded();
    void ShowStartAnimation() { OnWindowAdded(); }
    void OnWindowRemove();
    void OnRemoveTransitionComplete();
    void OnWindowClose();
};

}  // namespace game

// ExtentionMethods.cpp: the one way screens open and close, so the stack always matches what is shown.
#include "game/frame/ExtentionMethods.h"

#include "game/frame/PopupAnimation.h"
#include "game/frame/StackManager.h"

namespace game::ExtentionMethods {

void Activate(engine::Node& target) {
    target.setActive(true);
    target.setAsLastSibling();
    OnWindowActivateLoad(target);
    StackManager::Instance(target.world()).Push(target.name());
}

void Deactivate(engine::Node& target, bool onAnimate) {
    if (!onAnimate || !OnWindowRemove(target)) target.setActive(false);
    StackManager::Instance(target.world()).Pop(target.name());
}

bool OnWindowActivateLoad(engine::Node& target) {
    auto* popup = target.get<PopupAnimation>();
    if (!popup) return false;
    popup->OnWindowAdded();
    return true;
}

bool OnWindowRemove(engine::Node& target) {
    auto* popup = target.get<PopupAnimation>();
    if (!popup) return false;
    popup->OnWindowRemove();
    return true;
}

}  // namespace game::ExtentionMethods

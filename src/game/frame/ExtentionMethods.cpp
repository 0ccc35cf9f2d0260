// ExtentionMethods.cpp: the one way screens open and close, so the stack always matches what is shown.
#include "game/frame/ExtentionMethods.h"

#include "game/frame/PopupAnimation.h"
#include "game/frame/StackManager.h"

namespace game::ExtentionMethods {

void Activate(engine::Node& target) {
    // In front and on the stack before it shows: a screen that opens another as it shows (the menu opening
    // the day's reward) must find itself already there, or the one it opens ends up beneath it.
    target.setAsLastSibling();
    StackManager::Instance(target.world()).Push(target.name());
    target.setActive(true);
    OnWindowActivateLoad(target);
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

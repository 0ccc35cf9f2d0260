// PopupAnimation.cpp: fires the window's and the dimmed layer's triggers and hides the pop-up once closed.
#include "game/frame/PopupAnimation.h"

#include "engine/Node.h"
#include "game/Const.h"

namespace game {

namespace {
constexpr const char* kHideCall = "OnRemoveTransitionComplete";
}

void PopupAnimation::awake() {
    if (WindowContent) {
        PopupAnimator = WindowContent->get<engine::Animator>();
        if (BlackLayImage) BlackLayFadeAnimator = BlackLayImage->node().get<engine::Animator>();
    }
    if (!BlackLayImage || !BlackLayFadeAnimator) UseBackgroundFadeEffect = false;
    if (!PopupAnimator || !WindowContent) {
        AnimateOnLoad = false;
        AnimateOnDestroy = false;
    }
}

void PopupAnimation::OnWindowAdded() {
    // Reopened while the previous close is still playing: the pending hide must not close it again.
    cancelInvoke(kHideCall);
    if (!AnimateOnLoad || !WindowContent || !PopupAnimator) return;
    PopupAnimator->setTrigger("Open");
    if (UseBackgroundFadeEffect) BlackLayFadeAnimator->setTrigger("FadeIn");
}

void PopupAnimation::OnWindowRemove() {
    if (!AnimateOnDestroy || !WindowContent || !PopupAnimator || !node().activeInHierarchy()) {
        OnRemoveTransitionComplete();
        return;
    }
    PopupAnimator->setTrigger("Close");
    if (UseBackgroundFadeEffect) BlackLayFadeAnimator->setTrigger("FadeOut");
    invoke(kHideCall, Const::POPUP_CLOSE_TIME, [this] { OnRemoveTransitionComplete(); });
}

void PopupAnimation::OnRemoveTransitionComplete() { node().setActive(false); }

void PopupAnimation::OnWindowClose() {
    if (AnimateOnDestroy && WindowContent && PopupAnimator) PopupAnimator->setTrigger("Close");
}

}  // namespace game

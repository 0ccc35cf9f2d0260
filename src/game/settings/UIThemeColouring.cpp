// UIThemeColouring.cpp: looking up the tag's colour and following the theme's event.
#include "game/settings/UIThemeColouring.h"

#include "game/settings/UIThemeManager.h"

namespace game {

namespace {
// The key under which the delayed call is scheduled, and by which onDisable cancels it.
constexpr const char* kDelayedColouring = "UpdateColor";
constexpr float kColouringDelay = 0.1f;
}  // namespace

void UIThemeColouring::onEnable() {
    if (UIThemeManager* manager = UIThemeManager::Find(world()))
        manager->OnUIThemeChangedEvent.subscribe(this, [this](bool) { UpdateColor(); });
    UpdateColor();
    invoke(kDelayedColouring, kColouringDelay, [this] { UpdateColor(); });
}

void UIThemeColouring::onDisable() {
    // A part hidden within 0.1 s of showing still has its second colouring pending, so that is
    // dropped along with the subscription.
    cancelInvoke(kDelayedColouring);
    if (UIThemeManager* manager = UIThemeManager::Find(world())) manager->OnUIThemeChangedEvent.unsubscribe(this);
}

void UIThemeColouring::ApplyThemeColor(engine::Color* target) {
    if (!target) return;
    const UIThemeManager* manager = UIThemeManager::Find(world());
    // The tag points into the manager's own list, which SetTheme replaces, so it is used at once
    // and not kept.
    const UIThemeTag* tag = manager ? manager->currentUITheme.find(UIColorTag) : nullptr;
    if (!tag) return;
    *target = tag->UIColor.withAlpha(target->a);
}

}  // namespace game

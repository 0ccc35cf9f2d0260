// ThemeButton.cpp: binds the button to the dark-theme switch.
#include "game/settings/ThemeButton.h"

#include "game/settings/UIThemeManager.h"

namespace game {

bool ThemeButton::IsEnabled() const { return UIThemeManager::Instance(world()).isDarkThemeEnabled; }
engine::Event<bool>* ThemeButton::StatusChanged() const {
    UIThemeManager* manager = UIThemeManager::Find(world());
    return manager ? &manager->OnUIThemeChangedEvent : nullptr;
}
void ThemeButton::Toggle() const { UIThemeManager::Instance(world()).ToggleThemeStatus(); }

}  // namespace game

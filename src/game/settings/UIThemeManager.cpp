// UIThemeManager.cpp: reads, flips and stores the dark-theme switch and loads its theme.
#include "game/settings/UIThemeManager.h"

#include <string>

#include "game/StoredValues.h"

namespace game {

void UIThemeManager::onEnable() { initThemeStatus(); }

void UIThemeManager::initThemeStatus() {
    isDarkThemeEnabled = ReadFlag(world().prefs(), StoredFlag::DarkTheme);
    SetTheme();
    if (!isDarkThemeEnabled) OnUIThemeChangedEvent.raise(false);
}

void UIThemeManager::SetTheme() {
    const char* name = isDarkThemeEnabled ? kDarkThemeResource : kLightThemeResource;
    // Emptied before the lookup, so both failure paths below leave no colours of the previous
    // theme behind. With an empty list every find returns null and ApplyThemeColor changes
    // nothing.
    currentUITheme = {};
    const std::string* text = world().findText(name);
    if (!text) {
        world().log(engine::LogLevel::Error, std::string("The theme resource \"") + name +
                                                 "\" is missing: the screens keep the colours they have.");
        return;
    }
    std::string error;
    // Parse gives a whole theme or none, so a partly read one never comes into force.
    if (std::optional<UITheme> theme = UITheme::Parse(*text, error)) {
        currentUITheme = std::move(*theme);
        return;
    }
    world().log(engine::LogLevel::Error, std::string("The theme resource \"") + name + "\" cannot be read (" + error +
                                             "): the screens keep the colours they have.");
}

void UIThemeManager::ToggleThemeStatus() {
    isDarkThemeEnabled = !isDarkThemeEnabled;
    // The theme is loaded before the event is raised, because listeners read currentUITheme while
    // handling it; raised first, the event would paint them in the theme just left.
    SetTheme();
    StoreFlag(world().prefs(), StoredFlag::DarkTheme, isDarkThemeEnabled);
    OnUIThemeChangedEvent.raise(isDarkThemeEnabled);
}

bool UIThemeManager::IsDarkTheme(engine::World& world) {
    const UIThemeManager* manager = Find(world);
    // Without a manager the answer matches the initial value of isDarkThemeEnabled.
    return !manager || manager->isDarkThemeEnabled;
}

}  // namespace game

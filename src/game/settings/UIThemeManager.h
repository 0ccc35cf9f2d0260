// UIThemeManager.h: the dark-theme switch (stored inverted under "isDarkThemeEnabled": absent or 0 means
// dark, 1 means light), the theme loaded for it, and the event every themed colour listens to.
#pragma once

#include "engine/Event.h"
#include "engine/World.h"
#include "game/frame/Singleton.h"
#include "game/settings/UITheme.h"

namespace game {

class UIThemeManager : public Singleton<UIThemeManager> {
public:
    UITheme currentUITheme;
    bool isDarkThemeEnabled = true;
    // Raised with the switch's new state: by a toggle, and at start when the light theme is in force.
    engine::Event<bool> OnUIThemeChangedEvent;

    void onEnable() override;  // initThemeStatus

    // Reads the stored switch and loads its theme; announces only the light theme, since the layout's
    // own colours are the dark theme's.
    void initThemeStatus();
    // Loads the theme resource of the switch's state; one that is missing or unreadable leaves an empty
    // theme (every colour as the layout set it) and an error line.
    void SetTheme();
    void ToggleThemeStatus();

    // The resource each state loads.
    static constexpr const char* kDarkThemeResource = "UI Theme";
    static constexpr const char* kLightThemeResource = "UI Theme Light";
    // Whether the dark theme is on; on in a world without the manager.
    static bool IsDarkTheme(engine::World& world);
};

}  // namespace game

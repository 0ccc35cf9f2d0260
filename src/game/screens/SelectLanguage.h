// SelectLanguage.h: the language screen ("SelectLanguage"): one button per available language, the one
// in force first and checked; a press switches the language at once and the screen stays open.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/settings/LocalizationManager.h"

namespace game {

class LanguageButton : public engine::Behaviour {
public:
    engine::Button* btnLanguage = nullptr;
    std::string LanguageCode;
    engine::Node* checkMarkImage = nullptr;
    engine::Text* txtLanguageName = nullptr;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void SetLangugaeDetail(const Langauge& language);
    // The button of the language in force moves to the top and shows its check mark.
    void OnLanguageChangedEvent(const std::string& langCode);
    void OnButtonPressed();
};

class SelectLanguage : public engine::Behaviour {
public:
    engine::Prefab LangaugeButtonTemplate;  // builds one button carrying a LanguageButton
    engine::Node* langaugeSelectionContent = nullptr;
    float buttonSpacing = 110.0f;  // from one button's centre to the next, top down

    void start() override { CreateLanguageList(); }

    void CreateLanguageList();
    void CreateLanguageButton(const Langauge& language);
    void OnCloseButtonPressed();
};

// Lays the container's children out top down in their sibling order.
void ArrangeLanguageButtons(engine::Node& content, float spacing);

}  // namespace game

// SelectLanguage.cpp: building the language buttons and switching the language from them.
#include "game/screens/SelectLanguage.h"

#include "engine/World.h"
#include "game/frame/ExtentionMethods.h"
#include "game/settings/ButtonPress.h"

namespace game {

// Builds one button for each available language and keeps the current language's button marked and
// at the top. SelectLanguage copies the template and fills in the details; each LanguageButton
// then follows the LocalizationManager's change event while enabled. A press only sets the
// language, and marking and reordering are left to the event handler.
void ArrangeLanguageButtons(engine::Node& content, float spacing) {
    // Centres the column on the content's origin: 3 buttons at spacing 110 give a top of 110 and
    // heights of 110, 0 and -110.
    const float top = spacing * static_cast<float>(content.childCount() - 1) / 2.0f;
    for (std::size_t i = 0; i < content.childCount(); ++i)
        content.child(i).setLocalPosition({0, top - spacing * static_cast<float>(i)});
}

void LanguageButton::awake() { btnLanguage = node().get<engine::Button>(); }

void LanguageButton::onEnable() {
    if (LocalizationManager* manager = LocalizationManager::Find(world())) {
        manager->OnLanguageChangedEvent.subscribe(this, [this](const std::string& code) { OnLanguageChangedEvent(code); });
        // Catches up at once with a change made while this button was disabled and not subscribed.
        OnLanguageChangedEvent(manager->getCurrentLanguageCode());
    }
}

void LanguageButton::onDisable() {
    if (LocalizationManager* manager = LocalizationManager::Find(world())) manager->OnLanguageChangedEvent.unsubscribe(this);
}

void LanguageButton::SetLangugaeDetail(const Langauge& language) {
    LanguageCode = language.LangaugeCode;
    if (txtLanguageName) txtLanguageName->text = language.LanguageName;
}

void LanguageButton::OnLanguageChangedEvent(const std::string& langCode) {
    // Exact and case-sensitive: a system code "EN" checks no button of "en".
    const bool current = langCode == LanguageCode;
    if (checkMarkImage) checkMarkImage->setActive(current);
    // Only the current language's button goes on, so the list is laid out by one button, not by
    // all of them.
    if (!current) return;
    // Must precede the arranging, which places the children by sibling index.
    node().setSiblingIndex(0);
    if (engine::Node* content = node().parent()) {
        float spacing = 110.0f;
        // Climbs from the content node to the nearest SelectLanguage for its spacing; 110 serves
        // if none is found.
        for (engine::Node* n = content; n; n = n->parent())
            if (const SelectLanguage* owner = n->get<SelectLanguage>()) {
                spacing = owner->buttonSpacing;
                break;
            }
        ArrangeLanguageButtons(*content, spacing);
    }
}

void LanguageButton::OnButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    LocalizationManager::Instance(world()).SetLanguage(LanguageCode);
}

void SelectLanguage::CreateLanguageList() {
    const LocalizationManager* manager = LocalizationManager::Find(world());
    if (!manager || !langaugeSelectionContent || !LangaugeButtonTemplate) return;
    for (const Langauge& language : manager->LanguageList)
        if (language.isAvailable) CreateLanguageButton(language);
    // Needed after the loop, since a copy that is not the current language never arranges the list
    // itself.
    ArrangeLanguageButtons(*langaugeSelectionContent, buttonSpacing);
}

void SelectLanguage::CreateLanguageButton(const Langauge& language) {
    engine::Node& copy = world().instantiate(LangaugeButtonTemplate, *langaugeSelectionContent);
    copy.setName("btn-" + language.LanguageName);
    // Must come before the handler call below, which compares against the code stored here.
    if (LanguageButton* button = copy.get<LanguageButton>()) button->SetLangugaeDetail(language);
    copy.setLocalScale(1.0f);
    copy.setActive(true);
    // The details arrived after the copy showed: place it and its mark now.
    if (LanguageButton* button = copy.get<LanguageButton>())
        if (const LocalizationManager* manager = LocalizationManager::Find(world()))
            button->OnLanguageChangedEvent(manager->getCurrentLanguageCode());
}

void SelectLanguage::OnCloseButtonPressed() {
    if (!AcceptButtonPress(world())) return;
    ExtentionMethods::Deactivate(node(), true);
}

}  // namespace game

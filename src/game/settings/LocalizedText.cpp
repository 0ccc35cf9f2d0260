// LocalizedText.cpp: refreshing a tagged text from the language in force.
#include "game/settings/LocalizedText.h"

#include "engine/Node.h"

namespace game {

namespace {

// An empty string also yields npos, so "" and " \t" both count as blank, while " a" does not.
bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

void LocalizedText::awake() {
    thisText = node().get<engine::Text>();
    // Filled at once too, so that a text that has never shown already reads right.
    SetLocalizedText();
}

void LocalizedText::onEnable() {
    // The subscription is keyed by `this`, which is how onDisable removes it again. Without a
    // manager in the world the text is still filled below, but follows no later change.
    if (LocalizationManager* manager = LocalizationManager::Find(world()))
        manager->OnLanguageChangedEvent.subscribe(this, [this](const std::string&) { SetLocalizedText(); });
    // A language change raised while the text was disabled did not reach it, so the words are
    // looked up afresh each time it is enabled.
    SetLocalizedText();
}

void LocalizedText::onDisable() {
    if (LocalizationManager* manager = LocalizationManager::Find(world())) manager->OnLanguageChangedEvent.unsubscribe(this);
}

void LocalizedText::SetLocalizedText() {
    if (!thisText || Blank(txtTag)) return;
    thisText->text = LocalizationManager::TextFor(world(), txtTag, replacers);
}

namespace LocalizationExtention {

void SetTag(engine::Text* text, const std::string& localizedTag) {
    if (!text) return;
    LocalizedText* localized = text->node().get<LocalizedText>();
    if (!localized) return;
    localized->txtTag = localizedTag;
    localized->SetLocalizedText();
}

void SetTag(engine::Text* text, const std::string& localizedTag, std::vector<SpecialTagReplacer> replacers) {
    if (!text) return;
    // The replacers go in before the tag, because the call below does the refresh; the other way
    // round the new text would be drawn with the old figures.
    if (LocalizedText* localized = text->node().get<LocalizedText>()) localized->replacers = std::move(replacers);
    SetTag(text, localizedTag);
}

std::string TagOf(const engine::Text* text) {
    const LocalizedText* localized = text ? text->node().get<LocalizedText>() : nullptr;
    return localized ? localized->txtTag : std::string();
}

}  // namespace LocalizationExtention

}  // namespace game

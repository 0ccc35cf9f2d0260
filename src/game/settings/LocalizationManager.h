// LocalizationManager.h: the language in force and its text file: tag look-ups, the switch between
// languages (stored "currentLangCode") and the change event every localized text listens to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/Event.h"
#include "engine/World.h"
#include "game/frame/Singleton.h"

namespace game {

// One offered language; only available ones get a button on the language screen.
struct Langauge {
    std::string LanguageName;  // shown on its button, in its own script
    std::string LangaugeCode;  // passed to SetLanguage
    bool isAvailable = true;
};

// A placeholder in a looked-up text and what replaces it.
struct SpecialTagReplacer {
    std::string specialTag;
    std::string replaceValue;
    SpecialTagReplacer(std::string tag, std::string value) : specialTag(std::move(tag)), replaceValue(std::move(value)) {}
};

class LocalizationManager : public Singleton<LocalizationManager> {
public:
    pugi::xml_document xDocLocalizedText;
    pugi::xml_node xEleRoot;  // the root when it is named "Resources"; empty otherwise
    std::string defaultLangCode = "en";
    std::string currentLangCode = "en";
    // Raised inside SetLanguage with the new code.
    engine::Event<const std::string&> OnLanguageChangedEvent;
    std::vector<Langauge> LanguageList;

    // The stored choice, else the system language; then its text file. Raises nothing.
    void awake() override;

    // The text of the first "string" whose name equals the tag exactly; none without one.
    std::optional<std::string> GetLocalizedTextForTag(const std::string& tag) const;
    // Loads the code's file (English when it has none), stores the code as given and announces it.
    void SetLanguage(const std::string& langCode);
    const std::string& getCurrentLanguageCode() const { return currentLangCode; }
    // "EN" or "KO", from the platform's language name.
    std::string GetSystemLanguageCode() const;
    // Parses the text resource of the code into xDoc, falling back to English when it is missing or
    // malformed; false when not even English could be read.
    bool InitLanguageXML(const std::string& langCode, pugi::xml_document& xDoc) const;

    // The tag's text in the world's language, the empty text without a manager or an entry.
    static std::string TextFor(engine::World& world, const std::string& tag);
    // The same, with each replacer applied in order to every occurrence of its marker.
    static std::string TextFor(engine::World& world, const std::string& tag, const std::vector<SpecialTagReplacer>& replacers);

private:
    void load(const std::string& langCode);
};

}  // namespace game

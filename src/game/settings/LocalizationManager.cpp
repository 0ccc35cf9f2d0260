// LocalizationManager.cpp: loading the language files and answering look-ups.
#include "game/settings/LocalizationManager.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

// Chooses a language code, parses that language's XML resource into xDocLocalizedText and answers
// tag look-ups from its root. awake and SetLanguage both go through load, which renews the
// document and the root together. SetLanguage loads and stores before it raises its event, so that
// a listener fetching its text in the handler already gets the new language.
constexpr const char* kLangCodeKey = "currentLangCode";

// The lambda takes unsigned char because std::tolower is undefined for the negative values a plain
// char can hold outside ASCII.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Codes may come in either case: "EN" and "en" both give "strings-en".
std::string ResourceName(const std::string& langCode) { return "strings-" + Lower(langCode); }

}  // namespace

void LocalizationManager::awake() {
    if (!RegisterInstance()) return;
    const engine::Preferences& prefs = world().prefs();
    currentLangCode = prefs.hasKey(kLangCodeKey) ? prefs.getString(kLangCodeKey) : GetSystemLanguageCode();
    load(currentLangCode);
}

void LocalizationManager::load(const std::string& langCode) {
    InitLanguageXML(langCode, xDocLocalizedText);
    pugi::xml_node root = xDocLocalizedText.document_element();
    // The root is only a handle into the document, so it must be set again after each load; an
    // empty one makes every look-up give none.
    xEleRoot = std::string(root.name()) == "Resources" ? root : pugi::xml_node();
}

bool LocalizationManager::InitLanguageXML(const std::string& langCode, pugi::xml_document& xDoc) const {
    const std::string wanted = ResourceName(langCode);
    const std::string fallback = ResourceName(defaultLangCode);
    // With "KO" and the default "en" this tries "strings-ko", then "strings-en". When both names
    // are equal, the breaks below end the loop at the first failure, so the same error is not
    // logged twice.
    for (const std::string& name : {wanted, fallback}) {
        xDoc.reset();
        const std::string* text = world().findText(name);
        if (!text) {
            world().log(engine::LogLevel::Error, "The text resource \"" + name + "\" is missing" +
                                                     (name == fallback ? ": no texts can be shown." : ": English is shown instead."));
            if (name == fallback) break;
            continue;
        }
        pugi::xml_parse_result parsed = xDoc.load_buffer(text->data(), text->size());
        if (parsed) return true;
        world().log(engine::LogLevel::Error, "The text resource \"" + name + "\" is not XML (" + parsed.description() +
                                                 (name == fallback ? ")." : "): English is shown instead."));
        if (name == fallback) break;
    }
    xDoc.reset();
    return false;
}

std::optional<std::string> LocalizationManager::GetLocalizedTextForTag(const std::string& tag) const {
    if (!xEleRoot) return std::nullopt;
    // Elements anywhere below the root count, in document order.
    pugi::xml_node found = xEleRoot.find_node([&tag](pugi::xml_node n) {
        return std::string(n.name()) == "string" && tag == n.attribute("name").value();
    });
    if (!found) return std::nullopt;
    // An entry without a "text" attribute gives an empty text, not none, as pugixml returns "" for
    // a missing attribute.
    return std::string(found.attribute("text").value());
}

void LocalizationManager::SetLanguage(const std::string& langCode) {
    load(langCode);
    world().prefs().setString(kLangCodeKey, langCode);
    currentLangCode = langCode;
    OnLanguageChangedEvent.raise(langCode);
}

std::string LocalizationManager::GetSystemLanguageCode() const {
    const std::string name = world().platform().systemLanguage();
    if (name.find("English") != std::string::npos) return "EN";
    if (name.find("Korean") != std::string::npos) return "KO";
    return "EN";
}

std::string LocalizationManager::TextFor(engine::World& world, const std::string& tag) {
    const LocalizationManager* manager = Find(world);
    if (!manager) return {};
    return manager->GetLocalizedTextForTag(tag).value_or(std::string());
}

std::string LocalizationManager::TextFor(engine::World& world, const std::string& tag,
                                         const std::vector<SpecialTagReplacer>& replacers) {
    std::string text = TextFor(world, tag);
    for (const SpecialTagReplacer& r : replacers) {
        // An empty marker would match at every position and the loop below would never end.
        if (r.specialTag.empty()) continue;
        // The search goes on behind the inserted value, so a value may contain its own marker:
        // with "#" replaced by "#1", the text "#" becomes "#1", the next search starts at 2 and
        // finds nothing.
        for (std::size_t at = text.find(r.specialTag); at != std::string::npos;
             at = text.find(r.specialTag, at + r.replaceValue.size()))
            text.replace(at, r.specialTag.size(), r.replaceValue);
    }
    return text;
}

}  // namespace game

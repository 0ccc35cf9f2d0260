// LocalizedText.h: a text whose words come from the language file by tag, refreshed when it shows and
// whenever the language changes; and the operations code uses to change such a text's tag.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Text.h"
#include "game/settings/LocalizationManager.h"

namespace game {

class LocalizedText : public engine::Behaviour {
public:
    std::string txtTag;
    engine::Text* thisText = nullptr;
    // Applied to the looked-up text, for texts that carry figures ("DAY {n}").
    std::vector<SpecialTagReplacer> replacers;

    LocalizedText() = default;
    explicit LocalizedText(std::string tag, std::vector<SpecialTagReplacer> with = {})
        : txtTag(std::move(tag)), replacers(std::move(with)) {}

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // A blank tag leaves the text as it is; a tag without an entry empties it.
    void SetLocalizedText();
};

namespace LocalizationExtention {

// Sets the tag of the text's LocalizedText and refreshes it; a text without one is left alone.
void SetTag(engine::Text* text, const std::string& localizedTag);
// The same with the figures the text carries, in place of those it had.
void SetTag(engine::Text* text, const std::string& localizedTag, std::vector<SpecialTagReplacer> replacers);
// The tag of the text's LocalizedText, or the empty text.
std::string TagOf(const engine::Text* text);

}  // namespace LocalizationExtention

}  // namespace game

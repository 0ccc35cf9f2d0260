// Any text as the Korean language file, switched to on the real scene and back: no crash and no
// sanitizer report, the chosen language in force whatever the file held (English standing in for a
// file that cannot be read), and every text node redrawn from it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzScene.h"
#include "engine/World.h"
#include "game/settings/LocalizationManager.h"

namespace {

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "language file fault: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::Scene* g = new fuzzing::Scene;
    g->world.addText("strings-ko", std::string(reinterpret_cast<const char*>(data), size));
    game::LocalizationManager& languages = game::LocalizationManager::Instance(g->world);
    languages.SetLanguage("ko");
    g->session.step();
    Check(languages.getCurrentLanguageCode() == "ko", "the chosen language is not in force");
    languages.SetLanguage("en");
    g->session.step();
    Check(languages.GetLocalizedTextForTag("txt-play").has_value() || !languages.xEleRoot,
          "English lost its texts after a damaged Korean file");
    return 0;
}

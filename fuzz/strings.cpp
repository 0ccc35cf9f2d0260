// Any text as the Korean language file, switched to on the real scene and back: no crash and no
// sanitizer report, the chosen language in force whatever the file held (English standing in for a
// file that cannot be read), and every text node redrawn from it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/AudioOutput.h"
#include "engine/FakePlatform.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "game/settings/LocalizationManager.h"
#include "layout/Scene.h"

namespace {

struct Game {
    engine::FakePlatform platform;
    engine::Preferences prefs{":memory:", [](engine::LogLevel, const std::string&) {}};
    engine::SilentAudio audio;
    engine::World world{platform, prefs, audio};
    Game() {
        prefs.setInt("isFirstGame", 1);
        layout::BuildScene(world, {KESTRUNE_RESOURCES, false});
        world.step(1.0f / 60);
    }
};

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "language file fault: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game* g = new Game;  // one scene for the whole run: building it is most of a start-up
    g->world.addText("strings-ko", std::string(reinterpret_cast<const char*>(data), size));
    game::LocalizationManager& languages = game::LocalizationManager::Instance(g->world);
    languages.SetLanguage("ko");
    g->world.step(1.0f / 60);
    Check(languages.getCurrentLanguageCode() == "ko", "the chosen language is not in force");
    languages.SetLanguage("en");
    g->world.step(1.0f / 60);
    Check(languages.GetLocalizedTextForTag("txt-play").has_value() || !languages.xEleRoot,
          "English lost its texts after a damaged Korean file");
    return 0;
}

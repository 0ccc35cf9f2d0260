// main.cpp (browser): the game in a page. The scene is the desktop's; the loop, storage and page calls are
// src/web's, and with ?driver=1 the page's test interface runs the driver's lines on the live game.
#include <memory>
#include <sstream>
#include <string>

#include "app/DriverCommands.h"
#include "app/ScriptLine.h"
#include "engine/JobRunner.h"
#include "layout/Scene.h"
#include "web/BrowserLoop.h"
#include "web/WebPlatform.h"

namespace {

// One line as window.kestrune.command runs it: what it printed, or the driver's message for a bad line.
class PageDriver {
public:
    explicit PageDriver(engine::World& world)
        : platform_(static_cast<web::WebPlatform&>(world.platform())),
          commands_(world, app::DriverOutside{platform_.openedURLs, platform_.shares, platform_.vibrations}, out_, nullptr) {}

    web::CommandResult operator()(const std::string& line) {
        out_.str({});
        try {
            std::vector<std::string> words = app::ScriptWords(line);
            if (!words.empty() && words[0] == "quit") throw app::BadLine{"'quit' is the player's: tap the quit window"};
            if (!words.empty()) commands_.run(words);
        } catch (const app::BadLine& bad) {
            return {false, bad.message};
        }
        return {true, out_.str()};
    }

private:
    web::WebPlatform& platform_;
    std::ostringstream out_;
    app::DriverCommands commands_;
};

}  // namespace

int main() {
    // A page has no threads: the pictures, the sounds and the analytics check are made in slices between
    // frames, and a picture the next frame shows is painted before it.
    web::BrowserOptions options;
    options.jobs = std::make_shared<engine::FrameJobRunner>();
    static layout::Preparation preparation(*options.jobs);
    options.window.jobs = options.jobs;
    options.window.buildScene = [](engine::World& world) { layout::BuildScene(world, {KESTRUNE_RESOURCES, false}); };
    options.window.prepare = [](bool soundDevice) { preparation.start(soundDevice); };
    options.window.beforeDraw = [](engine::World& world) { layout::Preparation::paintShown(world); };
    options.makeDriver = [](engine::World& world) {
        auto driver = std::make_shared<PageDriver>(world);
        return [driver](const std::string& line) { return (*driver)(line); };
    };
    return web::RunInBrowser(std::move(options)) ? 0 : 1;
}

// main.cpp: the command line: the game in a window, or headless from a script.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "app/ScriptDriver.h"
#include "layout/Scene.h"
#include "sdl/WindowApp.h"

namespace {

int Usage() {
    std::cerr << "usage: kestrune [--data-dir DIR] [--fps]\n"
                 "       kestrune --headless --script FILE|- [--data-dir DIR] [--fps]\n";
    return 2;
}

std::string ResourceDir() {
    if (const char* env = std::getenv("KESTRUNE_RESOURCES"); env && *env) return env;
    return KESTRUNE_RESOURCES;
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false, fps = false;
    std::string script, dataDir;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--headless") headless = true;
        else if (arg == "--fps") fps = true;
        else if (arg == "--script" && hasValue) script = argv[++i];
        else if (arg == "--data-dir" && hasValue) dataDir = argv[++i];
        else return Usage();
    }
    std::string resources = ResourceDir();
    if (headless) {
        if (script.empty()) return Usage();
        return app::RunScript({script, dataDir, resources, fps}, std::cout, std::cerr);
    }
    if (!script.empty()) return Usage();
    sdl::WindowApp window({dataDir, [&](engine::World& world) { layout::BuildScene(world, {resources, fps}); }});
    return window.run();
}

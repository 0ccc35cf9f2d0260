// main.cpp: the command line: the game in a window, or headless from a script.
// --exit-after-frames N ends the window's run once N frames are on screen (start-up measurements), and
// says when they were, on standard output: "shown SECONDS" (since the epoch, to the microsecond).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <utility>

#include "app/ScriptDriver.h"
#include "engine/JobRunner.h"
#include "layout/Scene.h"
#include "sdl/NetworkInterfaces.h"
#include "sdl/WindowApp.h"

namespace {

int Usage() {
    std::cerr << "usage: kestrune [--data-dir DIR] [--fps] [--exit-after-frames N]\n"
                 "       kestrune --headless --script FILE|- [--data-dir DIR] [--fps]\n";
    return 2;
}

std::string ResourceDir() {
    if (const char* env = std::getenv("KESTRUNE_RESOURCES"); env && *env) return env;
    return KESTRUNE_RESOURCES;
}

// A whole positive number, or 0.
int ParseCount(const char* text) {
    char* end = nullptr;
    long n = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && n > 0 && n <= 1'000'000 ? static_cast<int>(n) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false, fps = false;
    std::string script, dataDir;
    int exitAfterFrames = 0;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--headless") headless = true;
        else if (arg == "--fps") fps = true;
        else if (arg == "--script" && hasValue) script = argv[++i];
        else if (arg == "--data-dir" && hasValue) dataDir = argv[++i];
        else if (arg == "--exit-after-frames" && hasValue && (exitAfterFrames = ParseCount(argv[++i])) > 0) continue;
        else return Usage();
    }
    std::string resources = ResourceDir();
    if (headless) {
        if (script.empty() || exitAfterFrames > 0) return Usage();
        return app::RunScript({script, dataDir, resources, fps}, std::cout, std::cerr);
    }
    if (!script.empty()) return Usage();
    engine::ThreadJobRunner threads;
    layout::Preparation preparation(threads);  // outlives the window, whose scene uses what it makes
    sdl::WindowOptions options;
    options.dataDir = dataDir;
    options.buildScene = [&](engine::World& world) { layout::BuildScene(world, {resources, fps}); };
    options.prepare = [&](bool soundDevice) { preparation.start(soundDevice); };
    options.exitAfterFrames = exitAfterFrames;
    // The time the frames were shown, apart from the exit after them, which no player waits for.
    if (exitAfterFrames > 0)
        options.reached = [](const char* step) {
            if (std::strcmp(step, "shown") != 0) return;
            auto since = std::chrono::system_clock::now().time_since_epoch();
            std::printf("shown %.6f\n", std::chrono::duration<double>(since).count());
            std::fflush(stdout);
        };
    options.makePlatform = sdl::MakeDesktopPlatform;
    sdl::WindowApp window(std::move(options));
    return window.run();
}

// A monkey on the real scene: seeded random taps (on a shown button, or anywhere), drags (from a tray
// shape, or anywhere), back presses, application pauses and screen-size changes, each followed by a
// random stretch of the manual clock, until a set span of game time has passed. Whatever screen it
// reaches, nothing crashes, the stack holds each name once, input is never locked for long, and the
// 30 s input failsafe is never needed.
//
// KESTRUNE_MONKEY_SECONDS sets the span of game time for each seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>

#include "Harness.h"
#include "engine/Button.h"
#include "game/frame/InputManager.h"
#include "game/board/ShapeInfo.h"
#include "game/frame/StackManager.h"
#include "game/tray/BlockShapeSpawner.h"

using testing_support::Harness;
using testing_support::kFrame;

namespace {

// Longer than any screen change locks input for, far short of the failsafe's 30 s.
constexpr float kLongestFairLock = 3.0f;

struct Monkey {
    explicit Monkey(std::uint32_t seed) : random(seed) {}

    std::mt19937 random;
    Harness h;
    int events = 0;
    float locked = 0, longestLock = 0;
    std::set<std::string> screensSeen;

    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }
    engine::Vec2 anywhere() { return {uniform(-360, 360), uniform(-640, 640)}; }

    // Frames of the manual clock; the first fault found, or nothing.
    std::string run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            h.step();
            locked = game::InputManager::isTouchAvailable(h.world) ? 0 : locked + kFrame;
            longestLock = std::max(longestLock, locked);
            if (locked > kLongestFairLock) return "input locked for " + std::to_string(locked) + " s";
        }
        const auto& stack = game::StackManager::Instance(h.world).screenStack;
        std::set<std::string> names(stack.begin(), stack.end());
        if (names.size() != stack.size()) return "a screen is on the stack twice";
        screensSeen.insert(names.begin(), names.end());
        return "";
    }

    std::string drag(engine::Vec2 from, engine::Vec2 to) {
        h.pointerDown(from);
        const int steps = 2 + static_cast<int>(random() % 6);
        for (int i = 1; i <= steps; ++i) {
            h.pointerMove(from + (to - from) * (static_cast<float>(i) / steps));
            if (std::string why = run(kFrame); !why.empty()) return why;
        }
        h.pointerUp(to);
        return "";
    }

    std::string event() {
        ++events;
        switch (random() % 10) {
            case 0:
            case 1:
            case 2: {
                auto buttons = h.world.root().getAllInChildren<engine::Button>();
                std::erase_if(buttons, [](const engine::Button* b) { return !b->node().activeInHierarchy(); });
                if (buttons.empty()) break;
                const engine::Vec2 at = buttons[random() % buttons.size()]->node().worldPosition();
                h.pointerDown(at);
                h.pointerUp(at);
                break;
            }
            case 3: {
                const engine::Vec2 at = anywhere();
                h.pointerDown(at);
                h.pointerUp(at);
                break;
            }
            case 4:
            case 5: {
                // From a tray shape when a game is on, so that drops happen too.
                engine::Vec2 from = anywhere();
                if (auto* tray = game::BlockShapeSpawner::Find(h.world); tray && !tray->ShapeContainers.empty())
                    if (auto* shape = tray->ShapeInSlot(*tray->ShapeContainers[random() % tray->ShapeContainers.size()]))
                        from = shape->node().worldPosition();
                if (std::string why = drag(from, anywhere()); !why.empty()) return why;
                break;
            }
            case 6: h.back(); break;
            case 7:
                h.pauseApp(true);
                if (std::string why = run(uniform(0, 2)); !why.empty()) return why;
                h.pauseApp(false);
                break;
            case 8: h.platform.screen = {uniform(320, 2000), uniform(320, 2000)}; break;
            default: break;  // a moment without touching
        }
        return run(uniform(kFrame, 1.5f));
    }
};

float MonkeySeconds() {
    const char* env = std::getenv("KESTRUNE_MONKEY_SECONDS");
    return env && std::atof(env) > 0 ? static_cast<float>(std::atof(env)) : 300.0f;
}

}  // namespace

TEST(Monkey, RandomInputOverEveryScreenBreaksNothing) {
    int events = 0;
    float longestLock = 0;
    std::set<std::string> screens;
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        Monkey monkey(seed);
        std::string why;
        while (why.empty() && monkey.h.world.time() < MonkeySeconds()) why = monkey.event();
        ASSERT_TRUE(why.empty()) << "seed " << seed << ", event " << monkey.events << ": " << why;
        EXPECT_FALSE(monkey.h.platform.logged(engine::LogLevel::Error, "Touch Error!")) << "seed " << seed;
        events += monkey.events;
        longestLock = std::max(longestLock, monkey.longestLock);
        screens.insert(monkey.screensSeen.begin(), monkey.screensSeen.end());
    }
    std::string names;
    for (const auto& s : screens) names += " " + s;
    std::cout << "[monkey] " << events << " events over " << MonkeySeconds() << " s of game time for each of 3 seeds; "
              << "input locked at most " << longestLock << " s; screens reached:" << names << std::endl;
    EXPECT_GE(screens.size(), 3u) << "the monkey stayed on too few screens:" << names;
}

// What the head-up display makes of the dangers: the countdown's seconds as a number, urgent in the last
// ten with a tick a second through the sound switch, and the red pulse of a bomb about to go off, which
// runs only while the game does and leaves the window asleep once it stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../play/PlayGame.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/frame/StackManager.h"
#include "game/hud/CountdownReadout.h"
#include "game/play/Timer.h"

using namespace play_testing;

namespace {

std::string Seconds(PlayGame& g) { return g.h.find("GamePlay/Countdown/Seconds")->get<engine::Text>()->text; }

long Ticks(PlayGame& g) {
    const auto& clips = g.h.world.playedClips();
    return std::count(clips.begin(), clips.end(), "tick");
}

TEST(CountdownReadout, ShowsTheWholeSecondsLeftRoundedUp) {
    const struct {
        float left;
        int shown;
    } cases[] = {{60.0f, 60}, {59.95f, 60}, {59.9f, 60}, {10.0001f, 10}, {9.99f, 10}, {0.05f, 1}, {0.0f, 0}, {-0.1f, 0}};
    for (const auto& c : cases) EXPECT_EQ(game::CountdownReadout::ShownSeconds(c.left), c.shown) << c.left;
    // Tenths lowered in single precision from 60 drift above the second they reach: 50 shows 50.
    float t = 60.0f;
    for (int tick = 0; tick < 100; ++tick) t -= 0.1f;
    EXPECT_EQ(game::CountdownReadout::ShownSeconds(t), 50);
}

TEST(CountdownReadout, ATimedGameShowsItsSecondsAndTicksThroughTheLastTen) {
    for (const bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        PlayGame g({.intPrefs = {{"isSoundEnabled", soundOn ? 0 : 1}}}, game::GameMode::TIMED);
        EXPECT_EQ(Seconds(g), "60");
        g.h.advance(5.05f);
        EXPECT_EQ(Seconds(g), "55");
        const engine::Color calm = g.h.find("GamePlay/Countdown/Seconds")->get<engine::Text>()->color;
        g.h.advance(44.0f);  // 11 s left: not yet urgent
        EXPECT_EQ(Seconds(g), "11");
        EXPECT_EQ(Ticks(g), 0);
        g.h.advance(1.0f);
        EXPECT_EQ(Seconds(g), "10");
        const auto* number = g.h.find("GamePlay/Countdown/Seconds")->get<engine::Text>();
        EXPECT_NE(number->color.g, calm.g) << "the last seconds are red";
        EXPECT_EQ(number->color.g, g.h.find("GamePlay/Countdown/Bar/Fill")->get<engine::Image>()->color.g)
            << "the bar with them";

        // The pause screen stops the countdown: the number holds and nothing ticks.
        ASSERT_TRUE(g.h.tap("GamePlay/btn-pause"));
        const long ticksAtPause = Ticks(g);
        g.h.advance(3.0f);
        EXPECT_EQ(Seconds(g), "10");
        EXPECT_EQ(Ticks(g), ticksAtPause);
        ASSERT_TRUE(g.h.tap("Paused/btn-close"));
        g.h.advance(11.0f);
        EXPECT_EQ(Seconds(g), "0");
        EXPECT_EQ(Ticks(g), soundOn ? 10 : 0) << "one for each of 10 .. 1";
    }
}

std::vector<engine::Color> Shades(PlayGame& g, const std::vector<std::pair<int, int>>& cells) {
    std::vector<engine::Color> out;
    for (auto [r, c] : cells) out.push_back(g.cell(r, c).node().get<engine::Image>()->color);
    return out;
}

TEST(BombPulse, ABombAtThreeMovesOrFewerPulsesRedWhileTheGameRunsAndThenLetsTheWindowSleep) {
    PlayGame g({}, game::GameMode::BLAST);
    g.cell(2, 2).ConvertToBomb(3);
    g.cell(6, 6).ConvertToBomb(4);
    const std::vector<std::pair<int, int>> cells = {{2, 2}, {6, 6}};
    const std::vector<engine::Color> own = Shades(g, cells);
    g.h.advance(0.2f);
    std::vector<engine::Color> now = Shades(g, cells);
    EXPECT_GT(now[0].r - now[0].g, own[0].r - own[0].g + 0.2f) << "the cell under the bomb at 3 reddens";
    EXPECT_EQ(now[1].r, own[1].r) << "a bomb at 4 is calm";
    EXPECT_TRUE(g.h.world.needsFrame()) << "a pulse is a moving thing";

    // A pop-up over the game: the pulse stops, the cell gets its own shade back and the window sleeps.
    ASSERT_TRUE(g.h.tap("GamePlay/btn-pause"));
    g.h.advance(3.0f);
    now = Shades(g, cells);
    EXPECT_EQ(now[0].r, own[0].r);
    EXPECT_EQ(now[0].g, own[0].g);
    EXPECT_EQ(g.cell(2, 2).blockImage->color.g, 1.0f) << "the bomb white again";
    EXPECT_FALSE(g.h.world.needsFrame());

    // Back in the game it pulses again; a bomb cleared from the board leaves a plain empty cell.
    ASSERT_TRUE(g.h.tap("Paused/btn-close"));
    g.h.advance(1.0f);
    EXPECT_TRUE(g.h.world.needsFrame());
    g.cell(2, 2).BreakBlock();
    g.h.advance(3.0f);
    EXPECT_EQ(Shades(g, cells)[0].r, own[0].r);
    EXPECT_FALSE(g.h.world.needsFrame()) << "no bomb left to warn of";
}

}  // namespace

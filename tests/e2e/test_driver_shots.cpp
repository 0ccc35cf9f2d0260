// Headless pictures through the driver: the main menu and the board come out as real pictures, the
// experience bar and the sound switches look as a player expects at every amount and in both states, and
// the theme switch repaints the screens and survives a restart; the help overlay leaves the board as it was.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "app/bot/BotRun.h"
#include "e2e/DriverRun.h"

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<Uint32> pixels;  // ARGB
};

Picture Load(const std::string& path) {
    Picture p;
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    p.width = s->w;
    p.height = s->h;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        p.pixels.insert(p.pixels.end(), row, row + s->w);
    }
    SDL_FreeSurface(s);
    return p;
}

// Not blank: many colours, and no single colour covering nearly everything.
void ExpectRealPicture(const Picture& p, const char* what) {
    ASSERT_EQ(p.width, 720) << what;
    ASSERT_EQ(p.height, 1280) << what;
    std::map<Uint32, int> counts;
    for (Uint32 px : p.pixels) ++counts[px];
    int most = 0;
    for (auto& [c, n] : counts) most = std::max(most, n);
    EXPECT_GT(counts.size(), 64u) << what;
    EXPECT_LT(most, static_cast<int>(p.pixels.size() * 0.9)) << what;
}

TEST(DriverShots, MainMenuAndBoardAreRealPictures) {
    namespace fs = std::filesystem;
    std::string dir = (fs::temp_directory_path() / "kestrune-shots-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(dir.data()));
    std::string menu = dir + "/menu.png", board = dir + "/board.png";
    auto r = testing_support::RunDriver(RETURNING_PLAYER "wait 1\nshot " + menu +
                                        "\ntap MainScreen/btn-play\nwait 1.5\nshot " + board + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    Picture m = Load(menu), b = Load(board);
    ExpectRealPicture(m, "main menu");
    ExpectRealPicture(b, "board");
    ASSERT_EQ(m.pixels.size(), b.pixels.size());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < m.pixels.size(); ++i) differ += m.pixels[i] != b.pixels[i];
    EXPECT_GT(differ, m.pixels.size() / 5) << "the board should look nothing like the menu";
    fs::remove_all(dir);
}

std::string TempDir() {
    namespace fs = std::filesystem;
    std::string dir = (fs::temp_directory_path() / "kestrune-shots-XXXXXX").string();
    return ::mkdtemp(dir.data()) ? dir : "";
}

// A row of single-coloured blocks completed by a one-block shape: 46 points and as much experience.
std::string ColourRowClear(int row) {
    std::string s;
    for (int c = 0; c < 8; ++c) s += "fill " + std::to_string(row) + " " + std::to_string(c) + " 1\n";
    return s + "give 0 1 1\ndrop 0 " + std::to_string(row) + " 8\nwait 2\n";
}

// The experience bar's fill, in output pixels of the 720 x 1280 shot: a rounded bar 392 x 22 from x = 164,
// around y = 224; the number plate covers its middle 104 pixels.
struct FillSeen {
    int lit = 0;      // fill pixels beside the plate
    int outside = 0;  // of those, pixels beyond a rounded bar of the expected length
};

FillSeen ExpFill(const Picture& p, float amount) {
    const float left = 164, mid = 224, length = 392 * amount, r = std::min(11.0f, length / 2);
    FillSeen seen;
    for (int y = 200; y < 250; ++y)
        for (int x = 158; x < 562; ++x) {
            if (x >= 304 && x < 416) continue;
            Uint32 px = p.pixels[static_cast<std::size_t>(y) * p.width + x];
            int lo = std::min({(px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF});
            if (lo < 150) continue;
            ++seen.lit;
            float cx = x + 0.5f, cy = y + 0.5f, dx = cx - std::clamp(cx, left + r, left + length - r), dy = cy - mid;
            seen.outside += std::sqrt(dx * dx + dy * dy) > r + 1.5f;
        }
    return seen;
}

TEST(DriverShots, ExperienceBarIsAnEmptyTrackThenARoundedBarOfTheAmount) {
    std::string dir = TempDir();
    ASSERT_FALSE(dir.empty());
    std::string script = RETURNING_PLAYER "wait 1\ntap MainScreen/btn-play\nwait 1.5\nshot " + dir + "/0.png\n" +
                         "give 0 1 0\ndrop 0 4 4\nwait 1\nshot " + dir + "/1.png\n";
    for (int row : {0, 1, 2}) script += ColourRowClear(row);
    script += "dump\nshot " + dir + "/139.png\n";
    auto r = testing_support::RunDriver(script);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.lastDump()["exp"], 139);
    struct Case {
        const char* shot;
        float amount;
    };
    for (const Case& c : {Case{"0", 0.0f}, Case{"1", 1 / 150.0f}, Case{"139", 139 / 150.0f}}) {
        SCOPED_TRACE(c.shot);
        Picture p = Load(dir + "/" + c.shot + ".png");
        ASSERT_EQ(p.width, 720);
        FillSeen seen = ExpFill(p, c.amount);
        EXPECT_EQ(seen.outside, 0) << "fill beyond the rounded ends of its length";
        if (c.amount == 0.0f) EXPECT_EQ(seen.lit, 0);
        else EXPECT_GT(seen.lit, 0);
        if (c.amount > 0.5f) {
            EXPECT_GT(seen.lit, 0.8 * (392 * c.amount - 112) * 22 * 0.8);
        }
    }
    std::filesystem::remove_all(dir);
}

// The middle of a switch button in a shot: blue when on; grey, crossed by red, when off.
TEST(DriverShots, SwitchesShowOffAtAGlanceOnThePauseAndSettingsScreens) {
    std::string dir = TempDir();
    ASSERT_FALSE(dir.empty());
    auto r = testing_support::RunDriver(RETURNING_PLAYER "pref set isMusicEnabled 1\nwait 1\n"
                                        "tap MainScreen/btn-settings\nwait 1\nshot " + dir + "/settings.png\n"
                                        "tap Settings/btn-close\nwait 1\ntap MainScreen/btn-play\nwait 1.5\n"
                                        "tap GamePlay/btn-pause\nwait 1\nshot " + dir + "/paused.png\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // Sound and vibration on, music and colour-blind off; the switches sit 142 units apart on both screens.
    struct Screen {
        const char* shot;
        int y;  // output row of the switches' centres
    };
    for (const Screen& s : {Screen{"settings", 390}, Screen{"paused", 530}}) {
        SCOPED_TRACE(s.shot);
        Picture p = Load(dir + "/" + s.shot + ".png");
        ASSERT_EQ(p.width, 720);
        for (int i = 0; i < 4; ++i) {
            const bool on = i == 0 || i == 2;
            int blue = 0, grey = 0, red = 0, n = 0;
            const int cx = 147 + 142 * i;
            for (int y = s.y - 36; y < s.y + 36; ++y)
                for (int x = cx - 36; x < cx + 36; ++x) {
                    Uint32 px = p.pixels[static_cast<std::size_t>(y) * p.width + x];
                    int rr = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
                    ++n;
                    blue += b > rr + 60;
                    red += rr > g + 80 && rr > b + 80;
                    grey += std::max({rr, g, b}) - std::min({rr, g, b}) < 48;
                }
            if (on) {
                EXPECT_GT(blue, n / 2) << "switch " << i << " on";
                EXPECT_EQ(red, 0) << "switch " << i << " on";
            } else {
                EXPECT_LT(blue, n / 50) << "switch " << i << " off";
                EXPECT_GT(grey, n * 6 / 10) << "switch " << i << " off";
                EXPECT_GT(red, n / 50) << "switch " << i << " off";
            }
        }
    }
    std::filesystem::remove_all(dir);
}

// The colour-blind board: each block carries a white mark on its face that the plain board has not.
TEST(DriverShots, TheColourBlindBoardMarksEveryBlock) {
    std::string dir = TempDir();
    ASSERT_FALSE(dir.empty());
    for (const char* on : {"0", "1"}) {
        auto r = testing_support::RunDriver(std::string(RETURNING_PLAYER "pref set isColourBlindEnabled ") + on +
                                            "\nwait 1\ntap MainScreen/btn-play\nwait 1.5\nfill 0 0 0\nfill 0 1 1\nshot " + dir +
                                            "/board-" + on + ".png\n");
        ASSERT_EQ(r.status, 0) << r.err;
    }
    Picture plain = Load(dir + "/board-0.png"), marked = Load(dir + "/board-1.png");
    ASSERT_EQ(plain.width, 720);
    ASSERT_EQ(marked.width, 720);
    // Cells (0, 0) and (0, 1): the top-left of the board, 61 units apart.
    for (int col = 0; col < 2; ++col) {
        SCOPED_TRACE(col);
        auto white = [&](const Picture& p) {
            int n = 0;
            const int cx = 116 + 61 * col, cy = 306;
            for (int y = cy - 22; y < cy + 22; ++y)
                for (int x = cx - 22; x < cx + 22; ++x) {
                    Uint32 px = p.pixels[static_cast<std::size_t>(y) * p.width + x];
                    n += ((px >> 16) & 0xFF) > 225 && ((px >> 8) & 0xFF) > 225 && (px & 0xFF) > 225;
                }
            return n;
        };
        EXPECT_GT(white(marked), white(plain) + 80);
    }
    std::filesystem::remove_all(dir);
}

double MeanBrightness(const Picture& p) {
    double sum = 0;
    for (Uint32 px : p.pixels) sum += (((px >> 16) & 0xFF) + ((px >> 8) & 0xFF) + (px & 0xFF)) / 3.0;
    return p.pixels.empty() ? 0 : sum / static_cast<double>(p.pixels.size());
}

std::vector<nlohmann::json> Prefs(const testing_support::DriverResult& r) {
    std::vector<nlohmann::json> values;
    for (const auto& line : r.lines)
        if (line.contains("pref")) values.push_back(line["value"]);
    return values;
}

TEST(DriverShots, TheThemeSwitchIsStoredInvertedRepaintsAtOnceAndSurvivesARestart) {
    std::string dir = TempDir();
    ASSERT_FALSE(dir.empty());
    const std::string data = "--data-dir '" + dir + "/data'";
    std::filesystem::create_directory(dir + "/data");
    auto first = testing_support::RunDriver(RETURNING_PLAYER "wait 1\ndump\npref get isDarkThemeEnabled\nshot " + dir +
                                                    "/dark.png\ntap MainScreen/btn-settings\nwait 1\ntap Settings/btn-theme\n"
                                                    "dump\npref get isDarkThemeEnabled\nshot " + dir + "/settings.png\n",
                                            data);
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(first.dumps().size(), 2u);
    EXPECT_EQ(first.dumps()[0]["dark"], true) << "dark from the first start";
    EXPECT_EQ(first.dumps()[1]["dark"], false);
    EXPECT_EQ(Prefs(first), (std::vector<nlohmann::json>{nullptr, 1})) << "absent while dark, 1 once light";

    auto second = testing_support::RunDriver("wait 1\ndump\nshot " + dir + "/light.png\ntap MainScreen/btn-settings\nwait 1\n"
                                             "tap Settings/btn-theme\ndump\npref get isDarkThemeEnabled\n",
                                             data);
    ASSERT_EQ(second.status, 0) << second.err;
    ASSERT_EQ(second.dumps().size(), 2u);
    EXPECT_EQ(second.dumps()[0]["dark"], false) << "the choice survives a restart";
    EXPECT_EQ(second.dumps()[1]["dark"], true);
    EXPECT_EQ(Prefs(second), std::vector<nlohmann::json>{0});

    const Picture dark = Load(dir + "/dark.png"), light = Load(dir + "/light.png"), settings = Load(dir + "/settings.png");
    ASSERT_EQ(dark.width, 720);
    ASSERT_EQ(light.width, 720);
    ASSERT_EQ(settings.width, 720);
    EXPECT_LT(MeanBrightness(dark), 90);
    EXPECT_GT(MeanBrightness(light), 180);
    // The settings window, shot in the frame of the switch: its middle below the links is the light theme's white.
    const Uint32 window = settings.pixels[static_cast<std::size_t>(1060) * settings.width + 360];
    EXPECT_GT(std::min({(window >> 16) & 0xFF, (window >> 8) & 0xFF, window & 0xFF}), 240u);
    std::filesystem::remove_all(dir);
}

// Ten whole games replayed from the bot's script: the statistics screen counts them as the bot did and
// plots ten bars, the best of them gold.
TEST(DriverShots, TheStatisticsScreenAfterTenGamesPlotsThemWithTheBestMarked) {
    std::string dir = TempDir();
    ASSERT_FALSE(dir.empty());
    std::ostringstream botOut, botErr;
    ASSERT_EQ(bot::Main({"--games", "10", "--seed", "5", "--script", dir + "/ten.txt"}, botOut, botErr), 0) << botErr.str();
    const nlohmann::json figures = nlohmann::json::parse(botOut.str());
    std::ifstream file(dir + "/ten.txt");
    std::string script((std::istreambuf_iterator<char>(file)), {});
    script += "tap GameOver/btn-home\nwait 2\ntap MainScreen/btn-statistics\nwait 1.5\ndump\nshot " + dir + "/stats.png\n";
    auto r = testing_support::RunDriver(script);
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json& classic = r.lastDump()["stats"]["CLASSIC"];
    EXPECT_EQ(classic["played"], 10);
    EXPECT_EQ(classic["best"], figures["best"]);
    EXPECT_NEAR(classic["mean"].get<double>(), figures["mean"].get<double>(), 0.05);

    Picture p = Load(dir + "/stats.png");
    ASSERT_EQ(p.width, 720);
    // Just above the plot's baseline every bar shows, blue or, the best, gold.
    int bars = 0, gold = 0;
    char last = ' ';
    for (int x = 80; x < 640; ++x) {
        Uint32 px = p.pixels[static_cast<std::size_t>(1089) * p.width + x];
        int rr = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
        const char kind = b > rr + 100 && b > 180 ? 'b' : rr > 200 && g > 140 && b < 120 ? 'g' : ' ';
        if (kind != ' ' && kind != last) {
            ++bars;
            gold += kind == 'g';
        }
        last = kind;
    }
    EXPECT_EQ(bars, 10);
    EXPECT_EQ(gold, 1);
    std::filesystem::remove_all(dir);
}

std::size_t DifferingPixels(const Picture& a, const Picture& b) {
    if (a.pixels.size() != b.pixels.size()) return std::max(a.pixels.size(), b.pixels.size());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) differ += a.pixels[i] != b.pixels[i];
    return differ;
}

// The help's "show me" overlay, closed by a tap before its hand shows, while the overlay fades in and
// while the hand moves: each time the board is left exactly as it was before the help opened.
TEST(DriverShots, TheHelpOverlayLeavesTheBoardAsItWas) {
    const std::string dir = TempDir();
    ASSERT_FALSE(dir.empty());
    const float closeAfter[] = {0.5f, 1.2f, 3.2f};
    std::string script = RETURNING_PLAYER "seed 3\ntap MainScreen/btn-play\nwait 1.5\nshot " + dir + "/before.png\n";
    for (float t : closeAfter)
        script += "tap TopPanel/btn-help\nwait 0.5\ntap HelpPopup/btn-show-me\nwait " + std::to_string(t) + "\nshot " +
                  dir + "/during-" + std::to_string(t) + ".png\ntap HelpClassic\nwait 1\nshot " + dir + "/after-" +
                  std::to_string(t) + ".png\n";
    auto r = testing_support::RunDriver(script + "dump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.lastDump()["stack"], nlohmann::json::array({"GamePlay"}));

    const Picture before = Load(dir + "/before.png");
    ExpectRealPicture(before, "board");
    for (float t : closeAfter) {
        SCOPED_TRACE(t);
        // The overlay stays clear for its first second.
        if (t > 1.0f) {
            EXPECT_GT(DifferingPixels(before, Load(dir + "/during-" + std::to_string(t) + ".png")), 1000u)
                << "the overlay shows";
        }
        EXPECT_EQ(DifferingPixels(before, Load(dir + "/after-" + std::to_string(t) + ".png")), 0u);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

// Headless pictures through the driver: the main menu and the board come out as real pictures.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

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
    auto r = testing_support::RunDriver("pref set isFirstGame 1\nwait 1\nshot " + menu +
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

}  // namespace

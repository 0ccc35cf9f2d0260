// A snapshot of the scene is a real PNG of the canvas: the right size, showing what the scene holds.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <set>

#include "engine/EngineWorld.h"
#include "engine/Image.h"
#include "sdl/Snapshot.h"

namespace {

namespace fs = std::filesystem;

TEST(Snapshot, WritesAPngOfTheCanvasWithTheScenesContent) {
    testing_support::EngineWorld env;
    engine::Node& block = env.world.root().addChild("block");
    block.setLocalPosition({-160, 320});
    block.setSize({200, 200});
    block.add<engine::Image>(nullptr, engine::Color(0.2f, 0.8f, 0.3f));
    // The process id in the name keeps test runs at the same time from writing each other's file.
    fs::path file = fs::temp_directory_path() / ("kestrune-snapshot-" + std::to_string(::getpid()) + ".png");

    std::string error;
    ASSERT_TRUE(sdl::SaveSnapshot(env.world, file.string(), error)) << error;
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    // Converting to ARGB8888 fixes four bytes a pixel, whatever format the loader chose, which the
    // lookup below relies on.
    SDL_Surface* png = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    EXPECT_EQ(png->w, 720);
    EXPECT_EQ(png->h, 1280);
    // The pitch is a row's length in bytes and may include padding, so a quarter of it, not the
    // width, steps from row to row; the mask drops alpha.
    auto at = [&](int x, int y) { return static_cast<Uint32*>(png->pixels)[y * (png->pitch / 4) + x] & 0xFFFFFFu; };
    // Positions count from the canvas centre with y upwards, so (-160, 320) lands on pixel (360 -
    // 160, 640 - 320) = (200, 320). The block covers x 100 to 300 and y 220 to 420, which leaves
    // (600, 1000) outside.
    Uint32 inside = at(200, 320), outside = at(600, 1000);
    // Each channel is the colour times 255: 0.2 gives 51 (33 hex), 0.8 gives 204 (CC) and 0.3
    // gives 76.5, rounded up to 77 (4D).
    EXPECT_EQ(inside, 0x33CC4Du) << std::hex << inside;
    EXPECT_NE(inside, outside);
    SDL_FreeSurface(png);
    fs::remove(file);
}

TEST(Snapshot, AFileThatCannotBeWrittenIsReportedNotPretended) {
    testing_support::EngineWorld env;
    std::string error;
    EXPECT_FALSE(sdl::SaveSnapshot(env.world, "/nonexistent-folder/kestrune/shot.png", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace

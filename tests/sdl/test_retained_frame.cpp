// A kept frame drawn again only where it changed shows exactly what drawing every frame whole shows.
#include <gtest/gtest.h>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <memory>
#include <string>
#include <vector>

#include "play/PlayGame.h"
#include "sdl/RetainedFrame.h"
#include "sdl/SceneRenderer.h"

namespace {

using sdl::ChangedAreas;
using sdl::DrawCommand;

SDL_Texture* const kPicture = reinterpret_cast<SDL_Texture*>(0x10);
const SDL_Rect kClip{0, 0, 1000, 1000};

DrawCommand Quad(float x, float y, float side, SDL_Texture* texture = kPicture, Uint8 alpha = 255) {
    return {texture, {}, {x, y, side, side}, 0.0, {255, 255, 255, alpha}, kClip};
}

std::string Str(const std::vector<SDL_Rect>& areas) {
    std::string out;
    for (const SDL_Rect& r : areas)
        out += "[" + std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.w) + " " +
               std::to_string(r.h) + "]";
    return out;
}

TEST(RetainedFrame, ChangedAreasAreTheReachOfTheCallsNotSharedInOrder) {
    const DrawCommand under = Quad(0, 0, 1000, nullptr), a = Quad(100, 100, 50), b = Quad(120, 120, 50),
                      far = Quad(800, 800, 50);
    struct Case {
        const char* what;
        std::vector<DrawCommand> before, after;
        std::vector<SDL_Rect> expected;
    };
    const Case cases[] = {
            {"the same frame", {under, a, far}, {under, a, far}, {}},
            {"a call moved: its old and new places, as one",
             {under, a, far}, {under, Quad(110, 100, 50), far}, {{99, 99, 62, 52}}},
            {"a call put in between: its place alone", {under, a, far}, {under, a, b, far}, {{119, 119, 52, 52}}},
            {"a call gone: its old place", {under, a, b, far}, {under, a, far}, {{119, 119, 52, 52}}},
            {"two overlapping calls in the other order: the one that moved over the other",
             {under, a, b, far}, {under, b, a, far}, {{99, 99, 52, 52}}},
            {"a call only tinted anew", {under, a, far}, {under, Quad(100, 100, 50, kPicture, 128), far}, {{99, 99, 52, 52}}},
            {"changes far apart stay apart",
             {under, a, far}, {under, Quad(101, 100, 50), Quad(801, 800, 50)}, {{99, 99, 53, 52}, {799, 799, 53, 52}}},
            {"a call outside its clip reaches nothing",
             {under, a}, {under, a, DrawCommand{kPicture, {}, {1200, 1200, 10, 10}, 0.0, {255, 255, 255, 255}, kClip}}, {}},
            {"a turned call: the circle it turns in",
             {under}, {under, DrawCommand{kPicture, {}, {100, 100, 20, 20}, 45.0, {255, 255, 255, 255}, kClip}},
             {{94, 94, 32, 32}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Str(ChangedAreas(c.before, c.after)), Str(c.expected)) << c.what;
}

// SDL's offscreen video with Mesa's GL: a renderer that draws as a phone's or a browser's does, and outputs
// (textures) whose pixels can be read back and compared.
class GlOutputs {
public:
    GlOutputs(int w, int h) : w_(w), h_(h) {
        wasVideo_ = SDL_WasInit(SDL_INIT_VIDEO) != 0;
        if (wasVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (SDL_VideoInit("offscreen") != 0) return;
        window_ = SDL_CreateWindow("retained", 0, 0, w, h, SDL_WINDOW_HIDDEN);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    }
    ~GlOutputs() {
        // The GL driver keeps caches for the life of the process; unloaded with the window, the leak checker could
        // no longer tell whose they are (lsan.supp names the driver's libraries).
        dl_iterate_phdr(
                [](dl_phdr_info* info, std::size_t, void*) {
                    if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                    return 0;
                },
                nullptr);
        for (SDL_Texture* t : outputs_) SDL_DestroyTexture(t);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_VideoQuit();
        if (wasVideo_) SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Texture* output() {
        outputs_.push_back(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w_, h_));
        return outputs_.back();
    }
    std::vector<Uint32> pixels(SDL_Texture* output) {
        std::vector<Uint32> px(static_cast<std::size_t>(w_) * h_);
        SDL_SetRenderTarget(renderer_, output);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w_ * 4);
        return px;
    }

private:
    int w_, h_;
    bool wasVideo_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> outputs_;
};

// How many pixels differ, and the first of them.
std::string Differences(const std::vector<Uint32>& a, const std::vector<Uint32>& b, int w) {
    std::size_t count = 0, first = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && count++ == 0) first = i;
    if (count == 0) return "none";
    return std::to_string(count) + " pixels, the first at (" + std::to_string(first % w) + ", " +
           std::to_string(first / w) + ")";
}

TEST(RetainedFrame, ADragAndAClearLookTheSameAsFramesDrawnWhole) {
    // An output of another shape than the layout's: letterboxed, the canvas starting at a fraction of a pixel.
    const int w = 600, h = 1100;
    GlOutputs gl(w, h);
    if (!gl.renderer()) GTEST_SKIP() << "no GL renderer here: " << SDL_GetError();

    play_testing::PlayGame g;
    g.fill({"AABBAB..."});
    game::ShapeInfo* shape = g.give(0, play_testing::kRow3, {game::BlockType::A, game::BlockType::A, game::BlockType::A});
    ASSERT_TRUE(shape);

    struct Drawn {
        std::unique_ptr<sdl::SceneRenderer> scene;
        SDL_Texture* output;
        const char* what;
    };
    std::vector<Drawn> drawn;
    drawn.push_back({std::make_unique<sdl::SceneRenderer>(gl.renderer(), TTF_HINTING_NORMAL, std::nullopt), gl.output(),
                     "whole"});
    drawn.push_back({std::make_unique<sdl::SceneRenderer>(gl.renderer(), TTF_HINTING_NORMAL,
                                                          sdl::RetainedFrame::Kept::InTexture),
                     gl.output(), "kept in a texture"});
    drawn.push_back({std::make_unique<sdl::SceneRenderer>(gl.renderer(), TTF_HINTING_NORMAL,
                                                          sdl::RetainedFrame::Kept::OnOutput),
                     gl.output(), "kept on the output"});
    int frame = 0;
    auto compare = [&] {
        if (HasFatalFailure()) return;  // the first frame that differs tells it all
        ++frame;
        for (Drawn& d : drawn) {
            SDL_SetRenderTarget(gl.renderer(), d.output);
            d.scene->draw(g.h.world);
        }
        const std::vector<Uint32> whole = gl.pixels(drawn[0].output);
        for (std::size_t i = 1; i < drawn.size(); ++i)
            ASSERT_EQ(Differences(gl.pixels(drawn[i].output), whole, w), "none") << drawn[i].what << ", frame " << frame;
    };
    compare();

    // Picked up and dragged over the board in small steps, past the places it fits and does not.
    engine::Vec2 at = shape->node().worldPosition();
    g.h.pointerDown(at);
    g.h.step();
    compare();
    for (int i = 0; i < 24; ++i) {
        at = at + engine::Vec2(i < 12 ? 9.0f : -4.0f, 31.0f);
        g.h.pointerMove(at);
        g.h.step();
        compare();
    }
    // Let go off the board: it flies back to the tray.
    g.h.pointerUp(at);
    for (int i = 0; i < 40; ++i) {
        g.h.step();
        compare();
    }
    // Dropped where it completes the row: the clear's flashes, flying blocks and score, frame by frame.
    g.hold(*shape, 0, 6);
    compare();
    g.release();
    for (int i = 0; i < 90; ++i) {
        g.h.step();
        compare();
    }
    EXPECT_EQ(g.row(0), ".........");
}

}  // namespace

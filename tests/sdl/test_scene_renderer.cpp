// The renderer puts each part where its node is, in the colours, order and opacity the scene asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Picture.h"
#include "engine/Text.h"
#include "engine/EngineWorld.h"
#include "sdl/SceneRenderer.h"
#include "sdl/SoftwareTarget.h"

namespace {

using engine::Color;
using engine::Vec2;

// A world and a software output with the renderer between them. The scene is built from the
// target's renderer, so the target must stay declared above it; members are destroyed in reverse
// order, so the scene also goes first.
struct Drawn {
    testing_support::EngineWorld env;
    testing_support::SoftwareTarget target;
    sdl::SceneRenderer scene;

    explicit Drawn(int w = 720, int h = 1280) : target(w, h), scene(target.renderer.get()) {}

    // The position is relative to the parent's centre, or to the canvas centre when no parent is
    // given. Nodes under the same parent are drawn in the order they were added.
    engine::Node& node(const std::string& name, Vec2 pos, Vec2 size, engine::Node* parent = nullptr) {
        engine::Node& n = (parent ? *parent : env.world.root()).addChild(name);
        n.setLocalPosition(pos);
        n.setSize(size);
        return n;
    }
    // SDL may batch draw calls until the renderer is flushed, and presenting flushes it, so pixels
    // are read only after this.
    void draw() {
        scene.draw(env.world);
        SDL_RenderPresent(target.renderer.get());
    }
    // The output pixel at a canvas point when the canvas fills a 720 x 1280 output.
    SDL_Color canvas(float x, float y) const {
        // The canvas has its origin at the centre with y up, the output at the top left with y
        // down: (-200, 300) is pixel (160, 340). This holds at one pixel per unit only, so tests
        // with another output size read the target directly.
        return target.at(static_cast<int>(x + 360), static_cast<int>(640 - y));
    }
};

// Compares each channel on its own and ignores alpha. The default tolerance absorbs rounding, such
// as a half tint giving 127 or 128.
bool Near(SDL_Color c, int r, int g, int b, int tolerance = 6) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

std::string Str(SDL_Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

TEST(SceneRenderer, ImagesLandWhereTheirNodesAreInOrderTintAndOpacity) {
    // Images are given a pointer to this picture, so it is declared outside the loop and outlives
    // every world built there. Being opaque white, it shows the tint itself.
    engine::Picture white("white", 4, 4);
    white.pixels.assign(16, 0xFFFFFFFFu);
    struct Case {
        const char* what;
        std::function<void(Drawn&)> build;
        Vec2 probe;
        int r, g, b;
    };
    const Case cases[] = {
            {"a plain colour rectangle, y up from the centre",
             [](Drawn& d) { d.node("red", {-200, 300}, {100, 100}).add<engine::Image>(nullptr, Color(1, 0, 0)); },
             {-200, 300}, 255, 0, 0},
            {"nothing outside it: the canvas is cleared",
             [](Drawn& d) { d.node("red", {-200, 300}, {100, 100}).add<engine::Image>(nullptr, Color(1, 0, 0)); },
             {-200, 200}, 12, 14, 22},
            {"a picture multiplied by its colour",
             [&](Drawn& d) { d.node("tinted", {0, 0}, {80, 80}).add<engine::Image>(&white, Color(0, 0.5f, 1)); },
             {0, 0}, 0, 128, 255},
            {"a later sibling on top of an earlier one",
             [](Drawn& d) {
                 d.node("under", {0, 0}, {200, 200}).add<engine::Image>(nullptr, Color(1, 0, 0));
                 d.node("over", {0, 0}, {50, 50}).add<engine::Image>(nullptr, Color(0, 1, 0));
             },
             {0, 0}, 0, 255, 0},
            {"a child on top of its parent, placed from the parent's centre",
             [](Drawn& d) {
                 // The child's centre is at (100 + 50, 100 + 0) = (150, 100). Placed from the
                 // canvas centre instead, it would cover x from 30 to 70 and the probe would find
                 // the parent's red.
                 engine::Node& parent = d.node("parent", {100, 100}, {300, 300});
                 parent.add<engine::Image>(nullptr, Color(1, 0, 0));
                 d.node("child", {50, 0}, {40, 40}, &parent).add<engine::Image>(nullptr, Color(0, 0, 1));
             },
             {150, 100}, 0, 0, 255},
            {"an inactive node is not drawn",
             [](Drawn& d) { d.node("hidden", {0, 0}, {100, 100}).add<engine::Image>(nullptr, Color(1, 0, 0));
                            d.env.world.root().child(0).setActive(false); },
             {0, 0}, 12, 14, 22},
            {"a canvas group's alpha multiplies down the tree",
             [](Drawn& d) {
                 // The black backing makes the sum exact: 0.5 * 0.5 = 0.25 of white over black is
                 // 64. Over the clear colour the channels would come out higher and unequal.
                 d.node("black", {0, 0}, {300, 300}).add<engine::Image>(nullptr, Color(0, 0, 0));
                 engine::Node& group = d.node("group", {0, 0}, {300, 300});
                 group.add<engine::CanvasGroup>(0.5f);
                 engine::Node& inner = d.node("inner", {0, 0}, {300, 300}, &group);
                 inner.add<engine::CanvasGroup>(0.5f);
                 d.node("white", {0, 0}, {100, 100}, &inner).add<engine::Image>(nullptr, Color(1, 1, 1));
             },
             {0, 0}, 64, 64, 64},
            {"a node's scale grows what it draws",
             [](Drawn& d) {
                 // Unscaled, the square reaches 50 units from its centre; at twice the size it
                 // reaches 100, so the probe at 90 is hit only when the scale is applied.
                 engine::Node& n = d.node("scaled", {0, 0}, {100, 100});
                 n.setLocalScale(2.0f);
                 n.add<engine::Image>(nullptr, Color(1, 0, 0));
             },
             {90, 90}, 255, 0, 0},
            {"a horizontal fill shows the left part",
             [](Drawn& d) {
                 // The bar spans x from -100 to 100, so half of it ends at 0; this case probes the
                 // filled side and the next one the empty side.
                 auto& img = d.node("bar", {0, 0}, {200, 40}).add<engine::Image>(nullptr, Color(1, 0, 0));
                 img.fill = engine::Image::Fill::Horizontal;
                 img.fillAmount = 0.5f;
             },
             {-50, 0}, 255, 0, 0},
            {"and not the right",
             [](Drawn& d) {
                 auto& img = d.node("bar", {0, 0}, {200, 40}).add<engine::Image>(nullptr, Color(1, 0, 0));
                 img.fill = engine::Image::Fill::Horizontal;
                 img.fillAmount = 0.5f;
             },
             {50, 0}, 12, 14, 22},
            {"a vertical fill shows the bottom part",
             [](Drawn& d) {
                 // The bar spans y from -100 to 100, so a quarter fills -100 to -50 and the probe
                 // at -80 lies inside.
                 auto& img = d.node("bar", {0, 0}, {40, 200}).add<engine::Image>(nullptr, Color(0, 1, 0));
                 img.fill = engine::Image::Fill::Vertical;
                 img.fillAmount = 0.25f;
             },
             {0, -80}, 0, 255, 0},
            {"a pressed button is darker",
             [](Drawn& d) {
                 engine::Node& n = d.node("button", {0, 0}, {100, 100});
                 n.add<engine::Image>(nullptr, Color(1, 1, 1));
                 // The flag is set directly, with no pointer event, so only the drawing is tested:
                 // white comes out at about 0.78 of its brightness.
                 n.add<engine::Button>().pressed = true;
             },
             {0, 0}, 199, 199, 199},
    };
    for (const Case& c : cases) {
        // A fresh world for each case, so that no node of an earlier case lies under the probe.
        Drawn d;
        c.build(d);
        d.draw();
        SDL_Color got = d.canvas(c.probe.x, c.probe.y);
        EXPECT_TRUE(Near(got, c.r, c.g, c.b)) << c.what << ": got " << Str(got);
    }
}

// A picture painted between frames is handed out before it is painted: until then it draws nothing,
// and painted in place it is drawn at the next frame, with no error on the way.
TEST(SceneRenderer, APictureNotPaintedYetDrawsNothingUntilItIs) {
    Drawn d;
    engine::Picture later;
    later.name = "later";
    // The size is known while the pixels are still empty; the 16 pixels assigned below match it.
    later.width = later.height = 4;
    d.node("later", {0, 0}, {80, 80}).add<engine::Image>(&later, Color(0, 1, 0));
    d.draw();
    EXPECT_TRUE(Near(d.canvas(0, 0), 12, 14, 22)) << Str(d.canvas(0, 0));
    // The image still points at this same picture, so the renderer must not have remembered it as
    // empty from the first frame.
    later.pixels.assign(16, 0xFFFFFFFFu);
    d.draw();
    EXPECT_TRUE(Near(d.canvas(0, 0), 0, 255, 0)) << Str(d.canvas(0, 0));
    EXPECT_TRUE(d.env.platform.logs.empty());
}

TEST(SceneRenderer, LetterboxesTheCanvasIntoAWideOutputAndMapsPixelsBack) {
    Drawn d(1440, 1280);  // twice as wide as the canvas: bands of 360 pixels left and right
    // Covers x from -360 to -320 and y from 600 to 640, the canvas's top left corner, whose centre
    // lands on output pixel (380, 20).
    d.node("corner", {-340, 620}, {40, 40}).add<engine::Image>(nullptr, Color(1, 0, 0));
    d.draw();
    EXPECT_TRUE(Near(d.target.at(360 + 20, 20), 255, 0, 0)) << Str(d.target.at(380, 20));
    EXPECT_TRUE(Near(d.target.at(100, 640), 12, 14, 22)) << "the band outside the canvas";
    Vec2 p = d.scene.toCanvas(360 + 20, 20);
    EXPECT_NEAR(p.x, -340, 0.5);
    EXPECT_NEAR(p.y, 620, 0.5);
    // The scale is the smaller of 1440 / 720 and 1280 / 1280. Drawing is what hands it to the
    // event system, since the renderer meets the world only there.
    EXPECT_FLOAT_EQ(d.env.world.eventSystem().pixelsPerUnit, 1.0f);

    Drawn half(360, 640);
    half.draw();
    EXPECT_FLOAT_EQ(half.env.world.eventSystem().pixelsPerUnit, 0.5f);
    Vec2 q = half.scene.toCanvas(180, 320);
    EXPECT_NEAR(q.x, 0, 0.5);
    EXPECT_NEAR(q.y, 0, 0.5);
}

TEST(SceneRenderer, NineSlicedCornersKeepTheirSizeWhenStretched) {
    // A 30 x 30 picture: a red 10-pixel frame around a green middle.
    engine::Picture framed("framed", 30, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            framed.at(x, y) = (x < 10 || x >= 20 || y < 10 || y >= 20) ? 0xFFFF0000u : 0xFF00FF00u;
    framed.sliceLeft = framed.sliceRight = framed.sliceTop = framed.sliceBottom = 10;
    Drawn d;
    // Stretched whole, the picture would grow ten times in width and its left frame would be 100
    // units wide. The probe at -130, 20 units inside the edge, would then be red instead of green.
    d.node("panel", {0, 0}, {300, 200}).add<engine::Image>(&framed);
    d.draw();
    EXPECT_TRUE(Near(d.canvas(-145, 0), 255, 0, 0, 40)) << "left edge stays a 10-unit frame";
    EXPECT_TRUE(Near(d.canvas(-130, 0), 0, 255, 0, 40)) << "the middle stretches: " << Str(d.canvas(-130, 0));
    EXPECT_TRUE(Near(d.canvas(0, 95), 255, 0, 0, 40)) << "top edge";
    EXPECT_TRUE(Near(d.canvas(0, 0), 0, 255, 0, 40));
}

// A filled rounded bar keeps its rounded ends at every amount: whatever is drawn lies inside a bar of the
// filled length (a dot when that is shorter than the bar is high), and fills most of it.
TEST(SceneRenderer, AFilledNineSlicedBarIsAShorterBarWithRoundEnds) {
    // A white pill larger than the bar it is drawn as, so that its ends must shrink to fit.
    const float kR = 20;
    engine::Picture pill("pill", 80, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) {
            // Distance from the segment joining the centres of the two ends, x = 20 to x = 60; dx
            // is 0 between them. Pixel (0, 20) gives 19.5 and 0.5, inside the radius; pixel (0, 0)
            // gives 19.5 and -19.5, outside.
            float dx = std::max({kR - (x + 0.5f), (x + 0.5f) - (80 - kR), 0.0f}), dy = (y + 0.5f) - kR;
            // Pixels outside are transparent but still white, so filtering along the edge does not
            // mix in a darker colour.
            pill.at(x, y) = dx * dx + dy * dy <= kR * kR ? 0xFFFFFFFFu : 0x00FFFFFFu;
        }
    pill.sliceLeft = pill.sliceRight = 20;
    // Top and bottom together take 38 rows, more than the bar's 30, so the slices cannot be drawn
    // at their own size.
    pill.sliceTop = pill.sliceBottom = 19;

    const float kLeft = 160, kMidY = 640, kWidth = 400, kHeight = 30;  // output pixels of a 400 x 30 node
    // The amounts 0.01, 0.02 and 0.07 give lengths of 4, 8 and 28 pixels, all shorter than the bar
    // is high, where the two ends meet in a dot.
    for (float amount : {0.0f, 0.01f, 0.02f, 0.07f, 0.5f, 1.0f}) {
        Drawn d;
        auto& img = d.node("bar", {0, 0}, {kWidth, kHeight}).add<engine::Image>(&pill, Color(1, 0, 0));
        img.fill = engine::Image::Fill::Horizontal;
        img.fillAmount = amount;
        d.draw();

        // The radius is at most half the length, so from does not pass to, as std::clamp requires.
        // At 0.5 the length is 200 and r is 15, giving a middle line from 175 to 345.
        float length = kWidth * amount, r = std::min(kHeight / 2, length / 2);
        float from = kLeft + r, to = kLeft + length - r;  // the bar's middle line
        int drawn = 0, outside = 0;
        // The scan reaches 20 pixels past the ends and 25 above and below the bar, so that
        // anything spilling out is counted.
        for (int y = 600; y < 680; ++y)
            for (int x = 140; x < 580; ++x) {
                // The background's red is 12; faint edge pixels below 60 count as not drawn.
                if (d.target.at(x, y).r < 60) continue;
                ++drawn;
                float px = x + 0.5f, py = y + 0.5f, dx = px - std::clamp(px, from, to), dy = py - kMidY;
                outside += std::sqrt(dx * dx + dy * dy) > r + 1.5f;
            }
        // A full circle for the two ends plus the rectangle between them: at 0.5 about 707 + 5100
        // = 5807 pixels, of which 70 percent must show.
        float area = 3.14159f * r * r + 2 * r * (length - 2 * r);
        EXPECT_EQ(outside, 0) << "amount " << amount << ": pixels beyond the rounded ends";
        if (amount == 0.0f) EXPECT_EQ(drawn, 0) << "an empty bar";
        else EXPECT_GE(drawn, static_cast<int>(area * 0.7f)) << "amount " << amount << ": too little shown";
    }
}

TEST(SceneRenderer, TextIsDrawnInItsColourAndUnchangedTextIsNotRenderedAgain) {
    Drawn d;
    engine::Node& label = d.node("label", {0, 0}, {600, 200});
    label.add<engine::Text>("Kestrune\n한국어", 60.0f, Color(1, 1, 0)).bold = true;
    d.draw();
    int yellow = 0, others = 0;
    for (int y = 540; y < 740; ++y)
        for (int x = 60; x < 660; ++x) {
            SDL_Color c = d.target.at(x, y);
            if (c.r > 200 && c.g > 200 && c.b < 80) ++yellow;
            else if (!Near(c, 12, 14, 22, 40) && !(c.r > c.b && c.g > c.b)) ++others;
        }
    EXPECT_GT(yellow, 1500) << "both lines, Latin and Hangul, in yellow";
    EXPECT_EQ(others, 0) << "nothing in another colour";
    // Both lines sit inside the node's rectangle, stacked about its centre.
    bool above = false, below = false;
    for (int x = 60; x < 660; ++x) {
        // The two bands leave out the 8 rows around the centre at y = 640, so each needs ink of
        // its own.
        for (int y = 560; y < 636; ++y) above = above || d.target.at(x, y).r > 200;
        for (int y = 644; y < 720; ++y) below = below || d.target.at(x, y).r > 200;
    }
    EXPECT_TRUE(above && below);

    std::size_t lines = d.scene.cachedTextLines();
    EXPECT_EQ(lines, 2u);
    for (int i = 0; i < 5; ++i) d.draw();
    EXPECT_EQ(d.scene.cachedTextLines(), lines) << "the same text redrawn reuses its lines";
    label.get<engine::Text>()->text = "Changed";
    d.draw();
    // The new text is one line, and the two old ones are still cached after this frame, making
    // three.
    EXPECT_EQ(d.scene.cachedTextLines(), lines + 1);
}

}  // namespace

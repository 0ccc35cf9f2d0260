// Every picture and every sound the layout asks for exists, holds something, and is unlike the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "layout/Art.h"
#include "layout/Sounds.h"
#include "layout/Widgets.h"

namespace {

// The hand-kept list of picture names the tests below walk. It comes to 24 blocks (3 sets, 4
// classes, plain and patterned), 15 single pieces, 10 tip and tutorial layers, 3 tip cell layers,
// 10 switches and 28 icons, 90 in total. A picture added to the art needs its name here, or the
// count check in the first test fails.
std::vector<std::string> PictureNames() {
    std::vector<std::string> names;
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 4; ++k)
            for (bool patterned : {false, true}) names.push_back(layout::BlockPictureName(s, k, patterned));
    for (const char* n : {"cell-1", "cell-2", "bomb", "panel", "button", "pill", "bar-fill", "circle", "ring", "particle", "glow",
                          "shadow", "cell-frame", "line-glow", "tutorial-cells"})
        names.push_back(n);
    for (const char* n : {"tip-0", "tip-1", "tip-2", "tutorial-mixed", "tutorial-colour"})
        for (const char* layer : {"", "-pattern"}) names.push_back(std::string(n) + layer);
    // The "-cells" layer has no "-pattern" twin, so it cannot join the loop above.
    for (const char* n : {"tip-0", "tip-1", "tip-2"}) names.push_back(std::string(n) + "-cells");
    for (const char* n : {"sound", "music", "vibes", "colourblind", "night"})
        for (const char* state : {"-on", "-off"}) names.push_back(std::string("switch-") + n + state);
    for (const char* n : {"pause", "home", "tip", "hint", "play", "replay", "close", "crown", "coin", "trophy", "star", "settings", "shop",
                          "video", "palette", "undo", "exchange", "next", "hand", "rank", "quit", "tutorial", "share",
                          "modes", "lock", "clock", "help", "chart"})
        names.push_back(std::string("icon-") + n);
    return names;
}

// The clips the sound tests walk. No test compares this list with the number of clips in the set,
// so a new clip is covered only once it is added here by hand. "music" is told apart by name where
// the rules for effects do not suit it.
const char* const kClips[] = {"click", "select", "place", "not-placed", "line-clear", "new-best", "score",
                              "score-color", "game-over", "gain-coin", "tutorial-complete", "level-up", "alert", "tick", "combo",
                              "colour-clear", "music"};

TEST(Art, EveryPictureExistsWithVisibleAntiAliasedContent) {
    const layout::Art& art = layout::Art::shared();
    std::vector<std::string> names = PictureNames();
    // The count catches a picture missing from the list, and the loop below catches a name missing
    // from the art. Together they hold the two to each other in both directions.
    EXPECT_EQ(art.count(), names.size()) << "a picture that no name above covers";
    for (const std::string& name : names) {
        const engine::Picture* p = art.find(name);
        // An assertion that ends the test, since p is dereferenced from the next line on.
        ASSERT_NE(p, nullptr) << name;
        ASSERT_GT(p->width, 0) << name;
        // Widening the width first makes the product a size_t, the type it is compared with.
        ASSERT_EQ(p->pixels.size(), static_cast<std::size_t>(p->width) * p->height) << name;
        std::size_t opaque = 0, partial = 0;
        for (std::uint32_t px : p->pixels) {
            std::uint32_t a = px >> 24;
            // The comparison adds 0 or 1. Alpha 255 counts as opaque, 1 to 254 as partial, and 0
            // as neither.
            opaque += a == 255;
            partial += a > 0 && a < 255;
        }
        // Soft or see-through all over: the glows, the particle, and the area shade that lets the frame through.
        bool softByDesign = name == "glow" || name == "particle" || name == "line-glow" || name == "cell-1";
        if (!softByDesign) {
            // More than a twentieth of the pixels must be fully opaque: a picture of 100 x 100
            // needs at least 501.
            EXPECT_GT(opaque, p->pixels.size() / 20) << name << " shows too little";
        }
        EXPECT_GT(partial, 0u) << name << " has hard, aliased edges";
        if (p->sliced()) {
            // The fixed borders must leave at least one pixel between them in both directions, or
            // a sliced picture has no middle to stretch.
            EXPECT_LT(p->sliceLeft + p->sliceRight, p->width) << name;
            EXPECT_LT(p->sliceTop + p->sliceBottom, p->height) << name;
        }
    }
}

TEST(Art, NoTwoPicturesAreAlikeAndBlockSetsDifferInLookNotJustColour) {
    const layout::Art& art = layout::Art::shared();
    std::vector<std::string> names = PictureNames();
    // Starting j after i takes each pair once and keeps a picture from being compared with itself.
    // A name listed twice would fail here, with no differing pixels.
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            const engine::Picture& a = art.get(names[i]);
            const engine::Picture& b = art.get(names[j]);
            // Pictures of different size already count as unlike, and the pixel loop below needs
            // both buffers to be equally long.
            if (a.width != b.width || a.height != b.height) continue;
            std::size_t differ = 0;
            for (std::size_t k = 0; k < a.pixels.size(); ++k) differ += a.pixels[k] != b.pixels[k];
            // More than one pixel in fifty must differ, so a few stray pixels do not make two
            // pictures distinct.
            EXPECT_GT(differ, a.pixels.size() / 50) << names[i] << " and " << names[j] << " look the same";
        }
    // The same colour class in two sets: the shapes (alpha) differ, not only the hue.
    for (int k = 0; k < 4; ++k) {
        // The same class index is taken from the three sets. The loop below walks them all by the
        // first one's pixel count, so blocks must share one size across sets.
        const engine::Picture& gem = art.get("block-0-" + std::to_string(k));
        const engine::Picture& flat = art.get("block-1-" + std::to_string(k));
        const engine::Picture& candy = art.get("block-2-" + std::to_string(k));
        std::size_t gemFlat = 0, gemCandy = 0;
        for (std::size_t i = 0; i < gem.pixels.size(); ++i) {
            // What is compared is the lowest byte of the pixel, the blue channel in this layout. A
            // difference of 24 or less is ignored; 200 against 225 counts, 200 against 224 does
            // not.
            gemFlat += std::abs(static_cast<int>(gem.pixels[i] & 0xFF) - static_cast<int>(flat.pixels[i] & 0xFF)) > 24;
            gemCandy += std::abs(static_cast<int>(gem.pixels[i] & 0xFF) - static_cast<int>(candy.pixels[i] & 0xFF)) > 24;
        }
        EXPECT_GT(gemFlat, gem.pixels.size() / 20) << "class " << k;
        EXPECT_GT(gemCandy, gem.pixels.size() / 20) << "class " << k;
    }
}

// Where the colour-blind picture of a block differs from the plain one: the mark alone.
std::vector<bool> MarkOf(int set, int colourClass) {
    // Compares the two pictures pixel by pixel over the three colour channels and leaves alpha
    // out. One channel more than 40 apart is enough to put the pixel in the mark: 200 against 245
    // does, 200 against 240 does not. The result holds no colour, so masks from different classes
    // can be compared by shape alone.
    const layout::Art& art = layout::Art::shared();
    const engine::Picture& plain = art.get(layout::BlockPictureName(set, colourClass, false));
    const engine::Picture& marked = art.get(layout::BlockPictureName(set, colourClass, true));
    std::vector<bool> mark(plain.pixels.size());
    for (std::size_t i = 0; i < mark.size(); ++i)
        for (int shift : {0, 8, 16})
            mark[i] = mark[i] || std::abs(static_cast<int>((plain.pixels[i] >> shift) & 0xFF) -
                                          static_cast<int>((marked.pixels[i] >> shift) & 0xFF)) > 40;
    return mark;
}

// Without telling colours apart, the classes must still differ: in every set each class carries a mark of
// a shape no other class has.
TEST(Art, ColourBlindMarksAreOnEveryBlockAndDifferInShapeBetweenClasses) {
    for (int set = 0; set < 3; ++set) {
        std::vector<std::vector<bool>> marks;
        for (int k = 0; k < 4; ++k) {
            marks.push_back(MarkOf(set, k));
            // The mark must cover more than 4 percent of the picture. The cast keeps both sides
            // signed, as std::count returns a signed number.
            EXPECT_GT(std::count(marks.back().begin(), marks.back().end(), true), static_cast<long>(marks.back().size() / 25))
                    << "set " << set << " class " << k << " shows no mark";
        }
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b) {
                std::size_t differ = 0;
                // Counts the pixels that lie in one mark but not in the other. The same shape
                // drawn in two colours gives two equal masks and a count of zero, which fails.
                for (std::size_t i = 0; i < marks[a].size(); ++i) differ += marks[a][i] != marks[b][i];
                EXPECT_GT(differ, marks[a].size() / 25) << "set " << set << ": classes " << a << " and " << b << " look alike";
            }
    }
}

// The fields hold plain counts while Count runs and become shares at its end. The classes overlap,
// so they need not add up to 1.
struct Tally {
    double blue = 0, grey = 0, red = 0, white = 0;  // shares of the opaque pixels
};

// Sorts the near-opaque pixels into colour classes by fixed margins between channels. A pixel may
// fall in several: 240, 240, 240 is white and also grey, because its channels lie less than 48
// apart.
Tally Count(const engine::Picture& p) {
    Tally t;
    int opaque = 0;
    for (std::uint32_t px : p.pixels) {
        // Soft edge pixels are left out of both the counts and the total they are divided by.
        if ((px >> 24) < 250) continue;
        int r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
        ++opaque;
        t.blue += b > r + 60;
        t.red += r > g + 80 && r > b + 80;
        t.white += r > 235 && g > 235 && b > 235;
        t.grey += std::max({r, g, b}) - std::min({r, g, b}) < 48;
    }
    // Turns the counts into shares in place: 700 blue among 1000 opaque pixels becomes 0.7. The
    // lower bound of 1 avoids a division by zero for a picture without opaque pixels, whose shares
    // stay 0.
    for (double* v : {&t.blue, &t.grey, &t.red, &t.white}) *v /= std::max(opaque, 1);
    return t;
}

// Off must read at a glance: the blue face with its white glyph turns grey, and a red bar crosses it.
TEST(Art, SwitchesOffAreGreyAndStruckThroughUnlikeOn) {
    const layout::Art& art = layout::Art::shared();
    // The night switch is in PictureNames but is not held to these figures.
    for (const char* name : {"sound", "music", "vibes", "colourblind"}) {
        SCOPED_TRACE(name);
        const engine::Picture& on = art.get(std::string("switch-") + name + "-on");
        const engine::Picture& off = art.get(std::string("switch-") + name + "-off");
        Tally a = Count(on), b = Count(off);
        EXPECT_GT(a.blue, 0.6);
        EXPECT_GT(a.white, 0.05) << "the glyph shows white when on";
        EXPECT_LT(b.blue, 0.02);
        EXPECT_GT(b.grey, 0.75);
        // An exact comparison works here because a count of zero stays exactly 0.0 after the
        // division, so a single white pixel fails it.
        EXPECT_EQ(b.white, 0.0) << "the glyph is greyed when off";
        EXPECT_GT(b.red, 0.02) << "a strike across the face";
        std::uint32_t middle = off.at(off.width / 2, off.height / 2);
        // The margin is added to blue rather than subtracted from red, because the values are
        // unsigned and a subtraction could wrap round to a huge number.
        EXPECT_GT((middle >> 16) & 0xFF, (middle & 0xFF) + 80) << "the strike runs through the middle";
    }
}

// Gives the hue in degrees, from 0 up to but not including 360, and ignores alpha. Saturation and
// value are written only where the caller passes a place for them. They are set before the early
// return for greys, so they hold even where the hue is just a stand-by 0.
float Hue(std::uint32_t px, float* saturation = nullptr, float* value = nullptr) {
    float r = ((px >> 16) & 0xFF) / 255.0f, g = ((px >> 8) & 0xFF) / 255.0f, b = (px & 0xFF) / 255.0f;
    float hi = std::max({r, g, b}), lo = std::min({r, g, b}), d = hi - lo;
    // Black has no brightest channel to divide by, so its saturation is set to 0.
    if (saturation) *saturation = hi > 0 ? d / hi : 0;
    if (value) *value = hi;
    if (d <= 0) return 0;
    // The strongest channel picks the sector of the colour wheel, counted in steps of 60 degrees.
    // Pure green gives (0 - 0) / 1 + 2 = 2, which is 120 degrees.
    float h = hi == r ? std::fmod((g - b) / d, 6.0f) : hi == g ? (b - r) / d + 2 : (r - g) / d + 4;
    // The red sector can come out negative, and adding a full turn before the remainder brings it
    // into range: -0.5 becomes -30, then 330.
    return std::fmod(h * 60 + 360, 360);
}

// The shorter way round the colour wheel, for hues within one turn: 350 and 10 are 340 apart by
// subtraction, but 20 across the zero.
float HueDistance(float a, float b) {
    float d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

// A cell picture's middle: one of the greys that the board's theme colour tints.
std::uint32_t CellGrey(const engine::Picture& cell) { return cell.at(cell.width / 2, cell.height / 2); }

// The tips show the game that is played, in layers as the board draws itself: cells of both area shades in
// the greys the theme tints, and over them blocks of the two colour classes the game deals, in the board's
// own block art, plain or with each class's colour-blind mark.
TEST(Art, TipsShowTheGamesOwnBlocksOnTheBoardsTwoAreaShades) {
    const layout::Art& art = layout::Art::shared();
    float classHue[4];
    for (int k = 0; k < 4; ++k) {
        const engine::Picture& block = art.get("block-0-" + std::to_string(k));
        // The middle pixel of each plain block in set 0 stands for its class, so the tips are
        // measured against that set's colours.
        classHue[k] = Hue(block.at(block.width / 2, block.height / 2));
    }
    const std::uint32_t shades[2] = {CellGrey(art.get("cell-1")), CellGrey(art.get("cell-2"))};
    for (const std::string name : {"tip-0", "tip-1", "tip-2"}) {
        SCOPED_TRACE(name);
        const engine::Picture& cells = art.get(name + "-cells");
        std::size_t byShade[2] = {};
        for (std::uint32_t px : cells.pixels)
            for (int s = 0; s < 2; ++s) {
                // A pixel belongs to a shade only when its four channels, alpha among them, each
                // lie within 3 of it. near counts the channels that agree.
                int near = 0;
                for (int shift : {0, 8, 16, 24})
                    near += std::abs(static_cast<int>((px >> shift) & 0xFF) - static_cast<int>((shades[s] >> shift) & 0xFF)) <= 3;
                byShade[s] += near == 4;
            }
        // The size of the cells layer also sets the thresholds for the block layers below, so the
        // limits assume layers of equal size.
        const std::size_t all = cells.pixels.size();
        EXPECT_GT(byShade[0], all / 50) << "cells of the first area shade";
        EXPECT_GT(byShade[1], all / 50) << "cells of the second area shade";

        std::size_t white[2] = {};
        for (int marked = 0; marked < 2; ++marked) {
            const engine::Picture& tip = art.get(name + (marked ? "-pattern" : ""));
            std::size_t byClass[4] = {};
            for (std::uint32_t px : tip.pixels) {
                float sat = 0, val = 0, h = Hue(px, &sat, &val);
                // White is counted before the filter on the next line, which drops such pixels for
                // their low saturation.
                if ((px >> 24) == 255 && sat < 0.1f && val > 0.9f) ++white[marked];
                // See-through, washed-out and dark pixels have no dependable hue and would land in
                // a class by chance.
                if ((px >> 24) < 128 || sat < 0.35f || val < 0.5f) continue;
                int nearest = 0;
                // The search starts from class 0 and moves on only for a strictly smaller
                // distance, so a tie stays with the lower class.
                for (int k = 1; k < 4; ++k)
                    if (HueDistance(h, classHue[k]) < HueDistance(h, classHue[nearest])) nearest = k;
                ++byClass[nearest];
            }
            EXPECT_GT(byClass[0], all / 40) << "blocks of the first class";
            EXPECT_GT(byClass[1], all / 40) << "blocks of the second class";
            // A little stray colour is tolerated: with 40000 pixels, the first two classes need
            // more than 1000 each and the other two together must stay under 40.
            EXPECT_LT(byClass[2] + byClass[3], all / 1000) << "colours no block in the game has";
        }
        EXPECT_GT(white[1], white[0] + all / 200) << "the marked layer carries the white marks";
    }
}

// The largest sample as a share of full scale. Widening to int before taking the absolute value
// matters for -32768, whose positive counterpart does not fit in 16 bits; it gives exactly 1.0.
float Peak(const engine::AudioClip& c) {
    int peak = 0;
    for (std::int16_t s : c.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak / 32768.0f;
}

TEST(Sounds, EveryClipIsAudibleShortAndDistinct) {
    const layout::Sounds& sounds = layout::Sounds::shared();
    for (const char* name : kClips) {
        const engine::AudioClip* c = sounds.find(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->name, name);
        EXPECT_EQ(c->sampleRate, 44100) << name;
        EXPECT_GT(c->seconds(), 0.04f) << name;
        if (std::string(name) != "music") {
            EXPECT_LT(c->seconds(), 2.0f) << name << " is too long for an effect";
        }
        EXPECT_GT(Peak(*c), 0.3f) << name << " is too quiet";
        EXPECT_LT(Peak(*c), 0.95f) << name << " would clip when mixed";
        // An effect starts and ends at silence: no click when it begins or is over.
        if (std::string(name) != "music") {
            EXPECT_LT(std::abs(c->samples.front()), 800) << name;
            EXPECT_LT(std::abs(c->samples.back()), 800) << name;
        }
    }
    for (const char* a : kClips)
        for (const char* b : kClips) {
            // Comparing by name order takes each pair once and skips a clip against itself:
            // "alert" meets "click", but "click" does not meet "alert" again.
            if (std::string(a) >= b) continue;
            const auto& x = sounds.get(a).samples;
            const auto& y = sounds.get(b).samples;
            std::size_t n = std::min(x.size(), y.size()), differ = 0;
            for (std::size_t i = 0; i < n; ++i) differ += std::abs(x[i] - y[i]) > 400;
            // A different length is enough to tell two clips apart. Clips of equal length must
            // differ by more than 400 in over a tenth of their samples.
            EXPECT_TRUE(x.size() != y.size() || differ > n / 10) << a << " and " << b << " sound the same";
        }
}

TEST(Sounds, TheMusicIsSeveralBarsAndLoopsWithoutAClick) {
    const auto& music = layout::Sounds::shared().get("music");
    EXPECT_GT(music.seconds(), 15.0f);
    const auto& s = music.samples;
    // The step from the last sample back to the first is no bigger than the track's ordinary steps.
    std::vector<int> steps;
    for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    // A partial sort is enough: it puts the 99th percentile in its place with nothing larger
    // before it. With 1000 steps that is index 990. The steps lose their order in time, which is
    // no longer needed.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    int p99 = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(s.front() - s.back()), p99);
    // And it is music, not a drone: its loudness moves with the notes.
    double quiet = 1e9, loud = 0;
    // Windows of 4410 samples, a tenth of a second at 44100 per second. A last window that would
    // be incomplete is left out.
    for (std::size_t at = 0; at + 4410 <= s.size(); at += 4410) {
        double energy = 0;
        // The cast makes the product and the sum double, since the squares of a loud window add up
        // far beyond the range of an int.
        for (std::size_t i = at; i < at + 4410; ++i) energy += static_cast<double>(s[i]) * s[i];
        quiet = std::min(quiet, energy);
        loud = std::max(loud, energy);
    }
    EXPECT_GT(loud, quiet * 2);
}

}  // namespace

// Where there is no thread to make them on, the sets are made at once with every picture and clip named
// but empty, and each is painted or composed later in place: at the address handed out at once, exactly
// as the set made whole has it.
TEST(Art, PicturesPaintedLaterInPlaceAreThePicturesPaintedAtOnce) {
    const layout::Art& whole = layout::Art::shared();
    const layout::Art later(true);
    ASSERT_EQ(later.count(), whole.count());
    // The addresses are kept so that the end of the test can show the pictures were filled where
    // they stood. Whoever took a pointer before painting then sees the finished picture through
    // it.
    std::vector<const engine::Picture*> handedOut;
    for (const std::string& name : PictureNames()) {
        const engine::Picture& p = later.get(name);
        EXPECT_TRUE(p.pixels.empty()) << name << " is not painted yet";
        EXPECT_EQ(p.width, whole.get(name).width) << name << ": its size is known at once";
        handedOut.push_back(&p);
    }
    // One picture is painted out of turn, before the run through the rest, which must cope with
    // finding it already done.
    later.paint(later.get("tip-2"));
    EXPECT_EQ(later.get("tip-2").pixels, whole.get("tip-2").pixels) << "painted when first needed";
    while (later.paintNext()) {
    }
    EXPECT_TRUE(later.painted());
    const std::vector<std::string> names = PictureNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const engine::Picture& a = later.get(names[i]);
        const engine::Picture& b = whole.get(names[i]);
        EXPECT_EQ(&a, handedOut[i]);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.height, b.height);
        // The outer parentheses stop the macro from taking the commas inside the braces as
        // separators between its arguments.
        EXPECT_EQ((std::vector<int>{a.sliceLeft, a.sliceRight, a.sliceTop, a.sliceBottom}),
                  (std::vector<int>{b.sliceLeft, b.sliceRight, b.sliceTop, b.sliceBottom}));
        // Compared as a plain truth, so a failure names the picture through the trace without
        // printing pixel values.
        EXPECT_TRUE(a.pixels == b.pixels);
    }
}

TEST(Sounds, ClipsComposedLaterInPlaceAreTheClipsComposedAtOnce) {
    const layout::Sounds& whole = layout::Sounds::shared();
    const layout::Sounds later(layout::Sounds::Composing::Later);
    std::vector<const engine::AudioClip*> handedOut;
    for (const char* name : kClips) {
        ASSERT_NE(later.find(name), nullptr) << name;
        EXPECT_TRUE(later.get(name).samples.empty()) << name << " is silent until composed";
        handedOut.push_back(&later.get(name));
    }
    // Starts at 1 because the last call, the one that returns false, ends the loop without being
    // counted in it.
    int slices = 1;
    while (later.composeNext()) ++slices;
    // There are 17 names in kClips, so at least 18 slices are needed.
    EXPECT_GT(slices, static_cast<int>(std::size(kClips))) << "an effect a slice, and the music in several";
    for (std::size_t i = 0; i < std::size(kClips); ++i) {
        SCOPED_TRACE(kClips[i]);
        EXPECT_EQ(&later.get(kClips[i]), handedOut[i]);
        EXPECT_TRUE(later.get(kClips[i]).samples == whole.get(kClips[i]).samples);
    }
}

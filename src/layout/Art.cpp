// Art.cpp: draws every picture of the game in code at start-up: blocks in three image sets, plain and
// with the colour-blind marks, the empty cells, the bomb, the countdown's stopwatch, the nine-sliced
// panels and buttons, the white icons and the tip illustrations.
#include "layout/Art.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "layout/ArtCanvas.h"
#include "layout/Widgets.h"

namespace layout {

using namespace art;

namespace {

constexpr int kBlockSize = 112;
constexpr int kIconSize = 96;
constexpr int kImageSets = 3;

const Rgba kWhite{1, 1, 1, 1};
const Rgba kBlack{0, 0, 0, 1};
// The two area shades of empty cells: white, tinted with the theme's cell colour, the first see-through
// over the board's frame colour. Each theme's pair of colours so decides its checker: deep on the dark
// board, soft on the light one, whose frame is close to its cells.
const float kCellOpacity[] = {0.67f, 1.0f};

// A colour the screens share, as the pictures paint it.
Rgba Opaque(engine::Color c) { return {c.r, c.g, c.b, 1}; }
Rgba Opaque(const Tone& tone) { return Opaque(tone.color); }

// Light from the top: a face darkens towards the bottom.
std::function<Rgba(P)> Vertical(Rgba top, Rgba bottom, float y0, float y1) {
    return [=](P p) { return Mix(top, bottom, std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

void Shadow(Canvas& c, P centre, float half, float corner, float side) {
    c.fill(Box({centre.x, centre.y + side * 0.035f}, {half, half}, corner), Alpha(kBlack, 0.35f), side * 0.05f);
}

// A faceted gem: four bevels lit from the top left around a glossy face.
void GemBlock(Canvas& c, P o, float s, Rgba base) {
    float half = s * 0.45f, corner = s * 0.12f, bevel = s * 0.13f;
    Shadow(c, o, half, corner, s);
    c.fill(Box(o, {half, half}, corner), [=](P p) {
        float nx = (p.x - o.x) / half, ny = (p.y - o.y) / half;
        float k = std::fabs(nx) > std::fabs(ny) ? (nx < 0 ? 1.18f : 0.82f) : (ny < 0 ? 1.38f : 0.62f);
        return Shade(base, k);
    });
    float inner = half - bevel;
    c.fill(Box(o, {inner, inner}, corner * 0.5f), Vertical(Shade(base, 1.12f), Shade(base, 0.88f), o.y - inner, o.y + inner));
    c.fill(Intersect(Box(o, {inner, inner}, corner * 0.5f), Circle({o.x - s * 0.1f, o.y - s * 0.55f}, s * 0.55f)),
           Alpha(kWhite, 0.22f));
    c.fill(Star({o.x - inner * 0.55f, o.y - inner * 0.55f}, s * 0.075f, s * 0.02f, 4), Alpha(kWhite, 0.85f));
}

// Flat and friendly: a rounded face on a darker lip, one soft highlight stroke.
void FlatBlock(Canvas& c, P o, float s, Rgba base) {
    float half = s * 0.45f, corner = s * 0.2f, lip = s * 0.06f;
    Shadow(c, o, half, corner, s);
    c.fill(Box(o, {half, half}, corner), Shade(base, 0.72f));
    P face{o.x, o.y - lip * 0.5f};
    c.fill(Box(face, {half, half - lip * 0.5f}, corner),
           Vertical(Shade(base, 1.08f), Shade(base, 0.96f), o.y - half, o.y + half));
    c.fill(Capsule({o.x - half * 0.55f, o.y - half * 0.62f}, {o.x + half * 0.05f, o.y - half * 0.62f}, s * 0.035f),
           Alpha(kWhite, 0.55f));
}

// Striped candy: diagonal bands under a gloss and a thin white inner rim.
void CandyBlock(Canvas& c, P o, float s, Rgba base) {
    float half = s * 0.45f, corner = s * 0.16f, band = s * 0.16f;
    Shadow(c, o, half, corner, s);
    c.fill(Box(o, {half, half}, corner), [=](P p) {
        float t = std::fmod((p.x + p.y) / band + 100.0f, 2.0f);
        Rgba stripe = t < 1.0f ? base : Shade(base, 1.28f);
        return Shade(stripe, 1.1f - 0.28f * std::clamp((p.y - (o.y - half)) / (2 * half), 0.0f, 1.0f));
    });
    c.fill(Outline(Box(o, {half - s * 0.07f, half - s * 0.07f}, corner * 0.6f), s * 0.012f), Alpha(kWhite, 0.6f));
    c.fill(Intersect(Box(o, {half, half}, corner), Box({o.x, o.y - half * 0.55f}, {half, half * 0.45f}, corner)),
           Alpha(kWhite, 0.16f));
}

void Block(Canvas& c, P centre, float side, int set, int colourClass) {
    const Rgba base = Opaque(palette::blockClasses[colourClass]);
    if (set == 0) GemBlock(c, centre, side, base);
    else if (set == 1) FlatBlock(c, centre, side, base);
    else CandyBlock(c, centre, side, base);
}

// The colour-blind mark of a colour class: a ring, four dots, three bars, a diamond. Each is a different
// shape, not a different shade, and reads at the tray's small size; none follows the candy set's
// diagonal bands.
Sdf ClassPattern(P o, float s, int colourClass) {
    switch (colourClass) {
        case 0: return Outline(Circle(o, s * 0.19f), s * 0.05f);
        case 1: {
            const float d = s * 0.16f, r = s * 0.075f;
            return Union({Circle({o.x - d, o.y - d}, r), Circle({o.x + d, o.y - d}, r), Circle({o.x - d, o.y + d}, r),
                          Circle({o.x + d, o.y + d}, r)});
        }
        case 2: {
            const P half{s * 0.26f, s * 0.042f};
            return Union({Box({o.x, o.y - s * 0.17f}, half, half.y), Box(o, half, half.y),
                          Box({o.x, o.y + s * 0.17f}, half, half.y)});
        }
        default: return Rotate(Box(o, {s * 0.15f, s * 0.15f}, s * 0.02f), o, 45);
    }
}

// A block with its class's mark on its face: white over a dark edge, so it shows on every colour and set.
void PatternedBlock(Canvas& c, P centre, float side, int set, int colourClass) {
    Block(c, centre, side, set, colourClass);
    const Sdf mark = ClassPattern(centre, side, colourClass);
    c.fill(Grow(mark, side * 0.025f), Alpha(kBlack, 0.35f), 1.5f);
    c.fill(mark, Alpha(kWhite, 0.92f));
}

// An empty cell sits sunk into the board: a dark top edge over the flat shade.
void Cell(Canvas& c, P o, float s, Rgba shade) {
    float half = s * 0.46f, corner = s * 0.13f;
    Sdf body = Box(o, {half, half}, corner);
    c.fill(body, shade);
    c.fill(Minus(body, Offset(body, {0, s * 0.05f})), Alpha(kBlack, 0.35f), 1.5f);
    c.fill(Minus(body, Offset(body, {0, -s * 0.03f})), Alpha(kWhite, 0.05f));
}

std::unique_ptr<engine::Picture> BlockPicture(int set, int colourClass, bool patterned) {
    Canvas c(kBlockSize, kBlockSize);
    const P centre{kBlockSize / 2.0f, kBlockSize / 2.0f};
    if (patterned) PatternedBlock(c, centre, kBlockSize, set, colourClass);
    else Block(c, centre, kBlockSize, set, colourClass);
    return c.picture(BlockPictureName(set, colourClass, patterned));
}

std::unique_ptr<engine::Picture> CellPicture(int shade) {
    Canvas c(kBlockSize, kBlockSize);
    Cell(c, {kBlockSize / 2.0f, kBlockSize / 2.0f}, kBlockSize, Alpha(kWhite, kCellOpacity[shade]));
    return c.picture("cell-" + std::to_string(shade + 1));
}

// The sphere sits at the picture's centre so that the counter drawn over the node lands on it.
std::unique_ptr<engine::Picture> BombPicture() {
    Canvas c(kBlockSize, kBlockSize);
    P o{56, 60};
    float r = 38;
    c.fill(Circle({o.x, o.y + 4}, r), Alpha(kBlack, 0.4f), 6);
    c.fill(Rotate(Box({82, 28}, {9, 7}, 2), {82, 28}, 45), Vertical(Hex(0x6A7080), Hex(0x2E323C), 20, 36));
    P spark{98, 13};
    c.fill(Capsule({85, 23}, {92, 16}, 2.8f), Hex(0xD9B57A));
    c.fill(Capsule({92, 16}, spark, 2.8f), Hex(0xD9B57A));
    c.fill(Circle(o, r), [=](P p) {
        float d = std::hypot(p.x - (o.x - 13), p.y - (o.y - 14)) / (r * 1.6f);
        return Mix(Hex(0x626878), Hex(0x14161C), std::clamp(d, 0.0f, 1.0f));
    });
    c.fill(Outline(Circle(o, r - 3), 1.2f), Alpha(kWhite, 0.08f));
    c.fill(Circle({o.x - 14, o.y - 16}, 8), Alpha(kWhite, 0.55f), 7);
    c.fill(Circle(spark, 13), Alpha(Hex(0xFF9A2E), 0.55f), 10);
    c.fill(Star(spark, 13, 4, 8, 10), Hex(0xFFD54A));
    c.fill(Circle(spark, 3.5f), kWhite);
    return c.picture("bomb");
}

// The countdown's stopwatch: a ring with its crown and two hands, white so the bar's colour tints it.
std::unique_ptr<engine::Picture> ClockIcon() {
    Canvas c(kIconSize, kIconSize);
    c.fill(Union({Outline(Circle({48, 54}, 32), 5), Box({48, 14}, {10, 5}, 2), Capsule({48, 54}, {48, 34}, 4.5f),
                  Capsule({48, 54}, {62, 62}, 4.5f), Capsule({76, 24}, {82, 30}, 4)}),
           kWhite);
    return c.picture("icon-clock");
}

std::unique_ptr<engine::Picture> Sliced(Canvas& c, const std::string& name, int left, int right, int top, int bottom) {
    auto p = c.picture(name);
    p->sliceLeft = left;
    p->sliceRight = right;
    p->sliceTop = top;
    p->sliceBottom = bottom;
    return p;
}

std::unique_ptr<engine::Picture> PanelPicture() {
    Canvas c(96, 96);
    c.fill(Box({48, 48}, {47.5f, 47.5f}, 28), Vertical(kWhite, Shade(kWhite, 0.95f), 0, 96));
    return Sliced(c, "panel", 32, 32, 32, 32);
}

// A raised button: a white face over a darker lip, so any tint reads as a pressable key.
std::unique_ptr<engine::Picture> ButtonPicture() {
    Canvas c(96, 104);
    c.fill(Box({48, 54}, {47.5f, 49.5f}, 26), Shade(kWhite, 0.7f));
    c.fill(Box({48, 48}, {47.5f, 47.5f}, 26), Vertical(kWhite, Shade(kWhite, 0.9f), 0, 96));
    c.fill(Intersect(Box({48, 48}, {43, 43}, 22), Box({48, 14}, {44, 10}, 10)), Alpha(kWhite, 0.5f));
    return Sliced(c, "button", 32, 32, 32, 40);
}

// Drawn near the size it is shown at (bars 20 to 30 units high): a much larger picture shrunk that far
// would lose its anti-aliasing to the renderer's linear filter and show stepped ends.
constexpr float kPillRadius = 17;

std::unique_ptr<engine::Picture> PillPicture() {
    Canvas c(66, 34);
    c.fill(Box({33, 17}, {33, kPillRadius}, kPillRadius), kWhite);
    return Sliced(c, "pill", 17, 17, 16, 16);
}

// The experience bar's fill: lit from the top, with a gloss stripe, still white so the level tints it.
std::unique_ptr<engine::Picture> BarFillPicture() {
    Canvas c(66, 34);
    Sdf body = Box({33, 17}, {33, kPillRadius}, kPillRadius);
    c.fill(body, Vertical(kWhite, Shade(kWhite, 0.78f), 0, 34));
    c.fill(Intersect(body, Capsule({14, 9}, {52, 9}, 3.5f)), Alpha(kWhite, 0.7f), 2);
    return Sliced(c, "bar-fill", 17, 17, 16, 16);
}

// A cell of a line about to complete, lit: a soft halo that runs into its neighbours' so that the line reads
// as one band, a see-through face, and a bright rim. The picture is kLineGlowGrow times its cell.
std::unique_ptr<engine::Picture> LineGlowPicture() {
    constexpr int kSide = 80;
    constexpr float kHalf = kSide / 2.0f / kLineGlowGrow;
    const P o{kSide / 2.0f, kSide / 2.0f};
    Canvas c(kSide, kSide);
    c.fill(Outline(Box(o, {kHalf - 3, kHalf - 3}, 8), 3), Alpha(kWhite, 0.5f), 14);
    c.fill(Box(o, {kHalf - 2, kHalf - 2}, 8), [=](P p) {
        // Clear in the middle, so that a block there keeps its own colour and mark; deeper towards the rim.
        const float edge = std::max(std::fabs(p.x - o.x), std::fabs(p.y - o.y)) / kHalf;
        return Alpha(kWhite, 0.3f * edge * edge * edge * edge);
    });
    c.fill(Outline(Box(o, {kHalf - 3.5f, kHalf - 3.5f}, 7), 2.2f), Alpha(kWhite, 0.95f));
    return c.picture("line-glow");
}

std::unique_ptr<engine::Picture> RoundPicture(const std::string& name, int size, const Sdf& shape,
                                              const std::function<Rgba(P)>& paint, float soft = 1.0f) {
    Canvas c(size, size);
    c.fill(shape, paint, soft);
    return c.picture(name);
}

// --- icons: white glyphs on a 96 x 96 square, centred on (48, 48) ---

Sdf Speaker() {
    return Union({Box({24, 48}, {8, 11}, 2), Polygon({{28, 37}, {50, 18}, {50, 78}, {28, 59}})});
}

// An arc of the circle around `c` between two angles (degrees, clockwise from three o'clock).
Sdf Arc(P c, float radius, float width, float from, float to) {
    float mid = (from + to) * 0.5f * 3.14159265f / 180.0f, span = (to - from) * 0.5f * 3.14159265f / 180.0f;
    return [=](P p) {
        float dx = p.x - c.x, dy = p.y - c.y;
        float a = std::atan2(dy, dx) - mid;
        a = std::remainder(a, 2.0f * 3.14159265f);
        if (std::fabs(a) <= span) return std::fabs(std::hypot(dx, dy) - radius) - width;
        float e = mid + (a > 0 ? span : -span);
        return std::hypot(dx - radius * std::cos(e), dy - radius * std::sin(e)) - width;
    };
}

Sdf Note() {
    return Union({Circle({30, 70}, 10), Circle({68, 62}, 10), Box({38, 44}, {3.5f, 26}, 1), Box({76, 36}, {3.5f, 26}, 1),
                  Polygon({{35, 18}, {79, 10}, {79, 24}, {35, 32}})});
}

Sdf Phone() {
    return Union({Outline(Box({48, 48}, {15, 27}, 6), 3.5f), Box({48, 68}, {4, 2}, 2)});
}

// An open eye: an almond outline around the pupil.
Sdf Eye() {
    Sdf almond = Intersect(Circle({48, 80}, 46), Circle({48, 16}, 46));
    return Union({Outline(almond, 3.5f), Circle({48, 48}, 11)});
}

Sdf Waves() {
    return Union({Capsule({18, 34}, {14, 42}, 3), Capsule({14, 42}, {18, 50}, 3), Capsule({18, 50}, {14, 58}, 3),
                  Capsule({78, 34}, {82, 42}, 3), Capsule({82, 42}, {78, 50}, 3), Capsule({78, 50}, {82, 58}, 3)});
}

Sdf Arrow(P from, P to, float width, float head) {
    float dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy), ux = dx / len, uy = dy / len;
    P base{to.x - ux * head, to.y - uy * head};
    return Union({Capsule(from, base, width),
                  Polygon({to, {base.x - uy * head * 0.8f, base.y + ux * head * 0.8f},
                           {base.x + uy * head * 0.8f, base.y - ux * head * 0.8f}})});
}

Sdf Gear() {
    Sdf teeth = Box({48, 48}, {7, 40}, 2);
    Sdf body = Union({Circle({48, 48}, 29), teeth, Rotate(teeth, {48, 48}, 45), Rotate(teeth, {48, 48}, 90),
                      Rotate(teeth, {48, 48}, 135)});
    return Minus(body, Circle({48, 48}, 12));
}

Sdf Crown() {
    return Union({Polygon({{14, 72}, {14, 32}, {32, 50}, {48, 24}, {64, 50}, {82, 32}, {82, 72}}), Circle({14, 30}, 6),
                  Circle({48, 22}, 6), Circle({82, 30}, 6), Box({48, 80}, {34, 4}, 2)});
}

Sdf Trophy() {
    Sdf cup = Union({Intersect(Circle({48, 26}, 30), Box({48, 38}, {30, 18}, 0)), Box({48, 18}, {30, 8}, 2)});
    Sdf handles = Union({Outline(Circle({20, 34}, 9), 3.5f), Outline(Circle({76, 34}, 9), 3.5f)});
    return Union({cup, Minus(handles, Box({48, 34}, {24, 30}, 0)), Box({48, 62}, {5, 8}, 0), Box({48, 74}, {16, 5}, 2),
                  Box({48, 82}, {22, 4}, 2)});
}

Sdf Lock() {
    Sdf body = Minus(Box({48, 60}, {26, 22}, 6), Union({Circle({48, 56}, 6), Box({48, 66}, {2.5f, 8}, 1)}));
    return Union({body, Intersect(Outline(Circle({48, 36}, 16), 5), Box({48, 30}, {24, 12}, 0)),
                  Box({32, 40}, {5, 4}, 0), Box({64, 40}, {5, 4}, 0)});
}

Sdf Hand() {
    return Union({Capsule({44, 16}, {44, 50}, 7), Box({52, 64}, {18, 18}, 9), Capsule({58, 48}, {58, 56}, 6.5f),
                  Capsule({70, 50}, {70, 58}, 6), Capsule({34, 58}, {26, 46}, 6)});
}

Sdf Palette() {
    Sdf blob = Minus(Circle({48, 48}, 38), Circle({64, 66}, 9));
    return Minus(blob, Union({Circle({30, 40}, 6), Circle({46, 26}, 6), Circle({64, 34}, 6), Circle({30, 60}, 6)}));
}

Sdf Share() {
    return Union({Circle({68, 24}, 11), Circle({28, 48}, 11), Circle({68, 72}, 11), Capsule({68, 24}, {28, 48}, 3.5f),
                  Capsule({28, 48}, {68, 72}, 3.5f)});
}

Sdf Modes() {
    return Union({Box({30, 30}, {14, 14}, 4), Box({66, 30}, {14, 14}, 4), Box({30, 66}, {14, 14}, 4),
                  Box({66, 66}, {14, 14}, 4)});
}

Sdf Tutorial() {
    Sdf cap = Polygon({{48, 20}, {88, 38}, {48, 56}, {8, 38}});
    return Union({cap, Intersect(Box({48, 58}, {22, 14}, 6), Box({48, 66}, {22, 14}, 0)), Capsule({80, 40}, {80, 66}, 2.5f),
                  Circle({80, 70}, 5)});
}

Sdf Question() {
    return Union({Arc({48, 34}, 18, 6, 200, 420), Capsule({57, 50}, {48, 58}, 6), Capsule({48, 58}, {48, 64}, 6),
                  Circle({48, 80}, 6.5f)});
}

std::vector<std::pair<const char*, Sdf>> IconShapes() {
    Sdf play = Grow(Polygon({{36, 24}, {36, 72}, {74, 48}}), 3);
    Sdf star = Grow(Star({48, 50}, 40, 17, 5), 2);
    return {
            {"pause", Union({Box({35, 48}, {8, 26}, 4), Box({61, 48}, {8, 26}, 4)})},
            {"home", Minus(Union({Grow(Polygon({{48, 14}, {84, 46}, {12, 46}}), 2), Box({48, 62}, {24, 20}, 3)}),
                           Box({48, 72}, {8, 11}, 2))},
            {"tip", Union({Circle({48, 38}, 22), Box({48, 60}, {11, 8}, 2), Box({48, 74}, {10, 3}, 1.5f),
                           Box({48, 82}, {7, 3}, 1.5f)})},
            {"play", play},
            // A target: where the shape goes.
            {"hint", Union({Outline(Circle({48, 48}, 28), 5), Circle({48, 48}, 9), Capsule({48, 6}, {48, 20}, 4),
                            Capsule({48, 76}, {48, 90}, 4), Capsule({6, 48}, {20, 48}, 4), Capsule({76, 48}, {90, 48}, 4)})},
            {"replay", Union({Arc({48, 50}, 26, 5, -60, 230), Polygon({{64, 10}, {80, 34}, {52, 36}})})},
            {"close", Union({Capsule({24, 24}, {72, 72}, 7), Capsule({72, 24}, {24, 72}, 7)})},
            {"crown", Crown()},
            {"coin", Minus(Minus(Circle({48, 48}, 40), Outline(Circle({48, 48}, 31), 3)), Box({48, 48}, {5, 15}, 2.5f))},
            {"trophy", Trophy()},
            {"star", star},
            {"settings", Gear()},
            {"shop", Union({Minus(Box({48, 58}, {30, 26}, 6), Union({Circle({34, 46}, 3.5f), Circle({62, 46}, 3.5f)})),
                            Intersect(Outline(Circle({48, 32}, 15), 4), Box({48, 24}, {22, 12}, 0))})},
            {"video", Union({Box({38, 48}, {28, 22}, 7), Grow(Polygon({{70, 48}, {88, 32}, {88, 64}}), 2)})},
            {"palette", Palette()},
            {"undo", Union({Arc({50, 54}, 24, 5, 190, 440), Polygon({{10, 54}, {42, 54}, {26, 32}})})},
            {"exchange", Union({Arrow({16, 34}, {84, 34}, 5, 18), Arrow({80, 64}, {12, 64}, 5, 18)})},
            {"next", Union({Capsule({34, 20}, {62, 48}, 8), Capsule({62, 48}, {34, 76}, 8)})},
            {"hand", Hand()},
            {"rank", Union({Box({22, 62}, {12, 18}, 3), Box({48, 52}, {12, 28}, 3), Box({74, 68}, {12, 12}, 3),
                            Grow(Star({48, 14}, 10, 4.5f, 5), 0.5f)})},
            {"quit", Union({Arc({48, 52}, 28, 5, -60, 240), Capsule({48, 14}, {48, 46}, 5)})},
            {"tutorial", Tutorial()},
            {"share", Share()},
            {"modes", Modes()},
            {"lock", Lock()},
            {"help", Question()},
            {"chart", Union({Box({26, 68}, {8, 12}, 2.5f), Box({48, 58}, {8, 22}, 2.5f), Box({70, 46}, {8, 34}, 2.5f),
                             Box({48, 86}, {38, 3}, 1.5f)})},
    };
}

// --- switch faces: the whole round button, so that off reads at a glance and not only by its glyph ---

constexpr int kSwitchSize = 128;

std::vector<std::pair<const char*, Sdf>> SwitchGlyphs() {
    return {
            {"sound", Union({Speaker(), Arc({50, 48}, 14, 3.5f, -45, 45), Arc({50, 48}, 27, 3.5f, -45, 45)})},
            {"music", Note()},
            {"vibes", Union({Phone(), Waves()})},
            {"colourblind", Eye()},
    };
}

// On: the white glyph on the blue of the other action buttons. Off: the same glyph greyed on a grey face,
// struck through by a red bar that cuts a gap into the glyph.
std::unique_ptr<engine::Picture> SwitchFace(const std::string& name, const Sdf& glyph, bool on) {
    Canvas c(kSwitchSize, kSwitchSize);
    const P centre{kSwitchSize / 2.0f, kSwitchSize / 2.0f};
    const float radius = kSwitchSize / 2.0f - 1;
    // As large on the face as an icon on a round icon button (six tenths of its diameter).
    Sdf shown = Scale(Offset(glyph, {centre.x - kIconSize / 2.0f, centre.y - kIconSize / 2.0f}), centre,
                      0.6f * kSwitchSize / kIconSize);
    const Rgba face = Opaque(on ? palette::secondary : palette::muted);
    c.fill(Circle(centre, radius), Vertical(Shade(face, on ? 1.1f : 1.3f), Shade(face, on ? 0.9f : 1.1f), 0, kSwitchSize));
    if (on) {
        c.fill(shown, kWhite);
    } else {
        const P from{centre.x - radius * 0.56f, centre.y - radius * 0.56f}, to{centre.x + radius * 0.56f, centre.y + radius * 0.56f};
        c.fill(Minus(shown, Capsule(from, to, 11)), Shade(face, 0.78f));
        c.fill(Capsule(from, to, 5.5f), Hex(0xE0483E));
    }
    return c.picture("switch-" + name + (on ? "-on" : "-off"));
}

// The theme switch: a crescent and two small stars on a night-blue face while the dark theme is on, a sun
// on a daylight face while it is off. Both states are settings rather than a feature switched off, so
// neither is struck through.
std::unique_ptr<engine::Picture> NightFace(bool on) {
    Canvas c(kSwitchSize, kSwitchSize);
    const P centre{kSwitchSize / 2.0f, kSwitchSize / 2.0f};
    const float radius = kSwitchSize / 2.0f - 1;
    const Rgba face = on ? Hex(0x3A3F8C) : Hex(0xF2A93B);
    c.fill(Circle(centre, radius), Vertical(Shade(face, 1.15f), Shade(face, 0.9f), 0, kSwitchSize));
    if (on) {
        const float r = radius * 0.5f;
        c.fill(Minus(Circle({centre.x - 4, centre.y + 2}, r), Circle({centre.x + r * 0.45f, centre.y - r * 0.35f}, r * 0.82f)),
               Hex(0xFFF1C2));
        c.fill(Star({centre.x + 22, centre.y - 20}, 8, 3, 4), Hex(0xFFF1C2));
        c.fill(Star({centre.x + 30, centre.y + 8}, 5, 2, 4), Hex(0xFFF1C2));
    } else {
        Sdf sun = Circle(centre, radius * 0.3f);
        for (int i = 0; i < 8; ++i)
            sun = Union({sun, Rotate(Capsule({centre.x, centre.y - radius * 0.44f}, {centre.x, centre.y - radius * 0.6f}, 4.5f),
                                     centre, 45.0f * i)});
        c.fill(sun, kWhite);
    }
    return c.picture(on ? "switch-night-on" : "switch-night-off");
}

// --- tip illustrations: a piece of the board, drawn as the board draws itself, showing what the tip says ---
//
// Each comes in layers, as the board itself is drawn, so that it follows the theme and the colour-blind
// switch: on the board's frame (a "panel" in its theme colour), the empty cells as the board's own that the
// theme's cell colour tints, and over them the blocks and what lights them up, plain or with the colour-blind marks.

// The tip screen shows its picture at 480 x 360 units.
constexpr int kTipWidth = 480;
constexpr int kTipHeight = 360;
constexpr int kBoardSide = 9;
constexpr int kAreaSide = 3;
// Of a cell's pitch on the board, the cell picture covers 56 units in 61 (5 units between cells).
constexpr float kCellCover = 56.0f / 61.0f;
// The block image set a new player's board starts with.
constexpr int kTipImageSet = 0;
const Rgba kHighlight = Hex(0xFFE27A);

// The layer of an illustration being drawn.
enum class Layer { Cells, Blocks, MarkedBlocks };

// The picture's name for a layer: "NAME-cells", "NAME", "NAME-pattern".
std::string LayerName(const std::string& name, Layer layer) {
    return name + (layer == Layer::Cells ? "-cells" : layer == Layer::MarkedBlocks ? "-pattern" : "");
}

void LayerBlock(Canvas& c, P centre, float side, int colourClass, Layer layer) {
    if (layer == Layer::MarkedBlocks) PatternedBlock(c, centre, side, kTipImageSet, colourClass);
    else Block(c, centre, side, kTipImageSet, colourClass);
}

// Paints a small square on a canvas of its own and lays it on the big one: shapes are evaluated only where
// they can land.
void Stamp(Canvas& c, P corner, float side, const std::function<void(Canvas&, P)>& paint, float opacity = 1.0f) {
    int n = static_cast<int>(std::ceil(side));
    Canvas s(n, n);
    paint(s, {side / 2, side / 2});
    c.draw(s, static_cast<int>(std::lround(corner.x)), static_cast<int>(std::lround(corner.y)), opacity);
}

// A cell of a piece of the board.
struct At {
    float row, col;
};

// A piece of the board: `rows` x 9 cells from board row `firstRow`, each cell `pitch` apart from `origin`
// (its top-left corner). `cells` has one character per cell, row by row: '.' an empty cell, '0'..'3' a
// block of that colour class, 'A'..'D' one that is being cleared (lit up), 'a'..'d' the see-through
// preview of where a dragged block of that class lands.
struct Piece {
    const char* cells;
    int rows;
    int firstRow;
    P origin;
    float pitch;

    P centre(float row, float col) const { return {origin.x + (col + 0.5f) * pitch, origin.y + (row + 0.5f) * pitch}; }
};

// The piece's empty cells, or its blocks.
void DrawPiece(Canvas& c, const Piece& piece, Layer layer) {
    const float side = piece.pitch * kCellCover;
    for (int r = 0; r < piece.rows; ++r)
        for (int col = 0; col < kBoardSide; ++col) {
            const char k = piece.cells[r * kBoardSide + col];
            const int area = (piece.firstRow + r) / kAreaSide + col / kAreaSide;
            P o = piece.centre(r, col);
            P corner{o.x - side / 2, o.y - side / 2};
            if (layer == Layer::Cells) {
                const Rgba shade = Alpha(kWhite, kCellOpacity[area % 2]);
                Stamp(c, corner, side, [&](Canvas& s, P at) { Cell(s, at, side, shade); });
            } else if (k >= '0' && k <= '3') {
                Stamp(c, corner, side, [&](Canvas& s, P at) { LayerBlock(s, at, side, k - '0', layer); });
            } else if (k >= 'A' && k <= 'D') {
                Stamp(c, corner, side, [&](Canvas& s, P at) {
                    LayerBlock(s, at, side, k - 'A', layer);
                    s.fill(Box(at, {side * 0.45f, side * 0.45f}, side * 0.12f), Alpha(kWhite, 0.35f));
                });
            } else if (k >= 'a' && k <= 'd') {
                Stamp(c, corner, side, [&](Canvas& s, P at) { LayerBlock(s, at, side, k - 'a', layer); }, 0.55f);
            }
        }
}

// A block held by the player over the cell it is about to fill: lifted, a little larger, with a deep shadow.
void HeldBlock(Canvas& c, P over, float pitch, int colourClass, Layer layer) {
    const float side = pitch * kCellCover * 1.12f;
    P o{over.x, over.y - pitch * 1.25f};
    c.fill(Box({o.x, o.y + side * 0.16f}, {side * 0.45f, side * 0.45f}, side * 0.12f), Alpha(kBlack, 0.45f), side * 0.12f);
    Stamp(c, {o.x - side / 2, o.y - side / 2}, side, [&](Canvas& s, P at) { LayerBlock(s, at, side, colourClass, layer); });
}

// A glowing frame around the cells of the piece from `first` to `last` (corners), which complete together.
void Highlight(Canvas& c, const Piece& piece, At first, At last) {
    P centre = piece.centre((first.row + last.row) / 2, (first.col + last.col) / 2);
    P half{(last.col - first.col + 1) * piece.pitch / 2 + 2, (last.row - first.row + 1) * piece.pitch / 2 + 2};
    c.fill(Outline(Box(centre, half, 8), 10), Alpha(kHighlight, 0.22f), 8);
    c.fill(Outline(Box(centre, half, 8), 2.5f), Alpha(kHighlight, 0.95f));
}

void Sparkles(Canvas& c, const std::vector<P>& at, float size) {
    for (P s : at) c.fill(Star(s, size, size * 0.28f, 4), Alpha(kWhite, 0.9f));
}

// A line or area of one colour about to be completed by the block in hand; places are on the piece.
struct CompletionTip {
    const char* name;
    Piece piece;
    At first, last;  // the cells that complete together
    At held;
    int heldClass;
    std::vector<P> sparkles;
};

std::unique_ptr<engine::Picture> TipCompletion(const CompletionTip& tip, Layer layer) {
    Canvas c(kTipWidth, kTipHeight);
    DrawPiece(c, tip.piece, layer);
    if (layer != Layer::Cells) {
        Highlight(c, tip.piece, tip.first, tip.last);
        HeldBlock(c, tip.piece.centre(tip.held.row, tip.held.col), tip.piece.pitch, tip.heldClass, layer);
        Sparkles(c, tip.sparkles, 12);
    }
    return c.picture(LayerName(tip.name, layer));
}

std::unique_ptr<engine::Picture> TipColourLine(Layer layer) {
    return TipCompletion({"tip-0",
                          {".1...0..."
                           "..11....1"
                           "0....1..."
                           "000000a00"
                           ".1.10...1"
                           "11..0.1..",
                           6, 3, {24, 36}, 48},
                          {3, 0}, {3, 8}, {3, 6}, 0, {{30, 30}, {454, 150}, {150, 334}}},
                         layer);
}

std::unique_ptr<engine::Picture> TipColourArea(Layer layer) {
    return TipCompletion({"tip-1",
                          {"0..1b1.0."
                           ".1.111..0"
                           "...111.1."
                           "1.0..0..."
                           ".0..1..00"
                           "0.1....1.",
                           6, 0, {33, 70}, 46},
                          {0, 3}, {2, 5}, {0, 4}, 1, {{120, 30}, {362, 34}, {454, 200}}},
                         layer);
}

// The whole board as a column of one colour clears: every other block of its colour goes with it, those
// of the other colour stay.
std::unique_ptr<engine::Picture> TipColourClear(Layer layer) {
    Canvas c(kTipWidth, kTipHeight);
    const float pitch = 37;
    const Piece piece{".1..A.1.."
                      "A...A..1."
                      "..1.A.A.."
                      "1...A...1"
                      ".A..A.1.."
                      "..1.A..A."
                      "1...A.1.."
                      ".1.AA...A"
                      "..1.A.11.",
                      kBoardSide, 0, {(kTipWidth - kBoardSide * pitch) / 2, (kTipHeight - kBoardSide * pitch) / 2}, pitch};
    DrawPiece(c, piece, layer);
    if (layer != Layer::Cells) {
        Highlight(c, piece, {0, 4}, {8, 4});
        for (int r = 0; r < kBoardSide; ++r)
            for (int col = 0; col < kBoardSide; ++col)
                if (col != 4 && piece.cells[r * kBoardSide + col] == 'A') {
                    P o = piece.centre(r, col);
                    c.fill(Outline(Circle(o, pitch * 0.48f), 1.8f), Alpha(kHighlight, 0.9f));
                    Sparkles(c, {{o.x + pitch * 0.42f, o.y - pitch * 0.42f}}, 7);
                }
        Sparkles(c, {{40, 60}, {440, 120}, {44, 300}, {436, 310}}, 13);
    }
    return c.picture(LayerName("tip-2", layer));
}

// The tutorial's explanation: the board's middle row with the hole the block in hand fills, lit up as
// it completes; the one-coloured kind sparkles for its bonus. Both lie on the same cells ("tutorial-cells").
std::unique_ptr<engine::Picture> TutorialFigure(const char* name, const char* row, bool oneColour, Layer layer) {
    constexpr float kPitch = 28, kMargin = 14;
    Canvas c(static_cast<int>(kBoardSide * kPitch + 2 * kMargin), static_cast<int>(kPitch + 2 * kMargin));
    const Piece piece{row, 1, kBoardSide / 2, {kMargin, kMargin}, kPitch};
    DrawPiece(c, piece, layer);
    if (layer != Layer::Cells) {
        Highlight(c, piece, {0, 0}, {0, kBoardSide - 1});
        if (oneColour) Sparkles(c, {{kMargin + 1.5f * kPitch, kMargin}, {kMargin + 7.5f * kPitch, kMargin + kPitch}}, 9);
    }
    return c.picture(LayerName(name, layer));
}

// Whether shared() defers the painting; see deferPainting.
std::atomic<bool> deferring{false};

}  // namespace

std::string BlockPictureName(int set, int colourClass, bool patterned) {
    return "block-" + std::to_string(set) + "-" + std::to_string(colourClass) + (patterned ? "-pattern" : "");
}

void Art::deferPainting() { deferring = true; }

const Art& Art::shared() {
    static const Art art(deferring);
    return art;
}

Art::Art(bool deferPainting) {
    std::optional<Recording::Scope> recording;
    if (deferPainting) recording.emplace(unpainted_);
    auto put = [this](std::unique_ptr<engine::Picture> p) { pictures_[p->name] = std::move(p); };
    for (int s = 0; s < kImageSets; ++s)
        for (int k = 0; k < kBlockClassCount; ++k) {
            put(BlockPicture(s, k, false));
            put(BlockPicture(s, k, true));
        }
    put(CellPicture(0));
    put(CellPicture(1));
    put(BombPicture());
    put(ClockIcon());
    put(PanelPicture());
    put(ButtonPicture());
    put(PillPicture());
    put(BarFillPicture());
    put(RoundPicture("circle", 128, Circle({64, 64}, 63), [](P) { return kWhite; }));
    put(RoundPicture("ring", 128, Outline(Circle({64, 64}, 58), 5), [](P) { return kWhite; }));
    put(RoundPicture("particle", 32, Box({16, 16}, {11, 11}, 3), [](P) { return kWhite; }, 3));
    put(RoundPicture("glow", 128, Circle({64, 64}, 64), [](P p) {
        float t = 1.0f - std::min(std::hypot(p.x - 64, p.y - 64) / 64.0f, 1.0f);
        return Alpha(kWhite, t * t);
    }));
    // The held shape's shadow: a block's square, soft all round; and the frame around a cell.
    put(RoundPicture("shadow", 64, Box({32, 32}, {24, 24}, 8), [](P) { return kWhite; }, 8));
    put(RoundPicture("cell-frame", 64, Outline(Box({32, 32}, {28, 28}, 9), 2.5f), [](P) { return kWhite; }));
    put(LineGlowPicture());
    for (const auto& [name, shape] : IconShapes()) {
        Canvas c(kIconSize, kIconSize);
        c.fill(shape, kWhite);
        put(c.picture(std::string("icon-") + name));
    }
    for (const auto& [name, glyph] : SwitchGlyphs()) {
        put(SwitchFace(name, glyph, true));
        put(SwitchFace(name, glyph, false));
    }
    put(NightFace(true));
    put(NightFace(false));
    for (Layer layer : {Layer::Cells, Layer::Blocks, Layer::MarkedBlocks}) {
        put(TipColourLine(layer));
        put(TipColourArea(layer));
        put(TipColourClear(layer));
        if (layer != Layer::Cells) {
            put(TutorialFigure("tutorial-mixed", "0101a1010", false, layer));
            put(TutorialFigure("tutorial-colour", "0000a0000", true, layer));
        }
    }
    put(TutorialFigure("tutorial", "0101a1010", false, Layer::Cells));
}

const engine::Picture* Art::find(std::string_view name) const {
    auto it = pictures_.find(name);
    return it == pictures_.end() ? nullptr : it->second.get();
}

const engine::Picture& Art::get(std::string_view name) const {
    if (const auto* p = find(name)) return *p;
    std::fprintf(stderr, "[error] no picture named '%.*s'\n", static_cast<int>(name.size()), name.data());
    std::abort();
}

}  // namespace layout

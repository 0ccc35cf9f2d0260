// ArtCanvas.cpp: signed-distance shapes and their anti-aliased compositing.
#include "layout/ArtCanvas.h"

#include <algorithm>
#include <cmath>

namespace layout::art {

namespace {

float Len(P p) { return std::sqrt(p.x * p.x + p.y * p.y); }
P Sub(P a, P b) { return {a.x - b.x, a.y - b.y}; }
float Dot(P a, P b) { return a.x * b.x + a.y * b.y; }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The recording in force on this thread, if any.
thread_local Recording* recording = nullptr;

}  // namespace

Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// At k = 1 the colour is unchanged, 1.25 goes a quarter of the way to white, and from 2 on it is
// white. The white carries c's own alpha, so opacity never shifts.
Rgba Shade(Rgba c, float k) {
    if (k <= 1.0f) return {c.r * k, c.g * k, c.b * k, c.a};
    return Mix(c, {1, 1, 1, c.a}, std::min(k - 1.0f, 1.0f));
}

Rgba Alpha(Rgba c, float a) { return {c.r, c.g, c.b, c.a * a}; }

Rgba Hex(unsigned rgb, float a) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, a};
}

Sdf Circle(P c, float r) {
    return [=](P p) { return Len(Sub(p, c)) - r; };
}

Sdf Box(P c, P half, float corner) {
    return [=](P p) {
        // For half = {10, 10}, corner = 2 and a point 13 to the right of the centre, qx = 5 and qy
        // = -8, so the result is 5 + 0 - 2 = 3 pixels outside.
        float qx = std::fabs(p.x - c.x) - half.x + corner, qy = std::fabs(p.y - c.y) - half.y + corner;
        float outside = Len({std::max(qx, 0.0f), std::max(qy, 0.0f)});
        return outside + std::min(std::max(qx, qy), 0.0f) - corner;
    };
}

Sdf Capsule(P a, P b, float r) {
    return [=](P p) {
        P pa = Sub(p, a), ba = Sub(b, a);
        // The nearest point on the segment, as a fraction from a to b. The floor on the divisor
        // keeps a == b from dividing by zero: h becomes 0 and the shape is a disc.
        float h = Clamp01(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-6f));
        return Len({pa.x - ba.x * h, pa.y - ba.y * h}) - r;
    };
}

// Distance to the nearest edge, signed by the even-odd rule.
Sdf Polygon(std::vector<P> v) {
    return [v = std::move(v)](P p) {
        // Squared until the return, so one root serves the whole outline. Reading v[0] means the
        // list must not be empty.
        float d = Dot(Sub(p, v[0]), Sub(p, v[0]));
        bool inside = false;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            P e = Sub(v[j], v[i]), w = Sub(p, v[i]);
            float h = Clamp01(Dot(w, e) / std::max(Dot(e, e), 1e-6f));
            P b{w.x - e.x * h, w.y - e.y * h};
            d = std::min(d, Dot(b, b));
            bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
            // An edge includes one of its ends in y and excludes the other, so a ray passing
            // through a shared corner is not counted twice.
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
        }
        return (inside ? -1.0f : 1.0f) * std::sqrt(d);
    };
}

Sdf Star(P c, float outer, float inner, int points, float turn) {
    std::vector<P> v;
    for (int i = 0; i < points * 2; ++i) {
        // The -90 puts the first outer point straight up, as y grows downwards. Five points give
        // ten corners, 36 degrees apart, alternating outer and inner.
        float a = (turn - 90.0f) * 3.14159265f / 180.0f + i * 3.14159265f / points;
        float r = i % 2 ? inner : outer;
        v.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return Polygon(std::move(v));
}

Sdf Union(std::initializer_list<Sdf> parts) {
    return [v = std::vector<Sdf>(parts)](P p) {
        // With no parts this stays far outside everything, so an empty union paints nothing.
        float d = 1e9f;
        for (const auto& s : v) d = std::min(d, s(p));
        return d;
    };
}

// The shapes are taken by value and moved into what they make: a picture's shape is a tree of these, and a
// copy at each level would copy everything below it.
Sdf Minus(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](P p) { return std::max(a(p), -b(p)); };
}

Sdf Intersect(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](P p) { return std::max(a(p), b(p)); };
}

Sdf Outline(Sdf a, float w) {
    return [a = std::move(a), w](P p) { return std::fabs(a(p)) - w; };
}

Sdf Grow(Sdf a, float by) {
    return [a = std::move(a), by](P p) { return a(p) - by; };
}

Sdf Offset(Sdf a, P by) {
    return [a = std::move(a), by](P p) { return a({p.x - by.x, p.y - by.y}); };
}

Sdf Rotate(Sdf a, P c, float degrees) {
    // The sampled point is turned backwards, which turns the shape forwards: clockwise on screen
    // for positive degrees.
    float r = -degrees * 3.14159265f / 180.0f, cs = std::cos(r), sn = std::sin(r);
    return [a = std::move(a), c, cs, sn](P p) {
        P d = Sub(p, c);
        return a({c.x + d.x * cs - d.y * sn, c.y + d.x * sn + d.y * cs});
    };
}

Sdf Scale(Sdf a, P c, float k) {
    // Multiplying by k turns the result back into canvas pixels. Without it, edges at k = 2 would
    // blend over twice the width, and shrunken shapes would overstate their distance and lose
    // tiles in fillNow(). k must be above zero.
    return [a = std::move(a), c, k](P p) { return a({c.x + (p.x - c.x) / k, c.y + (p.y - c.y) / k}) * k; };
}

Canvas::Canvas(int width, int height) : w_(width), h_(height), recording_(recording != nullptr) {
    if (!recording_) px_.assign(static_cast<std::size_t>(width) * height, {0, 0, 0, 0});
}

// Ignores any Recording in force, so a replay inside a Scope reaches pixels instead of being
// recorded again.
Canvas::Canvas(int width, int height, PaintNow)
    : w_(width), h_(height), px_(static_cast<std::size_t>(width) * height, {0, 0, 0, 0}) {}

Canvas Canvas::painted() const {
    Canvas out(w_, h_, PaintNow{});
    for (const auto& op : ops_) (*op)(out);
    return out;
}

void Canvas::fill(Sdf shape, std::function<Rgba(P)> paint, float soft) {
    // A recorded fill runs later, perhaps more than once, so whatever `paint` refers to must still
    // exist by then.
    if (recording_)
        ops_.push_back(std::make_shared<const Op>(
                [shape = std::move(shape), paint = std::move(paint), soft](Canvas& c) { c.fillNow(shape, paint, soft); }));
    else
        fillNow(shape, paint, soft);
}

// Every shape here is a distance bound (never more than the true distance to its edge), so a tile whose
// centre lies farther outside than its half-diagonal cannot be touched and is skipped whole: most shapes
// cover a small part of their canvas, and this keeps start-up short.
void Canvas::fillNow(const Sdf& shape, const std::function<Rgba(P)>& paint, float soft) {
    constexpr int kTile = 8;
    // Half of `soft` is added because the blend reaches that far beyond the edge.
    const float reach = kTile * 0.7072f + 0.5f * soft;
    for (int ty = 0; ty < h_; ty += kTile)
        for (int tx = 0; tx < w_; tx += kTile) {
            if (shape({tx + kTile * 0.5f, ty + kTile * 0.5f}) > reach) continue;
            for (int y = ty; y < std::min(ty + kTile, h_); ++y)
                for (int x = tx; x < std::min(tx + kTile, w_); ++x) {
                    P p{x + 0.5f, y + 0.5f};
                    // Half covered exactly on the edge. With soft = 4, coverage falls from 1 at
                    // two pixels inside to 0 at two outside; soft must not be zero.
                    float coverage = Clamp01(0.5f - shape(p) / soft);
                    if (coverage <= 0.0f) continue;
                    Rgba c = paint(p);
                    float a = Clamp01(c.a) * coverage;
                    Rgba& d = px_[static_cast<std::size_t>(y) * w_ + x];
                    // The straight colour is premultiplied here: opaque white at half coverage
                    // over an empty pixel stores 0.5 in all four components.
                    d = {c.r * a + d.r * (1 - a), c.g * a + d.g * (1 - a), c.b * a + d.b * (1 - a), a + d.a * (1 - a)};
                }
        }
}

void Canvas::fill(Sdf shape, Rgba colour, float soft) {
    fill(std::move(shape), [colour](P) { return colour; }, soft);
}

void Canvas::draw(const Canvas& other, int x, int y, float opacity) {
    // `other` is captured by value, so painting on it afterwards does not change what was drawn
    // here.
    if (recording_)
        ops_.push_back(std::make_shared<const Op>([other, x, y, opacity](Canvas& c) { c.draw(other, x, y, opacity); }));
    else if (other.recording_)
        drawNow(other.painted(), x, y, opacity);
    else
        drawNow(other, x, y, opacity);
}

void Canvas::drawNow(const Canvas& other, int x0, int y0, float opacity) {
    // A negative offset starts inside the source: y0 = -3 begins at its row 3, and the parts
    // beyond this canvas are dropped.
    for (int y = std::max(0, -y0); y < other.h_ && y + y0 < h_; ++y)
        for (int x = std::max(0, -x0); x < other.w_ && x + x0 < w_; ++x) {
            const Rgba& o = other.px_[static_cast<std::size_t>(y) * other.w_ + x];
            // Premultiplied, so opacity scales the colour as well as the alpha.
            const Rgba s{o.r * opacity, o.g * opacity, o.b * opacity, o.a * opacity};
            Rgba& d = px_[static_cast<std::size_t>(y + y0) * w_ + x + x0];
            d = {s.r + d.r * (1 - s.a), s.g + d.g * (1 - s.a), s.b + d.b * (1 - s.a), s.a + d.a * (1 - s.a)};
        }
}

std::unique_ptr<engine::Picture> Canvas::picture(const std::string& name) const {
    auto pic = std::make_unique<engine::Picture>();
    pic->name = name;
    pic->width = w_;
    pic->height = h_;
    // A queued entry keeps a copy of the canvas but only a bare pointer to the picture, so the
    // caller must keep the picture alive until it is painted. A recording canvas whose Scope has
    // ended has no queue to join and is painted at once.
    if (!recording_)
        toPixels(*pic);
    else if (recording)
        recording->waiting_.push_back({pic.get(), *this});
    else
        painted().toPixels(*pic);
    return pic;
}

void Canvas::toPixels(engine::Picture& pic) const {
    pic.pixels.resize(px_.size());
    for (std::size_t i = 0; i < px_.size(); ++i) {
        const Rgba& c = px_[i];
        // Undoes the premultiplication, with the guard for empty pixels. Half-covered white (0.5
        // throughout) becomes 0x80FFFFFF.
        auto ch = [&](float v) { return static_cast<std::uint32_t>(Clamp01(c.a > 0 ? v / c.a : 0) * 255.0f + 0.5f); };
        std::uint32_t a = static_cast<std::uint32_t>(Clamp01(c.a) * 255.0f + 0.5f);
        pic.pixels[i] = a << 24 | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
    }
}

// Remembering the previous Recording lets scopes nest; they must end in reverse order on the same
// thread.
Recording::Scope::Scope(Recording& r) : outer_(recording) { recording = &r; }

Recording::Scope::~Scope() { recording = outer_; }

void Recording::paint(std::vector<Waiting>::iterator it) {
    // Taken out before the erase, which invalidates the iterator; the local copy then keeps the
    // canvas alive while it is painted.
    Waiting waiting = std::move(*it);
    waiting_.erase(it);
    waiting.canvas.painted().toPixels(*waiting.picture);
}

void Recording::paint(const engine::Picture& picture) {
    // Matched by address, not by name; a picture already painted is no longer listed, so asking
    // again does nothing.
    auto it = std::find_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.picture == &picture; });
    if (it != waiting_.end()) paint(it);
}

bool Recording::paintNext() {
    if (waiting_.empty()) return false;
    // picture() appends, so the front entry is the oldest.
    paint(waiting_.begin());
    return true;
}

}  // namespace layout::art

// ArtCanvas.h: the small painting kit the game's pictures are drawn with: shapes as signed distances (in
// pixels, negative inside) and a canvas that composites them with anti-aliased coverage. Painting may be
// put off (see Recording): the pictures are then handed out at once and painted later, in place.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/Picture.h"

namespace layout::art {

struct P {
    float x = 0, y = 0;
};

// Straight (not premultiplied) colour, components in [0, 1].
struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
};

Rgba Mix(Rgba a, Rgba b, float t);
Rgba Shade(Rgba c, float k);         // k < 1 darker, k > 1 towards white
Rgba Alpha(Rgba c, float a);
Rgba Hex(unsigned rgb, float a = 1);  // 0xRRGGBB

using Sdf = std::function<float(P)>;

Sdf Circle(P centre, float radius);
Sdf Box(P centre, P half, float corner = 0);  // rounded by `corner`
Sdf Capsule(P a, P b, float radius);
Sdf Polygon(std::vector<P> points);           // any simple polygon
Sdf Star(P centre, float outer, float inner, int points, float turnDegrees = 0);
Sdf Union(std::initializer_list<Sdf> parts);
Sdf Minus(Sdf a, Sdf b);
Sdf Intersect(Sdf a, Sdf b);
Sdf Outline(Sdf a, float halfWidth);          // a band of 2 * halfWidth along the edge
Sdf Grow(Sdf a, float by);                    // rounds and fattens (negative: thins)
Sdf Offset(Sdf a, P by);
Sdf Rotate(Sdf a, P centre, float degrees);
Sdf Scale(Sdf a, P centre, float k);         // about `centre`; a shape drawn at 1 shown at k

class Recording;

class Canvas {
public:
    // Made while a Recording is in force on this thread, the canvas records what is painted on it.
    Canvas(int width, int height);
    int width() const { return w_; }
    int height() const { return h_; }

    // Composites `paint` over the shape; edges blend over `soft` pixels (1: crisp anti-aliasing).
    void fill(Sdf shape, std::function<Rgba(P)> paint, float soft = 1.0f);
    void fill(Sdf shape, Rgba colour, float soft = 1.0f);
    // Composites another canvas over this one with its top-left corner at (x, y), at that opacity.
    void draw(const Canvas& other, int x, int y, float opacity = 1.0f);
    // The picture of what is painted. A recording canvas gives it unpainted (no pixels yet), to be
    // painted by the Recording in force.
    std::unique_ptr<engine::Picture> picture(const std::string& name) const;

private:
    friend class Recording;
    using Op = std::function<void(Canvas&)>;
    struct PaintNow {};
    Canvas(int width, int height, PaintNow);
    void fillNow(const Sdf& shape, const std::function<Rgba(P)>& paint, float soft);
    void drawNow(const Canvas& other, int x, int y, float opacity);
    // What a recording canvas holds, painted; a painting canvas itself.
    Canvas painted() const;
    void toPixels(engine::Picture& picture) const;

    int w_, h_;
    bool recording_ = false;
    std::vector<Rgba> px_;  // premultiplied; empty while recording
    // While recording: what is painted, in order. Shared, as a canvas is copied whole into the picture it
    // hands out and into every canvas it is drawn on.
    std::vector<std::shared_ptr<const Op>> ops_;
};

// Painting put off: while a Recording::Scope is alive on a thread, the canvases made there record, and
// each picture they hand out waits here, unpainted, until paint() or paintNext() paints it in place (its
// address never changes). Used on one thread only.
class Recording {
public:
    class Scope {
    public:
        explicit Scope(Recording& recording);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Recording* outer_;
    };

    // Paints that picture now if it waits here.
    void paint(const engine::Picture& picture);
    // Paints the picture that has waited longest; false when none waits.
    bool paintNext();
    bool empty() const { return waiting_.empty(); }

private:
    friend class Canvas;
    struct Waiting {
        engine::Picture* picture;
        Canvas canvas;
    };
    void paint(std::vector<Waiting>::iterator it);
    std::vector<Waiting> waiting_;
};

}  // namespace layout::art

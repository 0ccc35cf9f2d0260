// SceneRenderer.cpp: the node tree listed as drawing calls (SDL_Renderer's, with SDL_ttf's lines), then drawn.
#include "sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/ParticleEmitter.h"
#include "engine/Picture.h"
#include "engine/Text.h"

namespace sdl {

namespace {

constexpr float kPressedShade = 0.78f;

Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, int textHinting, std::optional<RetainedFrame::Kept> keep)
    : renderer_(renderer), text_(renderer, [this](engine::LogLevel l, const std::string& m) { log(l, m); }, textHinting) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (keep && RetainedFrame::Possible(renderer_)) retained_ = std::make_unique<RetainedFrame>(renderer_, *keep);
}

SceneRenderer::~SceneRenderer() {
    for (auto& [picture, texture] : textures_) SDL_DestroyTexture(texture);
}

void SceneRenderer::log(engine::LogLevel level, const std::string& message) const {
    if (world_) world_->log(level, message);
}

void SceneRenderer::layoutCanvas() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    scale_ = std::min(w / kCanvasWidth, h / kCanvasHeight);
    if (scale_ <= 0.0f) scale_ = 1.0f;
    originX_ = (w - kCanvasWidth * scale_) * 0.5f;
    originY_ = (h - kCanvasHeight * scale_) * 0.5f;
    canvasClip_ = {static_cast<int>(std::floor(originX_)), static_cast<int>(std::floor(originY_)),
                   static_cast<int>(std::ceil(kCanvasWidth * scale_)), static_cast<int>(std::ceil(kCanvasHeight * scale_))};
}

engine::Vec2 SceneRenderer::toCanvas(float px, float py) {
    layoutCanvas();
    return {(px - originX_) / scale_ - kCanvasWidth * 0.5f, kCanvasHeight * 0.5f - (py - originY_) / scale_};
}

SDL_FRect SceneRenderer::toPixels(const engine::Rect& rect) const {
    float w = std::fabs(rect.size.x) * scale_, h = std::fabs(rect.size.y) * scale_;
    float cx = originX_ + (rect.centre.x + kCanvasWidth * 0.5f) * scale_;
    float cy = originY_ + (kCanvasHeight * 0.5f - rect.centre.y) * scale_;
    return {cx - w * 0.5f, cy - h * 0.5f, w, h};
}

void SceneRenderer::draw(engine::World& world) {
    world_ = &world;
    text_.beginFrame();
    layoutCanvas();
    world.eventSystem().pixelsPerUnit = scale_;
    commands_.clear();
    setClip(nullptr);
    drawNode(world.root(), 1.0f);
    if (retained_ && !retained_->draw(commands_, kLetterbox)) {
        log(engine::LogLevel::Warning, std::string("cannot keep the last frame, drawing each whole: ") + SDL_GetError());
        retained_.reset();
    }
    if (!retained_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
        SDL_RenderClear(renderer_);
        for (const DrawCommand& c : commands_) c.paint(renderer_, c.clip);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneRenderer::forget() {
    if (retained_) retained_->forget();
}

void SceneRenderer::emit(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dest, SDL_Color color,
                         double angle) {
    commands_.push_back({texture, source ? *source : SDL_Rect{}, dest, angle, color, clip_});
}

// Pre-order: a node's own parts first, then its children in order, so later siblings land on top.
void SceneRenderer::drawNode(const engine::Node& node, float alpha) {
    if (!node.activeSelf()) return;
    if (auto* group = node.get<engine::CanvasGroup>()) alpha *= group->alpha;
    if (alpha <= 0.0f) return;
    for (const auto& part : node.components()) {
        if (auto* image = dynamic_cast<const engine::Image*>(part.get())) {
            if (image->enabled) drawImage(*image, node, alpha);
        } else if (auto* text = dynamic_cast<const engine::Text*>(part.get())) {
            if (text->enabled && !text->text.empty()) drawText(*text, node, alpha);
        } else if (auto* emitter = dynamic_cast<const engine::ParticleEmitter*>(part.get())) {
            if (emitter->rendererEnabled) drawParticles(*emitter, alpha);
        }
    }
    for (const auto& child : node.children()) drawNode(*child, alpha);
}

void SceneRenderer::setClip(const SDL_FRect* crop) {
    clip_ = canvasClip_;
    if (crop) {
        SDL_Rect c{static_cast<int>(std::lround(crop->x)), static_cast<int>(std::lround(crop->y)),
                   static_cast<int>(std::lround(crop->w)), static_cast<int>(std::lround(crop->h))};
        if (!SDL_IntersectRect(&canvasClip_, &c, &clip_)) clip_ = {0, 0, 0, 0};
    }
}

void SceneRenderer::drawImage(const engine::Image& image, const engine::Node& node, float alpha) {
    float a = image.color.a * alpha;
    if (a <= 0.0f) return;
    SDL_FRect dest = toPixels(node.worldRect());
    if (dest.w <= 0.0f || dest.h <= 0.0f) return;
    float shade = 1.0f;
    if (auto* button = node.get<engine::Button>(); button && button->pressed && button->interactable) shade = kPressedShade;
    Uint8 r = Channel(image.color.r * shade), g = Channel(image.color.g * shade), b = Channel(image.color.b * shade);

    // A filled image shows the part of its rectangle from the left or the bottom edge. A nine-sliced
    // picture is not cut there but drawn shorter, so that a rounded bar keeps both its rounded ends at any
    // amount instead of showing a sliver of its left end with a hard edge.
    bool cropped = false;
    if (image.fill != engine::Image::Fill::None && image.fillAmount < 1.0f) {
        float f = std::clamp(image.fillAmount, 0.0f, 1.0f);
        if (f <= 0.0f) return;
        bool horizontal = image.fill == engine::Image::Fill::Horizontal;
        if (image.picture && image.picture->sliced()) {
            dest = shortened(*image.picture, dest, f, horizontal);
        } else {
            SDL_FRect crop = dest;
            if (horizontal) {
                crop.w = dest.w * f;
            } else {
                crop.h = dest.h * f;
                crop.y = dest.y + dest.h - crop.h;
            }
            setClip(&crop);
            cropped = true;
        }
    }
    if (!image.picture) emit(nullptr, nullptr, dest, {r, g, b, Channel(a)});
    else if (SDL_Texture* tex = texture(*image.picture)) drawPicture(tex, *image.picture, dest, {r, g, b, Channel(a)});
    if (cropped) setClip(nullptr);
}

// The ends of a nine-sliced picture at the canvas scale, shrunk as one (so rounded corners stay round)
// when the rectangle is too small to hold two of them.
float SceneRenderer::sliceScale(const engine::Picture& p, float w, float h) const {
    float k = scale_;
    if (p.sliceLeft + p.sliceRight > 0) k = std::min(k, w / (p.sliceLeft + p.sliceRight));
    if (p.sliceTop + p.sliceBottom > 0) k = std::min(k, h / (p.sliceTop + p.sliceBottom));
    return k;
}

// The filled part of a nine-sliced picture: `amount` of its length from the left or the bottom edge. Shorter
// than its two ends at full thickness, it also thins about its middle line, so that a small amount shows
// as a small copy of the ends (a dot of a rounded bar) rather than a squeezed sliver.
SDL_FRect SceneRenderer::shortened(const engine::Picture& p, SDL_FRect dest, float amount, bool horizontal) const {
    float ends = (horizontal ? p.sliceLeft + p.sliceRight : p.sliceTop + p.sliceBottom) * sliceScale(p, dest.w, dest.h);
    float& along = horizontal ? dest.w : dest.h;
    float& across = horizontal ? dest.h : dest.w;
    float& acrossAt = horizontal ? dest.y : dest.x;
    float length = along * amount;
    if (!horizontal) dest.y += dest.h - length;  // a vertical fill grows from the bottom
    along = length;
    if (ends > 0.0f && length < ends) {
        float thickness = across * length / ends;
        acrossAt += (across - thickness) * 0.5f;
        across = thickness;
    }
    return dest;
}

// Nine-sliced pictures keep their corners at the canvas scale (never the node's).
void SceneRenderer::drawPicture(SDL_Texture* tex, const engine::Picture& p, const SDL_FRect& dest, SDL_Color tint) {
    if (!p.sliced()) {
        emit(tex, nullptr, dest, tint);
        return;
    }
    float k = sliceScale(p, dest.w, dest.h);
    float l = p.sliceLeft * k, r = p.sliceRight * k, t = p.sliceTop * k, b = p.sliceBottom * k;
    const int sx[4] = {0, p.sliceLeft, p.width - p.sliceRight, p.width};
    const int sy[4] = {0, p.sliceTop, p.height - p.sliceBottom, p.height};
    // Piece edges snap to whole pixels so that neighbouring pieces meet without overlapping: a shared,
    // half-covered pixel would be blended twice and show as a light seam on a fading panel.
    const float dx[4] = {std::round(dest.x), std::round(dest.x + l), std::round(dest.x + dest.w - r),
                         std::round(dest.x + dest.w)};
    const float dy[4] = {std::round(dest.y), std::round(dest.y + t), std::round(dest.y + dest.h - b),
                         std::round(dest.y + dest.h)};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            SDL_FRect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (src.w <= 0 || src.h <= 0 || d.w <= 0.0f || d.h <= 0.0f) continue;
            emit(tex, &src, d, tint);
        }
}

namespace {

// Calls fn with each '\n'-separated line of text, in order.
template <class Fn>
void ForEachLine(std::string_view text, Fn fn) {
    for (std::size_t start = 0;;) {
        std::size_t end = text.find('\n', start);
        fn(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

}  // namespace

// Each line of the text with where it lands in output pixels; false when a line cannot be set (no font).
// Glyphs are rasterised at the canvas scale and stretched by the node's scale, so that a scale tween
// reuses one texture instead of opening a font size per frame.
template <class Fn>
bool SceneRenderer::forEachPlacedLine(const engine::Text& text, const engine::Node& node, Fn fn) {
    int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * scale_)));
    engine::Vec2 nodeScale = node.worldScale();
    float sx = std::fabs(nodeScale.x), sy = std::fabs(nodeScale.y);
    SDL_FRect rect = toPixels(node.worldRect());

    float height = 0.0f;
    bool missing = false;
    ForEachLine(text.text, [&](std::string_view s) {
        if (const TextCache::Line* l = text_.line(s, pixelSize, text.bold)) height += l->height * sy;
        else missing = true;
    });
    if (missing) return false;
    float y = rect.y + (rect.h - height) * 0.5f;
    ForEachLine(text.text, [&](std::string_view s) {
        const TextCache::Line* l = text_.line(s, pixelSize, text.bold);
        float w = l->width * sx, h = l->height * sy;
        float x = text.align == engine::Text::Align::Left    ? rect.x
                  : text.align == engine::Text::Align::Right ? rect.x + rect.w - w
                                                             : rect.x + (rect.w - w) * 0.5f;
        fn(*l, SDL_FRect{x, y, w, h});
        y += h;
    });
    return true;
}

void SceneRenderer::drawText(const engine::Text& text, const engine::Node& node, float alpha) {
    float a = text.color.a * alpha;
    if (a <= 0.0f) return;
    // The outline is the same white line drawn in the outline's colour at eight offsets underneath. It
    // fades faster than the words (with the square of their opacity): the offsets also lie under the
    // letters, and a half-faded letter over a half-faded ring would turn grey.
    const float ring = text.outline * scale_;
    const float outlineAlpha = text.outlineColor.a * a * a;
    forEachPlacedLine(text, node, [&](const TextCache::Line& l, const SDL_FRect& d) {
        if (!l.texture) return;
        if (ring > 0.0f && outlineAlpha > 0.0f) {
            const engine::Color& o = text.outlineColor;
            const SDL_Color ringColor{Channel(o.r), Channel(o.g), Channel(o.b), Channel(outlineAlpha)};
            constexpr float kDiagonal = 0.7071f;
            const float offsets[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {kDiagonal, kDiagonal},
                                         {-kDiagonal, kDiagonal}, {kDiagonal, -kDiagonal}, {-kDiagonal, -kDiagonal}};
            for (const auto& [dx, dy] : offsets) {
                SDL_FRect at = d;
                at.x += dx * ring;
                at.y += dy * ring;
                emit(l.texture, nullptr, at, ringColor);
            }
        }
        emit(l.texture, nullptr, d, {Channel(text.color.r), Channel(text.color.g), Channel(text.color.b), Channel(a)});
    });
}

std::optional<engine::Rect> SceneRenderer::textExtent(const engine::Text& text, const engine::Node& node) {
    layoutCanvas();
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    bool set = forEachPlacedLine(text, node, [&](const TextCache::Line& l, const SDL_FRect& d) {
        if (!l.texture) return;
        left = std::min(left, d.x), top = std::min(top, d.y);
        right = std::max(right, d.x + d.w), bottom = std::max(bottom, d.y + d.h);
    });
    if (!set || left > right) return std::nullopt;
    const engine::Vec2 centre{((left + right) * 0.5f - originX_) / scale_ - kCanvasWidth * 0.5f,
                              kCanvasHeight * 0.5f - ((top + bottom) * 0.5f - originY_) / scale_};
    return engine::Rect{centre, {(right - left) / scale_, (bottom - top) / scale_}};
}

void SceneRenderer::drawParticles(const engine::ParticleEmitter& emitter, float alpha) {
    SDL_Texture* tex = emitter.picture ? texture(*emitter.picture) : nullptr;
    const engine::Color& c = emitter.color;
    for (const auto& p : emitter.particles()) {
        float t = p.life > 0.0f ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1.0f;
        float a = c.a * alpha * (1.0f - t);
        if (a <= 0.0f) continue;
        float side = p.size * (1.0f - 0.4f * t);
        SDL_FRect d = toPixels({p.position, {side, side}});
        emit(tex, nullptr, d, {Channel(c.r), Channel(c.g), Channel(c.b), Channel(a)}, tex ? p.spin * p.age : 0.0);
    }
}

SDL_Texture* SceneRenderer::texture(const engine::Picture& picture) {
    // Not painted yet (painted between frames where there are no threads): nothing to draw this frame,
    // and nothing to remember.
    if (picture.pixels.empty()) return nullptr;
    auto it = textures_.find(&picture);
    if (it != textures_.end()) return it->second;
    SDL_Texture* tex = nullptr;
    if (picture.width > 0 && picture.height > 0 &&
        picture.pixels.size() == static_cast<std::size_t>(picture.width) * picture.height) {
        tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, picture.width,
                                picture.height);
        if (tex) {
            SDL_UpdateTexture(tex, nullptr, picture.pixels.data(), picture.width * 4);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        }
    }
    if (!tex) log(engine::LogLevel::Error, "cannot make a texture of the picture '" + picture.name + "': " + SDL_GetError());
    textures_[&picture] = tex;  // a failure is remembered too, so it is logged once
    return tex;
}

}  // namespace sdl

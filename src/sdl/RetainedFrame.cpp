// RetainedFrame.cpp: comparing a frame's calls with the last one's, and drawing again only where they differ.
//
// A pixel's colour depends only on the calls that reach it, in their order. Every call outside the longest
// sequence the two frames share (same calls, same order) is counted changed, in its old place and its new:
// a pixel that none of those reaches is reached by the same shared calls in the same order, so it is kept.
// Each changed area is then drawn again from the bottom of the scene, clipped to it.
#include "sdl/RetainedFrame.h"

#include <algorithm>
#include <cstdint>

namespace sdl {

namespace {

// Beyond this many pairs the middle parts are not compared call by call: all of them count as changed.
constexpr std::size_t kMostCompared = 1 << 20;
// More areas than this are merged further, the pair that wastes the least first: each area is one more pass
// over the scene's calls.
constexpr std::size_t kMostAreas = 16;

long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u{};
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// Areas that overlap or nearly do become one when that draws no more than drawing both (where they overlap,
// both would draw the same pixels again).
std::vector<SDL_Rect> Merged(std::vector<SDL_Rect> areas) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < areas.size() && !merged; ++j)
                if (Area(Union(areas[i], areas[j])) <= Area(areas[i]) + Area(areas[j])) {
                    areas[i] = Union(areas[i], areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
    }
    while (areas.size() > kMostAreas) {
        std::size_t bi = 0, bj = 1;
        long long least = -1;
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                long long waste = Area(Union(areas[i], areas[j])) - Area(areas[i]) - Area(areas[j]);
                if (least < 0 || waste < least) least = waste, bi = i, bj = j;
            }
        areas[bi] = Union(areas[bi], areas[bj]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bj));
    }
    return areas;
}

}  // namespace

std::vector<SDL_Rect> ChangedAreas(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& after) {
    // Most frames share a long beginning and end: only the middle is compared call by call.
    std::size_t first = 0;
    while (first < before.size() && first < after.size() && before[first] == after[first]) ++first;
    std::size_t last = 0;
    while (last < before.size() - first && last < after.size() - first &&
           before[before.size() - 1 - last] == after[after.size() - 1 - last])
        ++last;
    const std::size_t n = before.size() - first - last, m = after.size() - first - last;
    std::vector<bool> keptBefore(n, false), keptAfter(m, false);
    if (n > 0 && m > 0 && n * m <= kMostCompared) {
        // The longest common sequence of the middles, by the usual table from the end.
        std::vector<std::uint32_t> table((n + 1) * (m + 1), 0);
        auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& { return table[i * (m + 1) + j]; };
        for (std::size_t i = n; i-- > 0;)
            for (std::size_t j = m; j-- > 0;)
                at(i, j) = before[first + i] == after[first + j] ? at(i + 1, j + 1) + 1
                                                                   : std::max(at(i + 1, j), at(i, j + 1));
        for (std::size_t i = 0, j = 0; i < n && j < m;) {
            if (before[first + i] == after[first + j]) {
                keptBefore[i++] = true;
                keptAfter[j++] = true;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    std::vector<SDL_Rect> areas;
    auto add = [&](const DrawCommand& c) {
        SDL_Rect r = c.bounds();
        if (r.w > 0 && r.h > 0) areas.push_back(r);
    };
    for (std::size_t i = 0; i < n; ++i)
        if (!keptBefore[i]) add(before[first + i]);
    for (std::size_t j = 0; j < m; ++j)
        if (!keptAfter[j]) add(after[first + j]);
    return Merged(std::move(areas));
}

RetainedFrame::RetainedFrame(SDL_Renderer* renderer, Kept kept) : renderer_(renderer), kept_(kept) {}

RetainedFrame::~RetainedFrame() {
    if (frame_) SDL_DestroyTexture(frame_);
}

bool RetainedFrame::Possible(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    return (info.flags & SDL_RENDERER_TARGETTEXTURE) && !(info.flags & SDL_RENDERER_SOFTWARE);
}

// A new size: the output (or a new texture) holds nothing yet.
bool RetainedFrame::fit(int w, int h) {
    if (w == width_ && h == height_ && (frame_ || kept_ == Kept::OnOutput)) return true;
    width_ = w, height_ = h;
    whole_ = true;
    if (kept_ == Kept::OnOutput) return true;
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!frame_) return false;
    // Copied pixel for pixel, replacing what was there.
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
    return true;
}

bool RetainedFrame::draw(const std::vector<DrawCommand>& commands, SDL_Color background) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (failed_ || w <= 0 || h <= 0) return false;
    if (!fit(w, h)) {
        failed_ = true;
        return false;
    }
    std::vector<SDL_Rect> areas = whole_ ? std::vector<SDL_Rect>{{0, 0, w, h}} : ChangedAreas(last_, commands);
    SDL_Texture* output = SDL_GetRenderTarget(renderer_);
    if (frame_) SDL_SetRenderTarget(renderer_, frame_);
    for (const SDL_Rect& area : areas) repaint(commands, area, background);
    if (frame_) {
        SDL_SetRenderTarget(renderer_, output);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    last_ = commands;
    whole_ = false;
    return true;
}

// The area drawn again from the bottom: its background, then every call that reaches it and is not hidden
// under a later opaque rectangle, clipped to it.
void RetainedFrame::repaint(const std::vector<DrawCommand>& commands, const SDL_Rect& area, SDL_Color background) {
    std::vector<std::size_t> opaque;  // the opaque rectangles, in order: what they cover under them is hidden
    std::size_t from = 0;
    bool based = false;  // one of them covers the whole area: drawing starts there
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (!commands[i].opaque()) continue;
        opaque.push_back(i);
        if (commands[i].covers(area)) from = i, based = true;
    }
    if (!based) {
        SDL_RenderSetClipRect(renderer_, &area);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
        SDL_RenderFillRect(renderer_, &area);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    for (std::size_t i = from; i < commands.size(); ++i) {
        SDL_Rect reach = commands[i].bounds(), part{};
        if (!SDL_IntersectRect(&reach, &area, &part)) continue;
        bool hidden = std::any_of(std::upper_bound(opaque.begin(), opaque.end(), i), opaque.end(),
                                  [&](std::size_t later) { return commands[later].covers(part); });
        if (!hidden) commands[i].paint(renderer_, part);
    }
}

}  // namespace sdl

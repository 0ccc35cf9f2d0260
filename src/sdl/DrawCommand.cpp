// DrawCommand.cpp: a drawing call's reach on the output, and the call itself.
#include "sdl/DrawCommand.h"

#include <cmath>

namespace sdl {

namespace {

bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

// Textures are compared by pointer and the floats exactly, so even a sub-pixel move makes two
// commands differ.
bool DrawCommand::operator==(const DrawCommand& o) const {
    return texture == o.texture && Same(source, o.source) && dest.x == o.dest.x && dest.y == o.dest.y &&
           dest.w == o.dest.w && dest.h == o.dest.h && angle == o.angle && color.r == o.color.r &&
           color.g == o.color.g && color.b == o.color.b && color.a == o.color.a && Same(clip, o.clip);
}

SDL_Rect DrawCommand::bounds() const {
    float left = dest.x, top = dest.y, right = dest.x + dest.w, bottom = dest.y + dest.h;
    if (angle != 0.0) {
        // Turned about its centre, the rectangle stays inside the circle through its corners.
        float cx = dest.x + dest.w * 0.5f, cy = dest.y + dest.h * 0.5f;
        // Half the diagonal: a 30 by 40 rectangle reaches 25 from its centre at whatever angle.
        float radius = 0.5f * std::hypot(dest.w, dest.h);
        left = cx - radius, right = cx + radius, top = cy - radius, bottom = cy + radius;
    }
    // Rounds outward with a pixel to spare, so the reach may be too large but not too small: x
    // from 10.4 to 15.6 gives 9 to 17.
    SDL_Rect reach{static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1, 0, 0};
    reach.w = static_cast<int>(std::ceil(right)) + 1 - reach.x;
    reach.h = static_cast<int>(std::ceil(bottom)) + 1 - reach.y;
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&reach, &clip, &inside)) return {};
    return inside;
}

bool DrawCommand::covers(const SDL_Rect& area) const {
    if (!opaque()) return false;
    int left = static_cast<int>(std::ceil(dest.x)) + 1, top = static_cast<int>(std::ceil(dest.y)) + 1;
    // Rounds inward, the opposite of bounds(): 10.4 to 15.6 keeps only 12 to 14. A tiny rectangle
    // gets a negative size, which SDL takes as empty.
    SDL_Rect solid{left, top, static_cast<int>(std::floor(dest.x + dest.w)) - 1 - left,
                   static_cast<int>(std::floor(dest.y + dest.h)) - 1 - top};
    SDL_Rect filled{};
    if (!SDL_IntersectRect(&solid, &clip, &filled)) return false;
    SDL_Rect joined{};
    // The union equals `filled` only when `area` adds nothing to it, that is, lies wholly inside.
    SDL_UnionRect(&filled, &area, &joined);
    return Same(joined, filled);
}

void DrawCommand::paint(SDL_Renderer* renderer, const SDL_Rect& within) const {
    // `clip` is not applied here, so `within` must already lie inside it, as bounds() does.
    SDL_RenderSetClipRect(renderer, &within);
    if (!texture) {
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer, &dest);
        return;
    }
    // The tint stays on the texture between calls, so it is set before each copy.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    const SDL_Rect* part = source.w > 0 && source.h > 0 ? &source : nullptr;
    if (angle != 0.0) SDL_RenderCopyExF(renderer, texture, part, &dest, angle, nullptr, SDL_FLIP_NONE);
    else SDL_RenderCopyF(renderer, texture, part, &dest);
}

}  // namespace sdl

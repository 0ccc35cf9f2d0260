// DrawCommand.h: one drawing call of a frame, kept as data: a texture (or a plain colour) over a rectangle of
// output pixels, with its tint, rotation and clip. The scene renderer lists a frame's calls before making them,
// so that a frame can be compared with the last one and only what changed be drawn again (RetainedFrame).
#pragma once

#include <SDL.h>

namespace sdl {

struct DrawCommand {
    SDL_Texture* texture = nullptr;  // none: a plain rectangle of `color`
    SDL_Rect source{};               // the part of the texture; empty: all of it
    SDL_FRect dest{};
    double angle = 0.0;              // degrees clockwise about the rectangle's centre
    SDL_Color color{};               // the texture's colour and alpha modulation, or the rectangle's colour
    SDL_Rect clip{};

    bool operator==(const DrawCommand& other) const;

    // The output pixels the call may change: its rectangle (turned, when it is), with a pixel to spare for the
    // rasteriser's rounding, inside the clip.
    SDL_Rect bounds() const;
    // An opaque plain rectangle: what it covers does not show through.
    bool opaque() const { return !texture && color.a == 255 && angle == 0.0; }
    // Whether the call is opaque and surely fills every pixel of `area`: the pixels whose centres its rectangle
    // holds, less one at each edge for the rasteriser's rounding, inside the clip.
    bool covers(const SDL_Rect& area) const;
    // Makes the call, clipped to `clip` (its own clip or a part of it).
    void paint(SDL_Renderer* renderer, const SDL_Rect& clip) const;
};

}  // namespace sdl

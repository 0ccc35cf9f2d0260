// SoftwareTarget.h: a software renderer drawing into a surface in memory, for looking at what was drawn.
#pragma once

#include <SDL.h>

#include <memory>

namespace testing_support {

struct SoftwareTarget {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer;

    SoftwareTarget(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface),
          renderer(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer) {}

    SDL_Color at(int x, int y) const {
        Uint32 px = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
        return {static_cast<Uint8>(px >> 16), static_cast<Uint8>(px >> 8), static_cast<Uint8>(px), static_cast<Uint8>(px >> 24)};
    }
};

}  // namespace testing_support

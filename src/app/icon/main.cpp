// main.cpp (kestrune-icon): the home-screen icon of the browser build, drawn at build time from the game's
// own block pictures: four blocks of the four colour classes, two by two, on the theme's background, inside
// the middle four fifths that every launcher's mask leaves whole. Built for node by the web build.
//   kestrune-icon SIZE BACKGROUND_RRGGBB OUT.png
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "layout/Art.h"

namespace {

std::uint32_t Channel(std::uint32_t c, int shift) { return (c >> shift) & 0xFF; }

// The picture's colour at a point of its unit square, sampled between its four nearest pixels.
std::uint32_t Sample(const engine::Picture& p, float u, float v) {
    float x = std::clamp(u * p.width - 0.5f, 0.0f, p.width - 1.0f), y = std::clamp(v * p.height - 0.5f, 0.0f, p.height - 1.0f);
    int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    int x1 = std::min(x0 + 1, p.width - 1), y1 = std::min(y0 + 1, p.height - 1);
    float fx = x - x0, fy = y - y0;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        float top = Channel(p.at(x0, y0), shift) * (1 - fx) + Channel(p.at(x1, y0), shift) * fx;
        float bottom = Channel(p.at(x0, y1), shift) * (1 - fx) + Channel(p.at(x1, y1), shift) * fx;
        out |= static_cast<std::uint32_t>(top * (1 - fy) + bottom * fy + 0.5f) << shift;
    }
    return out;
}

// `over` laid on `under` by its alpha (straight alpha, opaque result).
std::uint32_t Over(std::uint32_t under, std::uint32_t over) {
    float a = Channel(over, 24) / 255.0f;
    std::uint32_t out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8)
        out |= static_cast<std::uint32_t>(Channel(under, shift) * (1 - a) + Channel(over, shift) * a + 0.5f) << shift;
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    int size = argc == 4 ? std::atoi(argv[1]) : 0;
    if (size < 16 || size > 2048) {
        std::fprintf(stderr, "usage: kestrune-icon SIZE BACKGROUND_RRGGBB OUT.png\n");
        return 2;
    }
    std::uint32_t background = 0xFF000000u | static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 16));
    const layout::Art& art = layout::Art::shared();
    engine::Picture icon("icon", size, size);
    std::fill(icon.pixels.begin(), icon.pixels.end(), background);
    const float margin = size * 0.2f, gap = size * 0.02f, cell = (size - 2 * margin - gap) / 2;
    for (int k = 0; k < 4; ++k) {
        const engine::Picture& block = art.get(layout::BlockPictureName(0, k, false));
        float left = margin + (k % 2) * (cell + gap), top = margin + (k / 2) * (cell + gap);
        for (int y = static_cast<int>(top); y < static_cast<int>(top + cell); ++y)
            for (int x = static_cast<int>(left); x < static_cast<int>(left + cell); ++x)
                icon.at(x, y) = Over(icon.at(x, y), Sample(block, (x + 0.5f - left) / cell, (y + 0.5f - top) / cell));
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), size, size, 32, size * 4, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), argv[3]) != 0) {
        std::fprintf(stderr, "kestrune-icon: cannot write %s: %s\n", argv[3], SDL_GetError());
        return 1;
    }
    return 0;
}

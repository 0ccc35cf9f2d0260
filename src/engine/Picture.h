// Picture.h: a picture in memory (RGBA pixels) that images show; made by the layout, drawn by the backend,
// which caches its texture by the picture's address (pictures live as long as the process).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Picture {
    std::string name;             // for logs and the driver's dumps
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // row-major, top row first, 0xAARRGGBB, straight alpha
    // Nine-slice insets in pixels: corners keep their size when the picture is stretched to a node.
    int sliceLeft = 0, sliceRight = 0, sliceTop = 0, sliceBottom = 0;

    Picture() = default;
    Picture(std::string name_, int w, int h);
    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool sliced() const { return sliceLeft || sliceRight || sliceTop || sliceBottom; }
};

}  // namespace engine

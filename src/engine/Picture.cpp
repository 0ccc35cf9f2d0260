// Picture.cpp: a blank (fully transparent) picture of the given size.
#include "engine/Picture.h"

namespace engine {

Picture::Picture(std::string name_, int w, int h)
    : name(std::move(name_)), width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0u) {}

}  // namespace engine

// RetainedFrame.h: the last frame kept, so that the next one draws again only where its calls differ from the
// last one's: a finger dragging a shape repaints the shape's old and new places, not the screens under it.
// The frame is kept on the output itself where the output keeps its pixels from one frame to the next (a page's
// canvas made so), else in a texture of the output's size, copied to the output in one call each frame.
//
// Where a browser draws in software, each pixel drawn costs: a game screen is some two outputs' worth of
// pixels, and even one copy of the whole output takes a good part of a frame's time there.
#pragma once

#include <SDL.h>

#include <vector>

#include "sdl/DrawCommand.h"

namespace sdl {

// The output areas where a frame of `after` can differ from one of `before`: the reach of each call of either
// that is not in both in the same order (their longest common sequence), merged where they overlap.
std::vector<SDL_Rect> ChangedAreas(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& after);

class RetainedFrame {
public:
    enum class Kept { InTexture, OnOutput };

    RetainedFrame(SDL_Renderer* renderer, Kept kept);
    ~RetainedFrame();
    RetainedFrame(const RetainedFrame&) = delete;
    RetainedFrame& operator=(const RetainedFrame&) = delete;

    // Whether the renderer can keep frames exactly: it draws into textures, and a clip only drops pixels. SDL's
    // software renderer fits a clipped, stretched copy anew, so a part drawn again there would not match.
    static bool Possible(SDL_Renderer* renderer);

    // Draws a frame of `commands` over `background` on the output where it differs from the last one (into the
    // texture, then the texture on the output). False when no texture can be had: the caller draws directly.
    bool draw(const std::vector<DrawCommand>& commands, SDL_Color background);
    // The kept frame is lost (the renderer's targets were reset): the next one is drawn whole.
    void forget() { whole_ = true; }

private:
    bool fit(int w, int h);
    void repaint(const std::vector<DrawCommand>& commands, const SDL_Rect& area, SDL_Color background);

    SDL_Renderer* renderer_;
    Kept kept_;
    SDL_Texture* frame_ = nullptr;  // InTexture
    int width_ = 0, height_ = 0;
    bool whole_ = true;
    bool failed_ = false;  // no texture could be made: every frame is drawn directly
    std::vector<DrawCommand> last_;
};

}  // namespace sdl

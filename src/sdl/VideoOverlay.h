// VideoOverlay.h: the desktop stand-in's rewarded video on screen: while one plays it covers the whole
// window with a moving picture, the seconds left until the reward and a close button, and it takes
// every press and key, as a real video player does. Closing it (the button or Escape) ends the video
// early, without the reward.
#pragma once

#include <SDL.h>

#include "engine/StandInRewardedVideo.h"
#include "engine/World.h"
#include "sdl/TextCache.h"

namespace sdl {

class VideoOverlay {
public:
    VideoOverlay(engine::World& world, SDL_Renderer* renderer, SDL_Window* window);

    // Whether a video is on screen: it moves and counts down every frame.
    bool playing() const;
    // Draws the playing video over the frame already drawn; nothing when none plays.
    void draw();
    // True when a video is playing and the event was meant for it: the game below does not get it.
    bool handle(const SDL_Event& event);

    // The close button's rectangle in output pixels, for an output of this size.
    static SDL_FRect CloseButton(int outputWidth, int outputHeight);

private:
    void press(float outputX, float outputY);
    void windowToOutput(int x, int y, float& ox, float& oy) const;
    void drawText(const std::string& text, int pixelSize, float centreX, float centreY, SDL_Color color);

    engine::World& world_;
    SDL_Renderer* renderer_;
    SDL_Window* window_;
    TextCache text_;
};

}  // namespace sdl

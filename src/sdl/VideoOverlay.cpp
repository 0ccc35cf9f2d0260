// VideoOverlay.cpp: the stand-in video drawn with SDL_Renderer: sweeping colour bands, the game's words for
// its title and countdown (handed to the stand-in as captions), and its close button.
#include "sdl/VideoOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace sdl {

namespace {

// Must match the number of colours below, as draw() indexes them by band.
constexpr int kBands = 6;
constexpr SDL_Color kBandColours[] = {{232, 92, 84, 255},  {255, 184, 56, 255}, {77, 176, 107, 255},
                                      {69, 133, 219, 255}, {140, 96, 210, 255}, {230, 110, 170, 255}};
constexpr SDL_Color kWhite{255, 255, 255, 255};

// Left and top edges count as inside, right and bottom ones do not.
bool Inside(const SDL_FRect& r, float x, float y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

}  // namespace

// The window may be null, as for a snapshot; only the mapping of mouse positions uses it. The text
// logger holds a reference to the world, which must therefore outlive the overlay.
VideoOverlay::VideoOverlay(engine::World& world, SDL_Renderer* renderer, SDL_Window* window)
    : world_(world),
      renderer_(renderer),
      window_(window),
      text_(renderer, [&world](engine::LogLevel l, const std::string& m) { world.log(l, m); }) {}

// Both draw() and press() take the rectangle from here, so the picture and the hit area agree. For
// 720 x 1280 the side is 64.8, with x at 629.28 and y at 25.92, leaving 0.4 of a side free at the
// right and the top.
SDL_FRect VideoOverlay::CloseButton(int outputWidth, int outputHeight) {
    const float side = std::max(44.0f, std::min(outputWidth, outputHeight) * 0.09f);
    return {outputWidth - side * 1.4f, side * 0.4f, side, side};
}

bool VideoOverlay::playing() const {
    const engine::StandInRewardedVideo* videos = engine::StandInRewardedVideo::Of(world_);
    return videos && videos->IsPlaying();
}

void VideoOverlay::draw() {
    engine::StandInRewardedVideo* videos = engine::StandInRewardedVideo::Of(world_);
    if (!videos || !videos->IsPlaying()) return;
    // Reached only while a video plays, so the cache's frames count drawn video frames, not the
    // game's.
    text_.beginFrame();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // A clip rectangle left set by earlier drawing would cut off the bands and words.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 12, 12, 18, 255);
    SDL_RenderClear(renderer_);

    // The "video": slanted colour bands sweeping across, so that it visibly plays.
    const float t = static_cast<float>(world_.time());
    // One band more than fits across the output, so that one can wrap round out of sight.
    const float bandWidth = w / static_cast<float>(kBands - 1);
    for (int i = 0; i < kBands; ++i) {
        // The wrap keeps x from -bandWidth up to the output's width. At width 720 a band is 144
        // and the period 864: the last band starts at 576, reaches 720 after 1.25 seconds and
        // comes back at -144, hidden at both ends of the jump.
        const float x = std::fmod(t * bandWidth * 0.8f + i * bandWidth, kBands * bandWidth) - bandWidth;
        const SDL_Color c = kBandColours[i];
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 200);
        const SDL_FRect band{x, h * 0.3f, bandWidth * 0.8f, h * 0.4f};
        SDL_RenderFillRectF(renderer_, &band);
    }

    // Text scales with the shorter side: 720 gives 40 pixels, and 160 for the seconds. The floor
    // of 12 keeps it legible in a tiny window.
    const int unit = std::max(12, std::min(w, h) / 18);
    // The words are the game's, in its language; the seconds in the middle are a number in any.
    drawText(videos->Title(), unit, w / 2.0f, h * 0.18f, kWhite);
    drawText(std::to_string(videos->SecondsLeft()), unit * 4, w / 2.0f, h * 0.5f, kWhite);
    drawText(videos->Countdown(), unit, w / 2.0f, h * 0.82f, kWhite);

    const SDL_FRect close = CloseButton(w, h);
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 60);
    SDL_RenderFillRectF(renderer_, &close);
    drawText("X", static_cast<int>(close.h * 0.6f), close.x + close.w / 2, close.y + close.h / 2, kWhite);
}

// Centres the line on the given point; an empty or failed line draws nothing.
void VideoOverlay::drawText(const std::string& text, int pixelSize, float centreX, float centreY, SDL_Color color) {
    const TextCache::Line* line = text_.line(text, pixelSize, true);
    if (!line || !line->texture) return;
    // The texture is white and shared through the cache, so the tint is set anew before each copy.
    SDL_SetTextureColorMod(line->texture, color.r, color.g, color.b);
    const SDL_FRect dest{centreX - line->width / 2.0f, centreY - line->height / 2.0f, static_cast<float>(line->width),
                         static_cast<float>(line->height)};
    SDL_RenderCopyF(renderer_, line->texture, nullptr, &dest);
}

// Mouse events come in window units, which differ from output pixels on high-DPI displays: with a
// window 360 wide and an output of 720, x = 100 becomes 200. Without a window size the position
// passes through unchanged.
void VideoOverlay::windowToOutput(int x, int y, float& ox, float& oy) const {
    int ww = 0, wh = 0, w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    ox = ww > 0 ? x * static_cast<float>(w) / ww : static_cast<float>(x);
    oy = wh > 0 ? y * static_cast<float>(h) / wh : static_cast<float>(y);
}

void VideoOverlay::press(float outputX, float outputY) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (Inside(CloseButton(w, h), outputX, outputY)) engine::StandInRewardedVideo::Of(world_)->CloseEarly();
}

bool VideoOverlay::handle(const SDL_Event& event) {
    engine::StandInRewardedVideo* videos = engine::StandInRewardedVideo::Of(world_);
    if (!videos || !videos->IsPlaying()) return false;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse press; that copy is swallowed without acting,
            // since SDL_FINGERDOWN handles the touch itself.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                float x = 0, y = 0;
                windowToOutput(event.button.x, event.button.y, x, y);
                press(x, y);
            }
            return true;
        case SDL_FINGERDOWN: {
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(renderer_, &w, &h);
            // Finger positions are fractions of the window, so 0.5 across an output of 720 is
            // pixel 360.
            press(event.tfinger.x * w, event.tfinger.y * h);
            return true;
        }
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) videos->CloseEarly();
            return true;
        // These do nothing here but are still claimed, so the covered game does not react to them.
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_KEYUP:
            return true;
        // Quit, window and renderer-reset events go on to the caller, which must still act on them
        // during a video.
        default:
            return false;
    }
}

}  // namespace sdl

// SceneRenderer.h: draws a world's node tree into an SDL renderer, letterboxing the 720 x 1280 canvas into
// whatever the output is, and maps output pixels back to canvas coordinates for input.
//
// It owns every SDL resource made for drawing: picture textures (by the Picture's address: pictures live
// as long as the process; one not painted yet is skipped), through its text cache, fonts and rendered
// lines, and the kept last frame, where the renderer can keep one (RetainedFrame): a frame is first listed
// as drawing calls, then drawn where it differs from the last.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/World.h"
#include "sdl/DrawCommand.h"
#include "sdl/RetainedFrame.h"
#include "sdl/TextCache.h"

namespace engine {
struct Picture;
class Image;
class Text;
class ParticleEmitter;
}  // namespace engine

namespace sdl {

class SceneRenderer {
public:
    static constexpr float kCanvasWidth = 720.0f;
    static constexpr float kCanvasHeight = 1280.0f;
    // The bars beside (or above and below) the canvas where the output is not of its shape.
    static constexpr SDL_Color kLetterbox{12, 14, 22, 255};

    // `textHinting`: how the text's glyphs are fitted to the pixel grid (TextCache). `keep`: where the last frame
    // is kept, where the renderer can keep one, so that a frame draws only what changed; none: every frame is
    // drawn whole.
    explicit SceneRenderer(SDL_Renderer* renderer, int textHinting = TTF_HINTING_NORMAL,
                           std::optional<RetainedFrame::Kept> keep = RetainedFrame::Kept::InTexture);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the output, draws the canvas and tells the world's event system how many pixels a unit is.
    void draw(engine::World& world);
    // What was drawn before is gone (the renderer's targets were reset): the next frame is drawn whole.
    void forget();
    // An output pixel (x right, y down) as a canvas point (origin at the centre, y up), for the output's
    // size now (input may arrive after a resize and before the next draw).
    engine::Vec2 toCanvas(float px, float py);
    void outputSize(int& w, int& h) const { SDL_GetRendererOutputSize(renderer_, &w, &h); }
    std::size_t cachedTextLines() const { return text_.lineCount(); }
    // Where the text's glyphs land on the canvas (centre and size, in canvas units) when drawn over its
    // node at the output's size: the font's own measure, for checking that words fit where they are put.
    // None for a text with nothing to draw or without a font.
    std::optional<engine::Rect> textExtent(const engine::Text& text, const engine::Node& node);

private:
    void layoutCanvas();
    void drawNode(const engine::Node& node, float alpha);
    void drawImage(const engine::Image& image, const engine::Node& node, float alpha);
    void drawText(const engine::Text& text, const engine::Node& node, float alpha);
    template <class Fn>
    bool forEachPlacedLine(const engine::Text& text, const engine::Node& node, Fn fn);
    void drawParticles(const engine::ParticleEmitter& emitter, float alpha);
    void drawPicture(SDL_Texture* texture, const engine::Picture& picture, const SDL_FRect& dest, SDL_Color tint);
    void emit(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dest, SDL_Color color, double angle = 0.0);
    float sliceScale(const engine::Picture& picture, float w, float h) const;
    SDL_FRect shortened(const engine::Picture& picture, SDL_FRect dest, float amount, bool horizontal) const;
    SDL_FRect toPixels(const engine::Rect& rect) const;
    void setClip(const SDL_FRect* crop);
    SDL_Texture* texture(const engine::Picture& picture);
    void log(engine::LogLevel level, const std::string& message) const;

    SDL_Renderer* renderer_;
    engine::World* world_ = nullptr;         // the world being drawn, for its log
    float scale_ = 1.0f;                     // output pixels per canvas unit
    float originX_ = 0.0f, originY_ = 0.0f;  // output pixel of the canvas's top-left corner
    SDL_Rect canvasClip_{};
    SDL_Rect clip_{};                        // the clip of the calls being listed
    std::vector<DrawCommand> commands_;      // the frame being drawn
    std::unique_ptr<RetainedFrame> retained_;  // none: every frame is drawn whole
    std::unordered_map<const engine::Picture*, SDL_Texture*> textures_;
    TextCache text_;
};

}  // namespace sdl

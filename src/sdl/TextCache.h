// TextCache.h: rendered lines of text as textures, kept by (line, pixel size, bold) so that unchanged text
// costs no rasterising from one frame to the next, and the fonts they are set in, by pixel size.
//
// Lines and fonts not drawn in the latest frame are let go once the cache holds more than its limit:
// counters make a new line every tick, and a window being resized asks for a new pixel size every frame.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/Platform.h"

namespace sdl {

class TextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;  // none for an empty line, which still has a height
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };
    using Logger = std::function<void(engine::LogLevel, const std::string&)>;

    // `hinting` is how FreeType fits the glyphs to the pixel grid (a TTF_HINTING_* value).
    TextCache(SDL_Renderer* renderer, Logger log, int hinting = TTF_HINTING_NORMAL);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The white line of UTF-8 text at that pixel size (tinted when drawn); null when no font can be opened.
    const Line* line(std::string_view text, int pixelSize, bool bold);
    // Marks the start of a frame; entries unused in the previous one may be let go.
    void beginFrame();
    std::size_t lineCount() const { return lines_.size(); }

private:
    struct Font {
        TTF_Font* font = nullptr;
        std::uint64_t lastUsed = 0;
    };
    struct Key {
        std::string text;
        int pixelSize;
        bool bold;
    };
    struct KeyView {
        std::string_view text;
        int pixelSize;
        bool bold;
    };
    // Looks a line up by a view of its text, so that finding one already made copies nothing.
    struct KeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            using Order = std::tuple<int, bool, std::string_view>;
            return Order(a.pixelSize, a.bold, a.text) < Order(b.pixelSize, b.bold, b.text);
        }
    };
    TTF_Font* font(int pixelSize, bool bold);

    SDL_Renderer* renderer_;
    Logger log_;
    int hinting_;
    std::uint64_t frame_ = 0;
    bool fontFailed_ = false;  // logged once; texts are then skipped
    std::map<std::pair<int, bool>, Font> fonts_;
    std::map<Key, Line, KeyLess> lines_;
};

}  // namespace sdl

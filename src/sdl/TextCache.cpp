// TextCache.cpp: SDL_ttf fonts and line textures with eviction of what the last frame did not draw.
#include "sdl/TextCache.h"

#include <algorithm>

namespace sdl {

namespace {

// Both faces carry Latin and Hangul glyphs.
constexpr const char* kFontPath = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
constexpr const char* kBoldFontPath = "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf";
// The limits are thresholds for clearing out, not hard caps: eviction runs only in beginFrame(),
// so a busy frame can take either map past its limit.
constexpr std::size_t kLineLimit = 384;
constexpr std::size_t kFontLimit = 24;

// At or below the limit nothing goes. Above it, every entry not used in the last frame goes, not
// just the excess: 400 lines with 30 drawn last frame shrink to 30.
template <class Map, class Release>
void EvictUnused(Map& map, std::size_t limit, std::uint64_t lastFrame, Release release) {
    if (map.size() <= limit) return;
    for (auto it = map.begin(); it != map.end();) {
        if (it->second.lastUsed < lastFrame) {
            release(it->second);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, Logger log, int hinting)
    : renderer_(renderer), log_(std::move(log)), hinting_(hinting) {
    if (!TTF_WasInit()) TTF_Init();
}

// Must run while the renderer and SDL_ttf are still up, since the textures belong to the one and
// the fonts to the other.
TextCache::~TextCache() {
    for (auto& [key, l] : lines_) SDL_DestroyTexture(l.texture);
    for (auto& [key, f] : fonts_) TTF_CloseFont(f.font);
}

void TextCache::beginFrame() {
    // Lines first: a line's texture does not need its font any more.
    EvictUnused(lines_, kLineLimit, frame_, [](Line& l) { SDL_DestroyTexture(l.texture); });
    EvictUnused(fonts_, kFontLimit, frame_, [](Font& f) { TTF_CloseFont(f.font); });
    // Until this step frame_ still numbers the finished frame. With frame_ at 7, entries stamped 7
    // survive and those stamped 6 may go; new lookups then stamp 8.
    ++frame_;
}

// A failed open is not stored, so each later call tries the file again, though only the first
// failure is logged.
TTF_Font* TextCache::font(int pixelSize, bool bold) {
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.font;
    }
    TTF_Font* f = TTF_OpenFont(bold ? kBoldFontPath : kFontPath, pixelSize);
    if (!f) {
        if (!fontFailed_) log_(engine::LogLevel::Error, std::string("cannot open the game's font: ") + TTF_GetError());
        fontFailed_ = true;
        return nullptr;
    }
    TTF_SetFontHinting(f, hinting_);
    fonts_[key] = {f, frame_};
    return f;
}

// The pointer leads into a map node, so adding other lines leaves it valid, but a later
// beginFrame() may evict it. A hit does not refresh the font's stamp: the font may be closed while
// its lines live on, and is reopened for the next new line.
const TextCache::Line* TextCache::line(std::string_view text, int pixelSize, bool bold) {
    if (auto it = lines_.find(KeyView{text, pixelSize, bold}); it != lines_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* f = font(pixelSize, bold);
    if (!f) return nullptr;
    Line entry;
    entry.lastUsed = frame_;
    entry.height = TTF_FontLineSkip(f);
    // The key owns a copy because the view need not end in a null, which SDL_ttf's C string needs.
    Key key{std::string(text), pixelSize, bold};
    if (!text.empty()) {
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, key.text.c_str(), SDL_Color{255, 255, 255, 255})) {
            entry.texture = SDL_CreateTextureFromSurface(renderer_, s);
            entry.width = s->w;
            entry.height = std::max(entry.height, s->h);
            SDL_FreeSurface(s);
            if (entry.texture) {
                SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);  // smooth under scale tweens
            }
        }
        if (!entry.texture) log_(engine::LogLevel::Error, "cannot draw the text '" + key.text + "': " + SDL_GetError());
    }
    // A line that failed to render is stored too, without a texture, so the failure is not retried
    // or logged again while the entry lasts.
    return &lines_.emplace(std::move(key), entry).first->second;
}

}  // namespace sdl

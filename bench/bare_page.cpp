// bare_page.cpp: the yardstick of bench/web: the least an SDL2 page does before its first frame: a window and
// a renderer as the game opens them, one line of text drawn with SDL2_ttf, presented from the browser's first
// animation frame. Built with the game's flags by the web build (target kestrune_bare), not by default.
#include <SDL.h>
#include <SDL_ttf.h>
#include <emscripten.h>

#include <cstdio>

namespace {

SDL_Renderer* renderer = nullptr;
SDL_Texture* text = nullptr;
SDL_Rect where{};

void Frame() {
    SDL_SetRenderDrawColor(renderer, 32, 36, 56, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, text, nullptr, &where);
    SDL_RenderPresent(renderer);
    emscripten_cancel_main_loop();
    EM_ASM({ window.bareFirstFrameMs = performance.now(); });
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 648, 1152,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/nanum/NanumGothic.ttf", 48);
    if (!renderer || !font) {
        std::fprintf(stderr, "cannot draw: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Hello, window", SDL_Color{255, 255, 255, 255});
    text = SDL_CreateTextureFromSurface(renderer, line);
    where = {100, 500, line->w, line->h};
    SDL_FreeSurface(line);
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}

// bare_page.cpp: the yardstick of bench/web: the least an SDL2 page does before its first frame: a window and
// a renderer as the game opens them, one line of text drawn with SDL2_ttf, presented from the browser's first
// animation frame. After it the page draws every animation frame, the line following a finger, so that a drag
// over it shows the most frames this browser presents for a canvas of that size (window.bareFrames counts
// them). Built with the game's flags by the web build (target kestrune_bare), not by default.
#include <SDL.h>
#include <SDL_ttf.h>
#include <emscripten.h>

#include <cstdio>

namespace {

SDL_Renderer* renderer = nullptr;
SDL_Texture* text = nullptr;
SDL_Rect where{};
int frames = 0;

// When each step of the start was reached (ms since navigation), for bench/web's account beside the game's.
EM_JS(void, Mark, (const char* name), {
    window.bareMarks = window.bareMarks || {};
    window.bareMarks[UTF8ToString(name)] = performance.now();
});

void Frame() {
    for (SDL_Event e; SDL_PollEvent(&e);) {
        if (e.type != SDL_FINGERDOWN && e.type != SDL_FINGERMOTION) continue;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        where.x = static_cast<int>(e.tfinger.x * w) - where.w / 2;
        where.y = static_cast<int>(e.tfinger.y * h) - where.h / 2;
    }
    SDL_SetRenderDrawColor(renderer, 32, 36, 56, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, text, nullptr, &where);
    SDL_RenderPresent(renderer);
    if (++frames == 1) {
        Mark("firstFrame");
        EM_ASM({ window.bareFirstFrameMs = performance.now(); });
    }
    EM_ASM({ window.bareFrames = $0; }, frames);
}

}  // namespace

int main() {
    Mark("main");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 648, 1152,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    Mark("renderer");
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/nanum/NanumGothic.ttf", 48);
    if (!renderer || !font) {
        std::fprintf(stderr, "cannot draw: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Hello, window", SDL_Color{255, 255, 255, 255});
    text = SDL_CreateTextureFromSurface(renderer, line);
    where = {100, 500, line->w, line->h};
    SDL_FreeSurface(line);
    Mark("text");
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}

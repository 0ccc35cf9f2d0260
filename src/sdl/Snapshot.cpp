// Snapshot.cpp: renders a world off screen into a PNG file.
//
// The software renderer draws straight into a surface of the canvas size, so no window, display or video
// driver is involved: the same call works under SDL_VIDEODRIVER=dummy, on a build machine and in tests.
#include "sdl/Snapshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "sdl/SceneRenderer.h"
#include "sdl/VideoOverlay.h"

namespace sdl {

bool SaveSnapshot(engine::World& world, const std::string& pngPath, std::string& error) {
    const int w = static_cast<int>(SceneRenderer::kCanvasWidth), h = static_cast<int>(SceneRenderer::kCanvasHeight);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(SDL_CreateSoftwareRenderer(surface.get()),
                                                                          SDL_DestroyRenderer);
    if (!renderer) {
        error = SDL_GetError();
        return false;
    }
    {
        SceneRenderer scene(renderer.get());
        scene.draw(world);
        // A rewarded video playing covers the game, as in the window.
        VideoOverlay(world, renderer.get(), nullptr).draw();
        SDL_RenderPresent(renderer.get());
    }
    if (IMG_SavePNG(surface.get(), pngPath.c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace sdl

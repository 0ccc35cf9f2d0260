// NetworkInterfaces.h: the desktop's answer to whether the internet is reachable, from the network
// interfaces that are up. SDL has no call for it, and a browser lists no interfaces (it answers from
// navigator.onLine), so the window's platform is given this answer by the desktop's main.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/Platform.h"
#include "sdl/SdlPlatform.h"

namespace sdl {

// Reachable through the local network when an interface other than the loopback is up and running with an
// address on it; not reachable otherwise.
engine::Reachability NetworkInterfacesReachability();

// The desktop's platform for a window: SdlPlatform answering reachability from the network interfaces.
std::unique_ptr<SdlPlatform> MakeDesktopPlatform(SDL_Window* window);

}  // namespace sdl

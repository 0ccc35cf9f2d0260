// WindowApp.cpp: the window build's start-up and main loop.
#include "sdl/WindowApp.h"

#include <cstdio>

namespace sdl {

int WindowApp::run() {
    std::fprintf(stderr, "[error] the window is not available yet\n");
    return 1;
}

}  // namespace sdl

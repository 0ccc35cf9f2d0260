// TestEnvironment.cpp: what every test process runs under, set inside the binary so that ctest, a
// debugger or a bare ./kestrune_tests all see the same: SDL's dummy video and audio drivers (no window,
// no sound card; a developer's own SDL_* setting wins) and the leak checker's suppressions.
#include <cstdlib>

namespace {

const bool kDriversSet = [] {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace

// Read by LeakSanitizer at start-up; unused in a build without it.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" KESTRUNE_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

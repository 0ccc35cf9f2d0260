// The window build's measurement run: `--exit-after-frames N` opens the real window, presents N frames
// and ends as closing the window does, with status 0; a count that is not a positive number is a usage
// error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

int RunWindow(const std::string& args) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "kestrune-run-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return -1;
    std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(KESTRUNE_BINARY) + "' --data-dir '" +
                      pattern + "' " + args + " >/dev/null 2>&1";
    int raw = std::system(cmd.c_str());
    fs::remove_all(pattern);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(WindowRun, ExitAfterFramesEndsTheRunOnceThatManyFramesAreShown) {
    EXPECT_EQ(RunWindow("--exit-after-frames 1"), 0);
    // More frames than the opening needs: the run draws on until the count is reached.
    EXPECT_EQ(RunWindow("--exit-after-frames 120"), 0);
    for (const char* bad : {"--exit-after-frames 0", "--exit-after-frames -3", "--exit-after-frames many",
                            "--exit-after-frames", "--headless --script - --exit-after-frames 5"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(RunWindow(bad), 2);
    }
}

}  // namespace

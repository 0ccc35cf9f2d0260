// The window build's measurement run: `--exit-after-frames N` opens the real window, presents N frames,
// says when they were shown and ends as closing the window does, with status 0; a count that is not a
// positive number is a usage error.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

double Now() { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); }

// The exit status; `out` gets what the run wrote on standard output.
int RunWindow(const std::string& args, std::string* out = nullptr) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "kestrune-run-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return -1;
    fs::path stdoutFile = fs::path(pattern) / "stdout";
    std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(KESTRUNE_BINARY) + "' --data-dir '" +
                      pattern + "' " + args + " >'" + stdoutFile.string() + "' 2>/dev/null";
    int raw = std::system(cmd.c_str());
    if (out) {
        std::ostringstream text;
        text << std::ifstream(stdoutFile).rdbuf();
        *out = text.str();
    }
    fs::remove_all(pattern);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(WindowRun, ExitAfterFramesEndsTheRunOnceThatManyFramesAreShown) {
    // The time it says is the one start-up measurements read: within the run, and said once.
    double before = Now();
    std::string out;
    EXPECT_EQ(RunWindow("--exit-after-frames 1", &out), 0);
    double after = Now();
    double shown = 0;
    char rest = 0;
    ASSERT_EQ(std::sscanf(out.c_str(), "shown %lf\n%c", &shown, &rest), 1) << out;
    EXPECT_GE(shown, before);
    EXPECT_LE(shown, after);
    // More frames than the opening needs: the run draws on until the count is reached.
    EXPECT_EQ(RunWindow("--exit-after-frames 120"), 0);
    for (const char* bad : {"--exit-after-frames 0", "--exit-after-frames -3", "--exit-after-frames many",
                            "--exit-after-frames", "--headless --script - --exit-after-frames 5"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(RunWindow(bad), 2);
    }
}

}  // namespace

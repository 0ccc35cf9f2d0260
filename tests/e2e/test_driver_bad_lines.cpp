// What the driver does with lines and set-ups it cannot run: a drop whose game goes away under it, a
// temporary folder that cannot be made and a script that cannot be read all end with a clear error on
// standard error and status 2, never with a crash or a silent success.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/DriverRun.h"

using testing_support::RunDriver;

namespace {

// A game whose HOME button was pressed: it leaves the screen 24 frames later.
const char* kLeaving = "seed 7\n" RETURNING_PLAYER "tap btn-play\nwait 1\ntap GamePlay/btn-home\n";

TEST(DriverBadLines, ADropWhoseGameLeavesUnderItIsAbandoned) {
    struct Case {
        int framesBefore;  // between HOME and the drop
        int status;
        const char* err;
    } cases[] = {
        {0, 0, ""},  // the drag ends while the game is still on screen (and takes no input)
        {22, 2, "line 10: the game left the screen during the drop"},
        {23, 2, "line 10: the game left the screen during the drop"},
        {24, 2, "line 10: no game is on screen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("frames " + std::to_string(c.framesBefore));
        auto r = RunDriver(std::string(kLeaving) + "frames " + std::to_string(c.framesBefore) +
                           "\ndrop 0 4 4\ndump\n");
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
        if (c.status == 0) {
            EXPECT_EQ(r.lastDump()["stack"], nlohmann::json::parse(R"(["GamePlay"])")) << "the script went on";
        }
    }
}

TEST(DriverBadLines, AnUnusableTemporaryFolderStopsTheDriverBeforeTheFirstLine) {
    namespace fs = std::filesystem;
    fs::path file = fs::temp_directory_path() / ("kestrune-not-a-folder-" + std::to_string(::getpid()));
    std::ofstream(file) << "x";
    for (const std::string& tmp : {std::string("/no/such/folder"), file.string()}) {
        SCOPED_TRACE(tmp);
        auto r = RunDriver("dump\n", "", "TMPDIR='" + tmp + "'");
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find("kestrune: no folder for temporary files (TMPDIR)"), std::string::npos) << r.err;
        EXPECT_TRUE(r.lines.empty()) << "no line was run";
    }
    fs::remove(file);
}

TEST(DriverBadLines, AFolderGivenAsTheScriptIsAnError) {
    namespace fs = std::filesystem;
    // A second --script replaces the file RunDriver writes.
    auto r = RunDriver("dump\n", "--script '" + fs::temp_directory_path().string() + "'");
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("is a folder, not a file"), std::string::npos) << r.err;
    EXPECT_TRUE(r.lines.empty());
}

}  // namespace

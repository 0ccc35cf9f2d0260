// Going to the background reaches the game before the operating system's notice returns; coming back
// reaches it at the next frame.
#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/EngineWorld.h"
#include "sdl/Lifecycle.h"
#include "sdl/PauseLog.h"

namespace {

using testing_support::PauseLog;

struct Events {
    Events() { SDL_InitSubSystem(SDL_INIT_EVENTS); }
    ~Events() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
};

struct Lived {
    Events events;
    testing_support::EngineWorld env;
    std::vector<bool> calls;
    Lived() {
        env.world.root().addChild("log").add<PauseLog>(calls);
        env.world.awaken(env.world.root());
        env.frames(1);
    }
};

// Going to the background and the end of the application (a page unloaded: no destructor runs after it)
// both save before the notice returns.
TEST(Lifecycle, ANoticeFromAnotherThreadWaitsUntilTheGameHasHeardIt) {
    for (Uint32 notice : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_TERMINATING}) {
        SCOPED_TRACE(notice);
        Lived l;
        sdl::Lifecycle lifecycle(l.env.world);
        std::atomic<bool> returned = false;
        std::vector<bool> heardWhenReturned;
        std::thread os([&] {
            SDL_Event e{};
            e.type = notice;
            SDL_PushEvent(&e);  // runs the event filter on this thread
            heardWhenReturned = l.calls;
            returned = true;
        });
        while (!returned) lifecycle.service();
        os.join();
        EXPECT_EQ(heardWhenReturned, std::vector<bool>{true});
        EXPECT_TRUE(lifecycle.paused());
        SDL_Event e;
        EXPECT_EQ(SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, notice, notice), 0) << "handled by the filter, not queued for later";
    }
}

TEST(Lifecycle, TheEndOfTheApplicationOnTheMainThreadSavesAtOnce) {
    Lived l;
    sdl::Lifecycle lifecycle(l.env.world);
    SDL_Event e{};
    e.type = SDL_APP_TERMINATING;
    SDL_PushEvent(&e);
    EXPECT_EQ(l.calls, std::vector<bool>{true}) << "as a page's unload handler would: before it returns";
}

TEST(Lifecycle, MinimiseAndRestoreAreToldOnceEach) {
    Lived l;
    sdl::Lifecycle lifecycle(l.env.world);
    lifecycle.pause();
    EXPECT_EQ(l.calls, std::vector<bool>{true}) << "heard at once, without waiting for a frame";
    lifecycle.pause();
    lifecycle.resume();
    EXPECT_EQ(l.calls, std::vector<bool>{true}) << "coming back is heard in the next frame";
    l.env.frames(1);
    lifecycle.resume();
    l.env.frames(1);
    EXPECT_EQ(l.calls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(lifecycle.paused());
}

// A page makes its store's file after the first frame; a player who leaves before then still has the pause's save
// in the file when the notice returns.
TEST(Lifecycle, APauseMakesAStoreLeftUnmadeWithWhatThePauseSaved) {
    struct SavesOnPause : engine::Behaviour {
        void onApplicationPause(bool paused) override {
            if (paused) world().prefs().setInt("coinBalance", 30);
        }
    };
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrune-lifecycle-XXXXXX").string();
    const std::filesystem::path dir = mkdtemp(pattern.data());
    const std::string file = (dir / "prefs.db").string();
    {
        Events events;
        engine::FakePlatform platform;
        engine::StoreOptions later;
        later.journal = engine::JournalMode::Delete;
        later.createLater = true;
        engine::Preferences prefs(file, [&](engine::LogLevel l, const std::string& m) { platform.log(l, m); }, later);
        engine::SilentAudio audio;
        engine::World world(platform, prefs, audio);
        world.root().addChild("saver").add<SavesOnPause>();
        world.awaken(world.root());
        world.step(1.0f / 60.0f);
        sdl::Lifecycle lifecycle(world);
        ASSERT_FALSE(std::filesystem::exists(file));
        lifecycle.pause();
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_TRUE(prefs.saved());
    }
    engine::Preferences reread(file, [](engine::LogLevel, const std::string&) {});
    EXPECT_EQ(reread.getInt("coinBalance"), 30);
    std::filesystem::remove_all(dir);
}

}  // namespace

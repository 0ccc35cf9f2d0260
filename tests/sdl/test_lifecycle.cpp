// Going to the background reaches the game before the operating system's notice returns; coming back
// reaches it at the next frame.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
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

}  // namespace

// The analytics adapter and the desktop's analytics file: events before the dependency check has
// finished are dropped, the "PlayUser" event's form, a failed check, and a file of whole lines only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine/AudioOutput.h"
#include "engine/FakePlatform.h"
#include "engine/JsonLinesAnalytics.h"
#include "engine/OutsideServices.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "game/services/AnalyticsManager.h"

namespace {

using Params = engine::Analytics::Params;

// An event service whose dependency check finishes, on a thread of its own, when the test says so.
class ControlledAnalytics : public engine::Analytics {
public:
    // The defaulted comparison covers name and parameters, so a test can compare a whole list of
    // recorded calls, order included.
    struct Event {
        std::string name;
        Params params;
        bool operator==(const Event&) const = default;
    };

    // Destroying a std::thread that is still joinable ends the program, hence the join;
    // finishCheck() has normally done it already.
    ~ControlledAnalytics() override {
        if (worker_.joinable()) worker_.join();
    }
    // The callback runs on another thread, as a service may call it, but the join means it has
    // returned before the test goes on, so the outcome does not depend on timing.
    // checkAndFixDependencies() must have been called first, because it supplies done_.
    void finishCheck(engine::DependencyStatus status) {
        worker_ = std::thread([this, status] { done_(status); });
        worker_.join();
    }

    // Only keeps the callback: the check stays open until finishCheck(), which gives a test room
    // to log events before it ends.
    void checkAndFixDependencies(std::function<void(engine::DependencyStatus)> done) override { done_ = std::move(done); }
    void setCollectionEnabled(bool enabled) override { record("collection", {{"enabled", enabled ? "1" : "0"}}); }
    void setUserProperty(const std::string& name, const std::string& value) override { record("property", {{name, value}}); }
    // The handlers themselves are dropped; the record shows only that they were set, and at which
    // point among the other calls.
    void setMessagingHandlers(std::function<void(const std::string&)>, std::function<void(const std::string&)>) override {
        record("handlers", {});
    }
    void logEvent(const std::string& name, const Params& params) override { record(name, params); }
    void startTracker(const std::string& apiKey) override { record("tracker", {{"key", apiKey}}); }
    void logAppActivated() override { record("activated", {}); }

    // Returns a copy made under the lock, so the caller can walk the list without holding the
    // mutex.
    std::vector<Event> events() {
        std::lock_guard lock(mutex_);
        return events_;
    }

private:
    // Takes the lock because a call may arrive on the worker thread, from inside the check's
    // callback, as well as on the test's own.
    void record(const std::string& name, const Params& params) {
        std::lock_guard lock(mutex_);
        events_.push_back({name, params});
    }
    std::mutex mutex_;
    std::vector<Event> events_;
    std::function<void(engine::DependencyStatus)> done_;
    std::thread worker_;
};

struct AnalyticsWorld {
    // The member initialisers of service and manager have run by the time this body starts,
    // although they are declared after the world. The service has to be in the world's state
    // before the manager wakes, and the key has to be set by then too, for the tracker to start
    // with them.
    AnalyticsWorld() : prefs(":memory:", [](engine::LogLevel, const std::string&) {}), world(platform, prefs, audio) {
        world.state<engine::OutsideServices>().analytics = service;
        manager = &world.root().addChild("Analytics").add<game::AnalyticsManager>();
        manager->trackerApiKey = "ABCDEFGHIJ0123456789";
        world.awaken(world.root());
        world.step(0.016f);
    }
    // The platform, preferences and audio are declared before the world, which is built on them;
    // members are destroyed in reverse order, so the world goes first.
    engine::FakePlatform platform;
    engine::Preferences prefs;
    engine::SilentAudio audio;
    engine::World world;
    std::shared_ptr<ControlledAnalytics> service = std::make_shared<ControlledAnalytics>();
    game::AnalyticsManager* manager = nullptr;
};

using Event = ControlledAnalytics::Event;

TEST(Analytics, EventsBeforeTheCheckAreDroppedAndAfterItCarryTheLevel) {
    AnalyticsWorld a;
    // The tracker starts at once, without waiting for the check.
    EXPECT_EQ(a.service->events(), (std::vector<Event>{{"tracker", {{"key", "ABCDEFGHIJ0123456789"}}}, {"activated", {}}}));

    // Logged while the check is still open, so it must leave no trace: the seven events counted
    // below are two from the tracker, three from the finished check and the two logged after it.
    a.manager->OnLevelLogEvent("GameStart", 1);
    a.service->finishCheck(engine::DependencyStatus::Available);
    a.manager->OnLevelLogEvent("Undo", 12);
    a.manager->OnLevelLogEvent("LevelUp", 7);

    std::vector<Event> events = a.service->events();
    // Stopping here on a wrong count also protects the begin() + 2 below, which skips the two
    // tracker events already compared.
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(std::vector<Event>(events.begin() + 2, events.end()),
              (std::vector<Event>{{"collection", {{"enabled", "1"}}},
                                  {"property", {{"sign_up_method", "Google"}}},
                                  {"handlers", {}},
                                  {"PlayUser", {{"Undo", "Level_12"}}},
                                  {"PlayUser", {{"LevelUp", "Level_7"}}}}));
}

TEST(Analytics, AFailedCheckIsLoggedOnceAndEventsStayDropped) {
    AnalyticsWorld a;
    a.service->finishCheck(engine::DependencyStatus::UnavailableMissing);
    // Several frames pass so that an error repeated on each frame would show in the count below.
    for (int i = 0; i < 3; ++i) a.world.step(0.016f);
    a.manager->OnLevelLogEvent("GameOver", 3);
    EXPECT_FALSE(a.manager->isReady());
    EXPECT_EQ(a.service->events().size(), 2u) << "only the tracker's";
    int errors = 0;
    for (const auto& [level, line] : a.platform.logs)
        errors += level == engine::LogLevel::Error && line.find("UnavailableMissing") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

// Gives the lines without their line breaks, and an empty list when the file cannot be opened, so
// a missing file shows up as a wrong line count.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(AnalyticsFile, EveryCallIsOneJsonLineAndNothingIsWrittenBeforeCollectionIsOn) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("kestrune-analytics-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, and makes sure the "data"
    // folder does not exist yet.
    fs::remove_all(dir);
    std::string path = (dir / "data" / "analytics.jsonl").string();
    engine::FakePlatform platform;
    {
        // The writer is destroyed at the end of this block, before the file is read back.
        engine::JsonLinesAnalytics file(path, platform);
        file.logEvent("PlayUser", {{"Early", "Level_1"}});
        // Starts from a different status than the one expected, so Available can only have come
        // from the callback. The callback writes to this local by reference, so waitForCheck()
        // must come before the value is read.
        engine::DependencyStatus status = engine::DependencyStatus::UnavailableOther;
        file.checkAndFixDependencies([&](engine::DependencyStatus s) { status = s; });
        file.waitForCheck();
        EXPECT_EQ(status, engine::DependencyStatus::Available) << "the missing folder is made";
        file.setCollectionEnabled(true);
        file.logEvent("PlayUser", {{"Quote\"and\nbreak", "Level_12"}});
        file.startTracker("ABCDEFGHIJ0123456789");
        file.logAppActivated();
    }
    std::vector<std::string> lines = Lines(path);
    // Switching collection on and the three calls after it leave three lines, not four:
    // startTracker() adds none between "PlayUser" at index 1 and "app_activated" at index 2. The
    // early event is missing as well.
    ASSERT_EQ(lines.size(), 3u);
    auto event = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(event["event"], "PlayUser");
    // The key holds a quote and a line break; written unescaped, the break would have split the
    // event over two lines and upset the count above.
    EXPECT_EQ(event["params"]["Quote\"and\nbreak"], "Level_12");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["event"], "app_activated");
    EXPECT_EQ(lines[2].find("ABCDEFGHIJ"), std::string::npos) << "the tracker's key stays out of the file";
    fs::remove_all(dir);
}

TEST(AnalyticsFile, AWriteThatKeepsFailingIsLoggedOnce) {
    // Every write to /dev/full fails for lack of space.
    engine::FakePlatform platform;
    engine::JsonLinesAnalytics file("/dev/full", platform);
    file.checkAndFixDependencies([](engine::DependencyStatus) {});
    file.waitForCheck();
    file.setCollectionEnabled(true);
    // Repeated failures on the same file must add up to one error in the log, not one for each
    // event.
    for (int i = 0; i < 5; ++i) file.logEvent("PlayUser", {{"GameOver", "Level_2"}});
    EXPECT_EQ(platform.logCount(engine::LogLevel::Error), 1);
}

}  // namespace

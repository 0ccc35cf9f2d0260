// Life cycle of behaviours: template awakening, activation, deferred destruction and the safe references.
#include <gtest/gtest.h>

#include "EngineWorld.h"
#include "engine/Node.h"

using engine::Node;
using testing_support::EngineWorld;
using testing_support::Journal;

namespace {

// Empties the log in place, since the journals hold a reference to it. Each check then sees only
// the calls made since the last one.
std::vector<std::string> Drain(std::vector<std::string>& log) {
    std::vector<std::string> out;
    out.swap(log);
    return out;
}

}  // namespace

TEST(LifeCycle, TemplateWakesEverythingBeforeEnablingAndStartsNextFrame) {
    EngineWorld w;
    std::vector<std::string> log;
    w.world.instantiate(
        [&](Node& parent) -> Node& {
            Node& a = parent.addChild("a");
            a.add<Journal>(log, "a");
            a.addChild("b").add<Journal>(log, "b");
            Node& hidden = a.addChild("hidden");
            hidden.add<Journal>(log, "hidden");
            // Switched off while the template builds, so this journal gets no call until it is
            // activated below.
            hidden.setActive(false);
            EXPECT_TRUE(log.empty()) << "nothing runs while the template builds";
            return a;
        },
        w.world.root());
    // Every awake comes before the first enable, so onEnable can rely on the other parts of the
    // template being awake.
    EXPECT_EQ(Drain(log), (std::vector<std::string>{"a.awake", "b.awake", "a.enable", "b.enable"}));
    w.frames(1);
    EXPECT_EQ(Drain(log), (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update"}));

    Node& hidden = *w.world.root().find("a/hidden");
    hidden.setActive(true);
    EXPECT_EQ(Drain(log), (std::vector<std::string>{"hidden.awake", "hidden.enable"}));
    w.world.root().find("a")->setActive(false);
    // Switching off the parent disables the whole active subtree. "hidden" is switched off before
    // its first frame, so its start never runs.
    EXPECT_EQ(Drain(log), (std::vector<std::string>{"a.disable", "b.disable", "hidden.disable"}));
    w.frames(1);
    EXPECT_TRUE(Drain(log).empty()) << "inactive behaviours neither start nor update";
}

TEST(LifeCycle, DestroyWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    EngineWorld w;
    std::vector<std::string> log;
    Node& n = w.world.instantiate(
        [&](Node& parent) -> Node& {
            Node& made = parent.addChild("n");
            made.add<Journal>(log, "n");
            made.addChild("child");
            return made;
        },
        w.world.root());
    // One frame gets start out of the way, so the log below holds only the end of the life.
    w.frames(1);
    engine::Ref<Node> ref(&n);
    engine::Ref<Journal> part(n.get<Journal>());
    log.clear();

    // Destroying only marks the node. It still updates in the coming frame and is disabled and
    // destroyed after that, when both references become empty.
    n.destroy();
    EXPECT_TRUE(ref) << "still readable in the frame it was destroyed";
    EXPECT_TRUE(n.markedForDestroy());
    w.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"n.update", "n.disable", "n.destroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(part);
    EXPECT_EQ(w.world.root().find("n"), nullptr);
}

TEST(LifeCycle, PartsAddedToALiveNodeBeginAtOnce) {
    EngineWorld w;
    std::vector<std::string> log;
    Node& live = w.world.instantiate([](Node& p) -> Node& { return p.addChild("live"); }, w.world.root());
    live.add<Journal>(log, "late");
    // No start is listed, because it waits for the next frame even when awake and enable run
    // inside add.
    EXPECT_EQ(log, (std::vector<std::string>{"late.awake", "late.enable"}));
    live.addChild("runtime").add<Journal>(log, "child");
    EXPECT_EQ(log.back(), "child.enable") << "a child made at run time joins the life cycle";
}

TEST(NodeTree, PathsTransformsAndReparenting) {
    EngineWorld w;
    Node& a = w.world.root().addChild("a");
    a.setLocalPosition({100, 50});
    a.setLocalScale(2.0f);
    Node& b = a.addChild("b");
    // The parent's scale of 2 applies to this offset: 100 + 2 * 10 = 120 and 50 + 2 * -5 = 40.
    b.setLocalPosition({10, -5});
    EXPECT_EQ(w.world.root().find("a/b"), &b);
    EXPECT_EQ(w.world.root().findDeep("b"), &b);
    EXPECT_EQ(b.path(), "Canvas/a/b");
    EXPECT_EQ(b.worldPosition(), (engine::Vec2{120, 40}));

    Node& c = w.world.root().addChild("c");
    // The true keeps position and scale on screen. As c is unscaled, b must take over the factor
    // of 2 itself.
    b.setParent(c, true);
    EXPECT_EQ(b.worldPosition(), (engine::Vec2{120, 40})) << "kept in place on screen";
    EXPECT_EQ(b.worldScale(), (engine::Vec2{2, 2}));
    EXPECT_EQ(a.childCount(), 0u);

    Node& d = c.addChild("d");
    // b is already child 0 of c, so this moves d in front of it and shifts b to 1.
    d.setSiblingIndex(0);
    EXPECT_EQ(&c.child(0), &d);
    d.setAsLastSibling();
    EXPECT_EQ(&c.child(1), &d);
}

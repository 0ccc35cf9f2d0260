// Tweens: start values taken after the delay, easing, yoyo loops, completion, and killing with the node.
#include <gtest/gtest.h>

#include "EngineWorld.h"
#include "engine/Easing.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Tween.h"

using engine::Ease;
using engine::Node;
using testing_support::EngineWorld;

TEST(Easing, EveryCurveMeetsItsEnds) {
    // Walks the enum by value, so only curves declared between these two are checked.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_FLOAT_EQ(engine::ease(static_cast<Ease>(e), 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(engine::ease(static_cast<Ease>(e), 1.0f), 1.0f) << e;
    }
    // 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_FLOAT_EQ(engine::ease(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(engine::ease(Ease::OutBack, 0.7f), 1.0f) << "back overshoots";
}

TEST(Tweens, MoveWithDelayStartsFromWhereTheNodeIsThen) {
    EngineWorld w;
    Node& n = w.world.root().addChild("n");
    bool done = false;
    // With the delay the move runs from t = 0.5 to t = 1.5.
    engine::tween::moveX(n, 100.0f, 1.0f).delay(0.5f).ease(Ease::Linear).onComplete([&] { done = true; });
    w.frames(2, 0.1f);
    n.setLocalPosition({50, 0});  // moved during the delay
    w.frames(8, 0.1f);            // t = 1.0: half-way through the move
    // The start value is read when the delay ends: 50 + (100 - 50) * 0.5 = 75. Read at creation it
    // would be 0, and this would give 50.
    EXPECT_NEAR(n.localPosition().x, 75.0f, 0.01f);
    w.frames(6, 0.1f);
    EXPECT_FLOAT_EQ(n.localPosition().x, 100.0f);
    EXPECT_TRUE(done);
    EXPECT_EQ(w.world.tweens().activeCount(), 0u);
}

TEST(Tweens, YoyoLoopsEndWhereTheyBeganAndKillStopsThem) {
    EngineWorld w;
    Node& n = w.world.root().addChild("n");
    auto& img = n.add<engine::Image>();
    // Each loop lasts 0.5 s: alpha goes from 1 to 0 by t = 0.5 and is back at 1 by t = 1.0.
    engine::tween::fade(img, 0.0f, 0.5f).ease(Ease::Linear).loops(2, engine::LoopType::Yoyo);
    w.frames(5, 0.1f);
    EXPECT_NEAR(img.color.a, 0.0f, 0.01f);
    w.frames(3, 0.1f);
    // At t = 0.8 the way back is 0.3 of 0.5 s done, which gives 0.6.
    EXPECT_NEAR(img.color.a, 0.6f, 0.01f) << "on its way back";
    w.frames(3, 0.1f);
    EXPECT_FLOAT_EQ(img.color.a, 1.0f);

    // A loop count of -1 has no end, so only the kill below can stop this tween.
    engine::tween::scale(n, 3.0f, 1.0f).loops(-1, engine::LoopType::Yoyo);
    w.frames(3, 0.1f);
    engine::tween::kill(n);
    engine::Vec2 held = n.localScale();
    w.frames(3, 0.1f);
    EXPECT_EQ(n.localScale(), held);
}

TEST(Tweens, DestroyedTargetKillsItsTweens) {
    EngineWorld w;
    Node& n = w.world.root().addChild("n");
    float seen = 0;
    engine::tween::value(n, 0.0f, 1.0f, 1.0f, [&](float v) { seen = v; });
    w.frames(2, 0.1f);
    n.destroy();
    w.frames(1, 0.1f);
    // Read after the frame that follows destroy(), so the test does not depend on whether that
    // frame still updates the value.
    float last = seen;
    w.frames(5, 0.1f);
    EXPECT_EQ(seen, last);
    EXPECT_EQ(w.world.tweens().activeCount(), 0u);
}

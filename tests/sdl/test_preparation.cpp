// Pictures and sounds made on worker threads while the window opens: the scene built meanwhile waits for
// them and gets them whole, and with no sound device the clips are named but never composed. Where
// they are painted between frames instead, a frame first paints what it shows.
#include <gtest/gtest.h>

#include "Harness.h"
#include "engine/EngineWorld.h"
#include "engine/Image.h"
#include "engine/ParticleEmitter.h"
#include "layout/Art.h"
#include "layout/Scene.h"
#include "layout/Sounds.h"

namespace {

TEST(Preparation, TheSceneBuiltWhileTheWorkersRunGetsEveryPictureAndClipWhole) {
    engine::ThreadJobRunner threads;
    layout::Preparation preparation(threads);
    preparation.start(true);
    // At once, as the window build would if the renderer started faster than the workers finish.
    const engine::AudioClip& music = layout::Sounds::shared().get("music");
    EXPECT_GT(music.seconds(), 15.0f);
    const engine::Picture& bomb = layout::Art::shared().get("bomb");
    EXPECT_EQ(bomb.pixels.size(), static_cast<std::size_t>(bomb.width) * bomb.height);
    EXPECT_GT(bomb.width, 0);

    testing_support::Harness h;
    EXPECT_TRUE(h.tap("MainScreen/btn-play"));
    h.advance(1.0f);
    EXPECT_NE(h.find("GamePlay"), nullptr);
}

TEST(Preparation, AFramePaintsThePicturesItShowsAndNoOthers) {
    const layout::Art later(true);
    testing_support::EngineWorld env;
    engine::Node& root = env.world.root();
    root.addChild("panel").add<engine::Image>(&later.get("panel"));
    root.addChild("burst").add<engine::ParticleEmitter>().picture = &later.get("particle");
    engine::Node& hidden = root.addChild("hidden");
    hidden.add<engine::Image>(&later.get("circle"));
    hidden.setActive(false);
    root.addChild("off").add<engine::Image>(&later.get("ring")).enabled = false;

    layout::Preparation::paintShown(env.world, later);
    EXPECT_FALSE(later.get("panel").pixels.empty());
    EXPECT_FALSE(later.get("particle").pixels.empty());
    EXPECT_TRUE(later.get("circle").pixels.empty()) << "an inactive node shows nothing";
    EXPECT_TRUE(later.get("ring").pixels.empty()) << "nor does a disabled image";
    EXPECT_TRUE(later.get("tip-0").pixels.empty()) << "what no part shows waits for its turn";
}

TEST(Preparation, WithNoSoundDeviceEveryClipIsNamedAndNoneComposed) {
    layout::Sounds named(layout::Sounds::Composing::Never);
    for (const char* name : {"click", "place", "line-clear", "game-over", "level-up", "alert", "music"}) {
        SCOPED_TRACE(name);
        const engine::AudioClip* clip = named.find(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, name);
        EXPECT_TRUE(clip->samples.empty());
    }
}

}  // namespace

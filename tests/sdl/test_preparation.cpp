// Pictures and sounds made on worker threads while the window opens: the scene built meanwhile waits for
// them and gets them whole, and with no sound device the clips are named but never composed.
#include <gtest/gtest.h>

#include "Harness.h"
#include "layout/Art.h"
#include "layout/Scene.h"
#include "layout/Sounds.h"

namespace {

TEST(Preparation, TheSceneBuiltWhileTheWorkersRunGetsEveryPictureAndClipWhole) {
    layout::Preparation preparation;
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

TEST(Preparation, WithNoSoundDeviceEveryClipIsNamedAndNoneComposed) {
    layout::Sounds named(false);
    for (const char* name : {"click", "place", "line-clear", "game-over", "level-up", "alert", "music"}) {
        SCOPED_TRACE(name);
        const engine::AudioClip* clip = named.find(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, name);
        EXPECT_TRUE(clip->samples.empty());
    }
}

}  // namespace

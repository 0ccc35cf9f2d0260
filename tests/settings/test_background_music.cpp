// The music track: started 1 s after start-up when music is on, following the switch, and playing its
// looping track also when music was off at start-up and is switched on later.
#include <gtest/gtest.h>

#include "Harness.h"
#include "game/settings/AudioManager.h"
#include "game/settings/BackgroundMusic.h"

using game::AudioManager;
using game::BackgroundMusic;
using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

engine::AudioSource& Player(Harness& h) { return *BackgroundMusic::Instance(h.world).CurrentAudioSource; }

void ExpectLoopingTrack(Harness& h) {
    engine::AudioSource& player = Player(h);
    EXPECT_TRUE(player.isPlaying());
    ASSERT_NE(player.clip, nullptr);
    EXPECT_EQ(player.clip->name, "music");
    EXPECT_TRUE(player.loop);
}

}  // namespace

TEST(BackgroundMusic, StartsAboutOneSecondAfterStartUp) {
    Harness h;
    h.advance(0.9f);
    EXPECT_FALSE(Player(h).isPlaying());
    h.advance(0.2f);
    ExpectLoopingTrack(h);
}

TEST(BackgroundMusic, FollowsTheSwitchWhilePlaying) {
    Harness h;
    h.advance(1.2f);
    AudioManager& audio = AudioManager::Instance(h.world);
    audio.ToggleMusicStatus();
    EXPECT_FALSE(Player(h).isPlaying());
    audio.ToggleMusicStatus();
    ExpectLoopingTrack(h);
}

TEST(BackgroundMusic, OffAtStartUpStaysSilentUntilSwitchedOn) {
    HarnessOptions options;
    options.intPrefs = {{"isMusicEnabled", 1}};
    Harness h(options);
    h.advance(2.0f);
    EXPECT_FALSE(Player(h).isPlaying());
    AudioManager::Instance(h.world).ToggleMusicStatus();
    ExpectLoopingTrack(h);
}

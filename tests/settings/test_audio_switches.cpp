// The sound, music and vibration switches: what is stored, the click before the toggle, the events, the
// buttons on the settings and pause screens, and that nothing plays or vibrates while switched off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Harness.h"
#include "engine/Image.h"
#include "game/frame/ExtentionMethods.h"
#include "game/frame/StackManager.h"
#include "game/settings/AudioManager.h"
#include "layout/Art.h"
#include "layout/Sounds.h"

using game::AudioManager;
using game::ExtentionMethods::Activate;
using game::ExtentionMethods::Deactivate;
using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

// Pointers to members let one loop drive all three switches: `audio.*c.state` reads the flag and
// `audio.*c.changed` is the event that goes with it.
struct SwitchCase {
    const char* name;  // "sound" -> "btn-sound", "switch-sound-on", "isSoundEnabled"
    const char* key;
    bool AudioManager::*state;
    engine::Event<bool> AudioManager::*changed;
};

const SwitchCase kSwitches[] = {
    {"sound", "isSoundEnabled", &AudioManager::isSoundEnabled, &AudioManager::OnSoundStatusChangedEvent},
    {"music", "isMusicEnabled", &AudioManager::isMusicEnabled, &AudioManager::OnMusicStatusChangedEvent},
    {"vibes", "isVibesEnabled", &AudioManager::isVibesEnabled, &AudioManager::OnVibesStatusChangedEvent},
};

// Gives the picture's address, to be compared with Art() by identity. A missing button gives null,
// which matches no picture, so the check fails instead of crashing; a button that exists must have
// an Image.
const engine::Picture* FaceShown(Harness& h, const std::string& path) {
    engine::Node* button = h.find(path);
    return button ? button->get<engine::Image>()->picture : nullptr;
}

// The address stays comparable because it points into the shared art, not at a copy.
const engine::Picture* Art(const std::string& name) { return &layout::Art::shared().get(name); }

int Clicks(Harness& h) { return static_cast<int>(std::count(h.world.playedClips().begin(), h.world.playedClips().end(), "click")); }

}  // namespace

TEST(AudioSwitches, FreshInstallHasEverythingOnAndAnnouncesNothing) {
    Harness h;
    AudioManager& audio = AudioManager::Instance(h.world);
    int announced = 0;
    audio.OnSoundStatusChangedEvent.subscribe(&announced, [&](bool) { ++announced; });
    // Reads the stored switches again with a listener in place, so that an announcement made for
    // the default state would be counted.
    audio.initAudioStatus();
    EXPECT_TRUE(audio.isSoundEnabled);
    EXPECT_TRUE(audio.isMusicEnabled);
    EXPECT_TRUE(audio.isVibesEnabled);
    EXPECT_EQ(announced, 0);
}

TEST(AudioSwitches, EachButtonStoresItsSwitchInvertedAndBothCopiesFollow) {
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(c.name);
        Harness h;
        AudioManager& audio = AudioManager::Instance(h.world);
        auto& stack = game::StackManager::Instance(h.world);
        const std::string button = std::string("btn-") + c.name;
        const std::string face = std::string("switch-") + c.name;
        // Starts as true, so the later check for false passes only if the event really delivered
        // false.
        bool lastEvent = true;
        int events = 0;
        (audio.*c.changed).subscribe(&events, [&](bool on) {
            lastEvent = on;
            ++events;
        });

        Activate(*stack.settingsScreen);
        h.step();
        EXPECT_EQ(FaceShown(h, "Settings/" + button), Art(face + "-on"));
        ASSERT_TRUE(h.tap("Settings/" + button));
        EXPECT_FALSE(audio.*c.state);
        // Stored inverted: 1 means off and 0 means on. The default of -1 makes a key that was
        // never written fail the check.
        EXPECT_EQ(h.prefs.getInt(c.key, -1), 1);
        EXPECT_EQ(events, 1);
        EXPECT_FALSE(lastEvent);
        EXPECT_EQ(FaceShown(h, "Settings/" + button), Art(face + "-off"));

        // The pause screen's copy was hidden during the change: it shows the state as soon as it opens.
        Deactivate(*stack.settingsScreen, false);
        Activate(*stack.pauseScreen);
        // Also outlasts the input lock left by the tap on the settings screen.
        h.advance(0.3f);
        EXPECT_EQ(FaceShown(h, "Paused/" + button), Art(face + "-off"));
        ASSERT_TRUE(h.tap("Paused/" + button));
        EXPECT_TRUE(audio.*c.state);
        // The second press turns the switch back on, so the stored value goes from 1 to 0.
        EXPECT_EQ(h.prefs.getInt(c.key, -1), 0);
        EXPECT_TRUE(lastEvent);
        EXPECT_EQ(FaceShown(h, "Paused/" + button), Art(face + "-on"));
    }
}

// The click obeys the sound switch as it stands before the press. Switching off, sound is still on
// and the count rises by one; switching on, sound is still off and the count stays where it was.
TEST(AudioSwitches, TheClickPlaysBeforeTheToggle) {
    Harness h;
    Activate(*game::StackManager::Instance(h.world).settingsScreen);
    h.step();
    int before = Clicks(h);
    ASSERT_TRUE(h.tap("Settings/btn-sound"));  // switching off: heard
    EXPECT_EQ(Clicks(h), before + 1);
    h.advance(0.3f);
    ASSERT_TRUE(h.tap("Settings/btn-sound"));  // switching on: silent
    EXPECT_EQ(Clicks(h), before + 1);
    EXPECT_TRUE(AudioManager::Instance(h.world).isSoundEnabled);
}

TEST(AudioSwitches, APressInsideTheInputLockChangesNothing) {
    Harness h;
    Activate(*game::StackManager::Instance(h.world).settingsScreen);
    h.step();
    ASSERT_TRUE(h.tap("Settings/btn-music"));
    // The tap reaches the button but is ignored. Had it counted, music would be on again and the
    // stored value 0 instead of 1.
    ASSERT_TRUE(h.tap("Settings/btn-music"));
    EXPECT_FALSE(AudioManager::Instance(h.world).isMusicEnabled);
    EXPECT_EQ(h.prefs.getInt("isMusicEnabled", -1), 1);
}

TEST(AudioSwitches, SwitchesStoredOffAreReadAndShownAtOnce) {
    HarnessOptions options;
    // Music is left out on purpose to show that an absent key reads as on, next to two switches
    // stored as 1, which read as off.
    options.intPrefs = {{"isSoundEnabled", 1}, {"isVibesEnabled", 1}};
    Harness h(options);
    AudioManager& audio = AudioManager::Instance(h.world);
    EXPECT_FALSE(audio.isSoundEnabled);
    EXPECT_TRUE(audio.isMusicEnabled);
    EXPECT_FALSE(audio.isVibesEnabled);
    Activate(*game::StackManager::Instance(h.world).settingsScreen);
    h.step();
    EXPECT_EQ(FaceShown(h, "Settings/btn-sound"), Art("switch-sound-off"));
    EXPECT_EQ(FaceShown(h, "Settings/btn-music"), Art("switch-music-on"));
    EXPECT_EQ(FaceShown(h, "Settings/btn-vibes"), Art("switch-vibes-off"));
}

TEST(AudioSwitches, NothingPlaysOrVibratesWhileSwitchedOff) {
    Harness h;
    AudioManager& audio = AudioManager::Instance(h.world);
    // A reference to the live list, so every later read sees the clips added since.
    auto& played = h.world.playedClips();
    const engine::AudioClip& placed = layout::Sounds::shared().get("place");

    audio.PlaySound(&placed);
    audio.PlayLevelUpSound();
    // A null clip is accepted and adds nothing: "level-up" is still the last entry below.
    audio.PlaySound(nullptr);
    audio.PlayVibes();
    // Guards the index below; with fewer than two entries the unsigned subtraction would wrap
    // round.
    ASSERT_GE(played.size(), 2u);
    EXPECT_EQ(played[played.size() - 2], "place");
    EXPECT_EQ(played.back(), "level-up");
    EXPECT_EQ(h.platform.vibrations, 1);

    // Both switches start on in a fresh install, so one toggle each turns them off.
    audio.ToggleSoundStatus();
    audio.ToggleVibesStatus();
    // Taken after the toggles, so that the comparison covers just the calls below.
    std::size_t heard = played.size();
    audio.PlayButtonClickSound();
    audio.PlaySound(&placed);
    audio.PlayGameOverSound();
    audio.PlayGainCoinSound();
    audio.PlayTutorialCompleteSound();
    audio.PlayLevelUpSound();
    audio.PlayVibes();
    EXPECT_EQ(played.size(), heard);
    EXPECT_EQ(h.platform.vibrations, 1);
}

// The sound device: voices play, pause, resume and stop, and a crowd of one-shots never takes a voice's
// channel.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/AudioClip.h"
#include "sdl/MixerAudio.h"

namespace {

engine::AudioClip Tone(const char* name, double seconds, int rate = 22050) {
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.05));
    return engine::AudioClip(name, rate, std::move(pcm));
}

struct Device {
    std::vector<std::string> logs;
    std::unique_ptr<sdl::MixerAudio> audio;
    Device() {
        audio = sdl::MixerAudio::Open([this](engine::LogLevel, const std::string& m) { logs.push_back(m); });
    }
    ~Device() {
        audio.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

TEST(MixerAudio, VoicesPlayPauseResumeAndStop) {
    Device d;
    ASSERT_TRUE(d.audio) << (d.logs.empty() ? "" : d.logs.back());
    engine::AudioClip music = Tone("music", 2.0);
    int voice = d.audio->openVoice();
    EXPECT_FALSE(d.audio->isPlaying(voice)) << "silent until played";
    d.audio->play(voice, music, true, 0.8f);
    EXPECT_TRUE(d.audio->isPlaying(voice));
    d.audio->pause(voice);
    EXPECT_FALSE(d.audio->isPlaying(voice));
    d.audio->resume(voice);
    EXPECT_TRUE(d.audio->isPlaying(voice));
    d.audio->stop(voice);
    EXPECT_FALSE(d.audio->isPlaying(voice));
    d.audio->play(voice, music, true, 0.8f);
    EXPECT_TRUE(d.audio->isPlaying(voice)) << "a stopped voice plays again";
    EXPECT_TRUE(d.logs.empty()) << d.logs.front();
}

// A clip composed after the first frame may be asked for before it is: a one-shot of it is dropped without
// an error, and a voice waits for it, counts as playing (so it is not asked again), keeps a pause, and
// starts in the first frame once the clip is there.
TEST(MixerAudio, AVoiceAskedForAClipNotComposedYetStartsOnceItIs) {
    Device d;
    ASSERT_TRUE(d.audio);
    engine::AudioClip music("music", 22050, {});
    d.audio->playOneShot(music, 1.0f);
    int voice = d.audio->openVoice();
    d.audio->play(voice, music, true, 1.0f);
    EXPECT_TRUE(d.audio->isPlaying(voice));
    d.audio->update();
    EXPECT_EQ(Mix_Playing(-1), 0) << "nothing to play yet";
    d.audio->pause(voice);
    EXPECT_FALSE(d.audio->isPlaying(voice));

    music.samples = Tone("music", 2.0).samples;
    d.audio->update();
    EXPECT_EQ(Mix_Playing(-1), 0) << "paused, it stays waiting";
    d.audio->resume(voice);
    d.audio->update();
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(d.audio->isPlaying(voice));
    d.audio->stop(voice);
    EXPECT_FALSE(d.audio->isPlaying(voice));
    EXPECT_TRUE(d.logs.empty()) << d.logs.front();
}

TEST(MixerAudio, OneShotsAndVoicesNeverCutEachOther) {
    Device d;
    ASSERT_TRUE(d.audio);
    engine::AudioClip music = Tone("music", 2.0, 44100), effect = Tone("effect", 1.0);
    for (int i = 0; i < 12; ++i) d.audio->playOneShot(effect, 0.5f);
    ASSERT_EQ(Mix_Playing(-1), 12) << "one-shots overlap";
    int a = d.audio->openVoice(), b = d.audio->openVoice();
    EXPECT_NE(a, b);
    d.audio->play(a, music, true, 1.0f);
    EXPECT_EQ(Mix_Playing(-1), 13) << "a voice starting takes no one-shot's channel";
    d.audio->play(b, effect, false, 1.0f);
    for (int i = 0; i < 64; ++i) d.audio->playOneShot(effect, 0.5f);
    EXPECT_TRUE(d.audio->isPlaying(a));
    EXPECT_TRUE(d.audio->isPlaying(b));
    d.audio->pause(a);
    EXPECT_FALSE(d.audio->isPlaying(a));
    EXPECT_TRUE(d.audio->isPlaying(b)) << "each voice is its own";
}

}  // namespace

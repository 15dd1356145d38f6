/*
 * Runs the SDL audio device on SDL's dummy driver, so no sound hardware is needed, and checks
 * voice counts, sample copies and the fallback to the headless device. Open gives back a device of
 * either kind, and a dynamic_cast tells which; tests that need the SDL one skip when they get the
 * other. The driver is chosen through an environment variable, so it has to be set before Open.
 * Locals are destroyed in reverse order, which closes the device before the variable is put back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/backend/headless/HeadlessAudioDevice.hpp"
#include "engine/backend/sdl/SdlAudioDevice.hpp"
#include "engine/core/GameObject.hpp"
#include "tests/testkit/EngineHarness.hpp"

using namespace fg;

namespace {

// Runs with the named SDL audio driver and puts the previous choice back afterwards.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        // The old value is copied into a string because setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        // With no earlier value, previous stays empty and the variable is removed again.
        if (previous.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    }

private:
    std::string previous;
};

// Makes a mono square wave that flips sign every 20 samples. At the default rate 0.2 seconds gives
// 4410 samples and a tone of about 551 Hz.
std::shared_ptr<const AudioClip> Beep(const char* name, double seconds, int rate = 22050) {
    std::vector<int16_t> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>((i / 20) % 2 ? 4000 : -4000);
    return AudioClip::Create(name, std::move(s), rate, 1);
}

TEST(SdlAudioDeviceTest, OpensOnTheDummyDriverAndPlaysWithoutError) {
    AudioDriver driver("dummy");
    LogCapture cap;
    auto device = SdlAudioDevice::Open();
    auto* sdl = dynamic_cast<SdlAudioDevice*>(device.get());
    if (!sdl) {
        // No dummy driver in this SDL build: the fallback must have said so.
        EXPECT_EQ(cap.Count(LogLevel::Warning, "silence"), 1);
        GTEST_SKIP() << "SDL has no dummy audio driver here";
    }
    auto clip = Beep("beep", 0.2);
    auto music = Beep("music", 0.5);
    VoiceId a = sdl->Start(clip, 1.0f, false, 0);
    VoiceId b = sdl->Start(clip, 0.5f, false, 0);
    // The clip lasts 0.5 seconds, so 0.25 starts it at its middle.
    VoiceId m = sdl->Start(music, 0.7f, true, 0.25);  // part-way in, then round again
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(m, 0u);
    EXPECT_EQ(sdl->VoiceCount(), 3u);
    sdl->SetPaused(m, true);
    sdl->SetVolume(a, 0.2f);
    sdl->SetPaused(m, false);
    sdl->Stop(b);
    sdl->Stop(b);  // twice: ignored
    sdl->Update(0.016);
    // The first beep and the looping music remain; stopping b twice must take away one voice, not
    // two.
    EXPECT_EQ(sdl->VoiceCount(), 2u);
    // More one-shots than the mixer starts with: channels are added.
    std::vector<VoiceId> many;
    for (int i = 0; i < 40; ++i) many.push_back(sdl->Start(clip, 0.1f, false, 0));
    for (VoiceId v : many) EXPECT_NE(v, 0u);
    EXPECT_EQ(cap.Count(LogLevel::Warning, ""), 0);
    EXPECT_EQ(cap.Count(LogLevel::Error, ""), 0);
}

// A clip already in the device's format plays from its own samples (one copy of the sound in
// memory); another is converted once, and the copy goes when the clip does.
TEST(SdlAudioDeviceTest, ClipInTheDeviceFormatIsNotCopied) {
    AudioDriver driver("dummy");
    auto device = SdlAudioDevice::Open(44100);
    auto* sdl = dynamic_cast<SdlAudioDevice*>(device.get());
    if (!sdl) GTEST_SKIP() << "SDL has no dummy audio driver here";
    // A fifth of a second: 8820 frames of two values each.
    std::vector<int16_t> stereo(44100 / 5 * 2);
    // Forty interleaved values are 20 frames, so both sides carry the same wave.
    for (size_t i = 0; i < stereo.size(); ++i) stereo[i] = static_cast<int16_t>((i / 40) % 2 ? 3000 : -3000);
    auto native = AudioClip::Create("native", std::move(stereo), 44100, 2);
    VoiceId a = sdl->Start(native, 1.0f, false, 0);
    VoiceId b = sdl->Start(native, 1.0f, true, 0.1);  // part-way in, a view of the same samples
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    // Rate and channel count both match the opened device, so neither voice may need a converted
    // copy, not even the one that starts at an offset.
    EXPECT_EQ(sdl->CopiedBytes(), 0u);

    auto other = Beep("mono", 0.2);  // 22,050 Hz, one channel
    VoiceId c = sdl->Start(other, 1.0f, false, 0);
    EXPECT_NE(c, 0u);
    EXPECT_GT(sdl->CopiedBytes(), 0u);
    sdl->Stop(c);
    // The copy can go only once nobody uses the clip: the voice is stopped first, then the test
    // gives up its own reference, and the next Update is where the release is expected to show.
    other.reset();
    sdl->Update(0.016);
    EXPECT_EQ(sdl->CopiedBytes(), 0u);
    // The two native voices must survive the clean-up of the other clip.
    EXPECT_EQ(sdl->VoiceCount(), 2u);
}

// The game's own layout: a mono mixer plays mono clips in place.
TEST(SdlAudioDeviceTest, MonoDevicePlaysMonoClipsInPlace) {
    AudioDriver driver("dummy");
    // Rate and channel count are the ones Beep produces by default, so its clips need no
    // conversion here.
    auto device = SdlAudioDevice::Open(22050, 1);
    auto* sdl = dynamic_cast<SdlAudioDevice*>(device.get());
    if (!sdl) GTEST_SKIP() << "SDL has no dummy audio driver here";
    auto clip = Beep("mono", 0.3);
    EXPECT_NE(sdl->Start(clip, 1.0f, false, 0), 0u);
    EXPECT_NE(sdl->Start(clip, 1.0f, true, 0.1), 0u);
    EXPECT_EQ(sdl->CopiedBytes(), 0u);
}

TEST(SdlAudioDeviceTest, SecondOpenWhileOneIsOpenFallsBackToSilence) {
    AudioDriver driver("dummy");
    auto first = SdlAudioDevice::Open();
    if (!dynamic_cast<SdlAudioDevice*>(first.get())) GTEST_SKIP() << "SDL has no dummy audio driver here";
    // Capturing starts after the first Open, so only messages of the second one are counted.
    LogCapture cap;
    auto second = SdlAudioDevice::Open();
    EXPECT_NE(dynamic_cast<HeadlessAudioDevice*>(second.get()), nullptr);
    EXPECT_EQ(cap.Count(LogLevel::Warning, "already open"), 1);
}

TEST(SdlAudioDeviceTest, DeviceThatCannotOpenGivesAWarningAndSilence) {
    AudioDriver driver("no-such-driver");
    LogCapture cap;
    auto device = SdlAudioDevice::Open();
    // Callers get a usable device even on failure, so they need no null check of their own.
    ASSERT_NE(device, nullptr);
    EXPECT_NE(dynamic_cast<HeadlessAudioDevice*>(device.get()), nullptr);
    EXPECT_EQ(cap.Count(LogLevel::Warning, "silence"), 1);
    EXPECT_EQ(cap.Count(LogLevel::Error, ""), 0) << "not a failure of the game";
}

TEST(SdlAudioDeviceTest, SourcesPlayThroughTheRealDevice) {
    AudioDriver driver("dummy");
    test::EngineHarness h{1.0 / 60};
    auto device = SdlAudioDevice::Open();
    if (!dynamic_cast<SdlAudioDevice*>(device.get())) GTEST_SKIP() << "SDL has no dummy audio driver here";
    // The pointer is taken before the device is moved into the audio system, because the local
    // variable is empty afterwards. It stays usable as long as the harness keeps that system.
    auto* sdl = static_cast<SdlAudioDevice*>(device.get());
    h.Get().AddSystem<AudioSystem>(std::move(device));
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetClip(Beep("music", 0.5));
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(Beep("hit", 0.05));
    h.Step(3);
    EXPECT_TRUE(source->isPlaying());
    // The looping clip and the one-shot each hold a voice of their own.
    EXPECT_EQ(sdl->VoiceCount(), 2u);
    source->Pause();
    h.Step(2);
    source->UnPause();
    source->SetTime(0.25f);
    h.Step(2);
    source->Stop();
    EXPECT_EQ(sdl->VoiceCount(), 0u);
    EXPECT_EQ(h.log.Count(LogLevel::Error, ""), 0);
}

}  // namespace

/*
 * Checks the silent audio device by its arithmetic: voices are started from tiny clips, then
 * Render output and voice state are compared with exact values. At 1000 frames a second one frame
 * lasts a millisecond, so times in seconds convert to sample positions by eye. Update moves voices
 * on, while Render only reads from where they are.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/backend/headless/HeadlessAudioDevice.hpp"

using namespace fg;

namespace {

constexpr int kRate = 1000;

std::shared_ptr<const AudioClip> Mono(const char* name, std::vector<int16_t> s) {
    return AudioClip::Create(name, std::move(s), kRate, 1);
}

// Left channel of a stereo render.
std::vector<int16_t> Left(const std::vector<int16_t>& stereo) {
    std::vector<int16_t> out;
    // Stereo samples alternate left, right, so every second value from index 0 is the left side.
    for (size_t i = 0; i < stereo.size(); i += 2) out.push_back(stereo[i]);
    return out;
}

TEST(HeadlessAudioDeviceTest, RenderSumsVoicesAtTheirVolumesUntilEachEnds) {
    HeadlessAudioDevice d(kRate);
    d.Start(Mono("long", std::vector<int16_t>(100, 1000)), 0.5f, false, 0);
    d.Start(Mono("short", std::vector<int16_t>(4, 2000)), 1.0f, false, 0);
    auto out = d.Render(0.006);  // six frames at 1 kHz
    ASSERT_EQ(out.size(), 12u);
    // 1000 x 0.5 + 2000 = 2500 while both play; the short clip ends after four frames and leaves
    // 500.
    EXPECT_EQ(Left(out), (std::vector<int16_t>{2500, 2500, 2500, 2500, 500, 500}));
    EXPECT_EQ(out[1], out[0]) << "a mono clip sounds on both sides";
}

TEST(HeadlessAudioDeviceTest, RenderStartsWhereVoicesAreAndDoesNotMoveThem) {
    HeadlessAudioDevice d(kRate);
    VoiceId v = d.Start(Mono("ramp", {0, 100, 200, 300}), 1.0f, true, 0);
    d.Update(0.002);
    // Two milliseconds put the voice on sample 2, so four frames read samples 2, 3, 0, 1.
    EXPECT_EQ(Left(d.Render(0.004)), (std::vector<int16_t>{200, 300, 0, 100})) << "a loop wraps";
    EXPECT_EQ(d.Find(v)->time, 0.002);
    d.SetPaused(v, true);
    EXPECT_EQ(Left(d.Render(0.002)), (std::vector<int16_t>{0, 0})) << "a paused voice is silent";
}

TEST(HeadlessAudioDeviceTest, StereoClipsKeepTheirSidesAndLoudSumsClip) {
    HeadlessAudioDevice d(kRate);
    d.Start(AudioClip::Create("stereo", {1000, -1000, 1000, -1000}, kRate, 2), 1.0f, false, 0);
    EXPECT_EQ(d.Render(0.001), (std::vector<int16_t>{1000, -1000}));
    d.Start(Mono("loud", std::vector<int16_t>(2, 32000)), 1.0f, false, 0);
    // Left would be 1000 + 32000 = 33000, past the 16-bit limit, and is held at 32767; right is
    // -1000 + 32000.
    EXPECT_EQ(d.Render(0.001), (std::vector<int16_t>{32767, 31000}));
}

TEST(HeadlessAudioDeviceTest, VoicesEndStopAndLevelByTheirIds) {
    HeadlessAudioDevice d(kRate);
    auto clip = Mono("c", std::vector<int16_t>(10, 1));  // 10 ms
    VoiceId a = d.Start(clip, 1, false, 0);
    VoiceId b = d.Start(clip, 1, false, 0.005);
    EXPECT_NE(a, b);
    d.SetVolume(a, 0.25f);
    EXPECT_EQ(d.Find(a)->volume, 0.25f);
    d.Update(0.006);
    EXPECT_NE(d.Find(a), nullptr);
    // With 5 ms left of its 10, b cannot outlast a 6 ms update.
    EXPECT_EQ(d.Find(b), nullptr) << "b started half-way and has ended";
    d.Stop(a);
    EXPECT_TRUE(d.Voices().empty());
    d.Stop(a);  // again: ignored
    d.SetPaused(a, true);
    // Id 0 means no voice was started.
    EXPECT_EQ(d.Start(nullptr, 1, false, 0), 0u);
}

}  // namespace

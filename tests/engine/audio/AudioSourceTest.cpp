/*
 * Checks that an AudioSource and the audio device behind it agree on what is playing, how far
 * along it is and how loud. The fixture registers an AudioSystem with a headless device, and the
 * tests call the source, step whole frames and compare its time and flags with the device's list
 * of voices. A source can sound through one main clip and through any number of one-shots on top
 * of it. The final tests cover a system with no chosen device and one whose device opens late,
 * where the source's own state has to carry the playback.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/backend/headless/HeadlessAudioDevice.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/StartupClock.hpp"
#include "engine/core/Time.hpp"
#include "tests/testkit/EngineHarness.hpp"

using namespace fg;

namespace {

constexpr double kFrame = 0.125;  // exact in binary, so times compare exactly
// One sample lasts 1 ms, so a frame of 0.125 s covers exactly 125 samples.
constexpr int kRate = 1000;

// A clip holding one constant sample value, `seconds` long.
std::shared_ptr<const AudioClip> Tone(const char* name, double seconds, int16_t value = 1000) {
    // The sample count is the duration times the rate, cut to a whole number. It must not come out
    // as zero, since Create refuses an empty buffer and returns null.
    return AudioClip::Create(name, std::vector<int16_t>(static_cast<size_t>(seconds * kRate), value), kRate,
                             1);
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto d = std::make_unique<HeadlessAudioDevice>(kRate);
        // The raw pointer is taken before ownership moves into the system, which keeps the device
        // alive while the tests look into it.
        device = d.get();
        // Registered before the first AudioSource exists. Otherwise that source finds no system
        // and logs an error, as the test with no device shows.
        h.Get().AddSystem<AudioSystem>(std::move(d));
        source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        h.Step();  // the first frame has no time in it
    }
    // The one voice of `clipName` on the device, or nullptr.
    const HeadlessAudioDevice::Voice* VoiceOf(const std::string& clipName) const {
        // Scans to the end instead of stopping at the first match, so a duplicate voice fails the
        // test. The result points into the device's list, so look it up again after a step or any
        // call that may change the voices.
        const HeadlessAudioDevice::Voice* found = nullptr;
        for (const auto& v : device->Voices())
            if (v.clip->name() == clipName) {
                EXPECT_EQ(found, nullptr) << "more than one voice of " << clipName;
                found = &v;
            }
        return found;
    }

    test::EngineHarness h{kFrame};
    HeadlessAudioDevice* device = nullptr;
    AudioSource* source = nullptr;
};

// One row of a playback script: `act` may be empty, and `time` and `playing` are what must hold
// after `frames` frames. Rows run on the same source, so each starts where the one before ended.
struct TimelineStep {
    const char* what;
    std::function<void(AudioSource&)> act;
    int frames;
    double time;
    bool playing;
};

// Runs the steps and checks the source and the device agree at every one.
void RunTimeline(test::EngineHarness& h, AudioSource& s, const HeadlessAudioDevice& device,
                 const std::vector<TimelineStep>& steps) {
    for (const TimelineStep& st : steps) {
        SCOPED_TRACE(st.what);
        // The action comes before the frames, so its effect is included in the expected time: Play
        // with 2 frames reads 0.25.
        if (st.act) st.act(s);
        h.Step(st.frames);
        EXPECT_EQ(s.time(), st.time);
        EXPECT_EQ(s.isPlaying(), st.playing);
        // A source that is not playing may still have a paused voice on the device, so the device
        // is compared only while playing. The count of one means these scripts must not use
        // one-shots.
        if (st.playing) {
            ASSERT_EQ(device.Voices().size(), 1u);
            EXPECT_EQ(device.Voices()[0].time, st.time) << "the device tracks the source";
            EXPECT_FALSE(device.Voices()[0].paused);
        }
    }
}

TEST_F(AudioSourceTest, PlayAdvancesPauseHoldsUnpauseResumesAndTheEndStops) {
    source->SetClip(Tone("music", 1.0));
    RunTimeline(h, *source, *device,
                {
                    {"play", [](AudioSource& s) { s.Play(); }, 2, 0.25, true},
                    {"pause", [](AudioSource& s) { s.Pause(); }, 4, 0.25, false},
                    {"unpause", [](AudioSource& s) { s.UnPause(); }, 2, 0.5, true},
                    {"to just before the end", nullptr, 3, 0.875, true},
                    {"past the end", nullptr, 1, 0.0, false},
                });
    // The last row reached 1.0 s, the clip's full length: the voice is removed and the time goes
    // back to 0, unlike a pause, which keeps both.
    EXPECT_TRUE(device->Voices().empty());
    ASSERT_NE(source->clip(), nullptr) << "the clip stays on the source";
    EXPECT_EQ(source->clipName(), "music");
}

TEST_F(AudioSourceTest, PausedVoiceHoldsOnTheDeviceToo) {
    source->SetClip(Tone("music", 1.0));
    source->Play();
    h.Step(2);
    source->Pause();
    h.Step(3);
    const auto* v = VoiceOf("music");
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->paused);
    EXPECT_EQ(v->time, 0.25);
    // A paused voice stays in the list with its position, but does not count as playing.
    EXPECT_EQ(device->CountPlaying("music"), 0);
}

TEST_F(AudioSourceTest, LoopingWrapsAndKeepsPlaying) {
    source->SetClip(Tone("music", 1.0));
    source->SetLoop(true);
    // 8 frames are exactly 1.0 s, which reads as 0.0 but still playing. 10 more make 1.25 s, past
    // another wrap to 0.25. Turning the loop off does not cut the sound: it runs on to 0.875 and
    // stops at the next end.
    RunTimeline(h, *source, *device,
                {
                    {"play", [](AudioSource& s) { s.Play(); }, 8, 0.0, true},
                    {"second time round", nullptr, 10, 0.25, true},
                    {"loop turned off: ends at the next end", [](AudioSource& s) { s.SetLoop(false); }, 5,
                     0.875, true},
                    {"ends", nullptr, 1, 0.0, false},
                });
}

TEST_F(AudioSourceTest, PlayRestartsAPlayingSourceAndResumesAPausedOne) {
    source->SetClip(Tone("music", 1.0));
    // The same call does two things depending on state. While playing at 0.375 it goes back to 0,
    // so one frame later the time is 0.125; while paused at 0.125 it carries on to 0.25.
    RunTimeline(h, *source, *device,
                {
                    {"play", [](AudioSource& s) { s.Play(); }, 3, 0.375, true},
                    {"play again restarts", [](AudioSource& s) { s.Play(); }, 1, 0.125, true},
                    {"pause", [](AudioSource& s) { s.Pause(); }, 2, 0.125, false},
                    {"play resumes", [](AudioSource& s) { s.Play(); }, 1, 0.25, true},
                });
}

TEST_F(AudioSourceTest, StopRewindsAndSetTimeMovesTheNextPlay) {
    source->SetClip(Tone("music", 1.0));
    RunTimeline(h, *source, *device,
                {
                    {"play", [](AudioSource& s) { s.Play(); }, 3, 0.375, true},
                    {"stop", [](AudioSource& s) { s.Stop(); }, 2, 0.0, false},
                    {"play from the start", [](AudioSource& s) { s.Play(); }, 1, 0.125, true},
                    {"jump while playing", [](AudioSource& s) { s.SetTime(0.5f); }, 1, 0.625, true},
                });
    // Keeping the position across a track change: new clip, restore the time, play.
    float kept = source->time();
    source->SetClip(Tone("battle", 2.0));
    EXPECT_FALSE(source->isPlaying()) << "a new clip stops the old one";
    source->SetTime(kept);
    // Play on a stopped source starts from the time that was set, not from 0: 0.625 plus one frame
    // is 0.75.
    source->Play();
    h.Step(1);
    EXPECT_EQ(source->time(), 0.75f);
    EXPECT_EQ(VoiceOf("music"), nullptr);
    ASSERT_NE(VoiceOf("battle"), nullptr);
    EXPECT_EQ(VoiceOf("battle")->time, 0.75);
}

TEST_F(AudioSourceTest, SameClipAgainChangesNothing) {
    auto music = Tone("music", 1.0);
    source->SetClip(music);
    source->Play();
    h.Step(2);
    // Passes the very same clip object. Unlike a different clip, it must neither stop the sound
    // nor rewind it.
    source->SetClip(music);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.25f);
}

TEST_F(AudioSourceTest, OneShotsOverlapEndOnTheirOwnAndLeaveTheClipAlone) {
    auto music = Tone("music", 4.0);
    auto hit = Tone("hit", 0.5);
    source->SetClip(music);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(hit, 1);
    h.Step(1);
    source->PlayOneShot(hit, 1);
    EXPECT_EQ(device->CountPlaying("hit"), 2) << "one-shots overlap";
    EXPECT_EQ(source->clip(), music) << "a one-shot does not replace the clip";
    // The first hit started one frame before the second. After 1 + 3 frames it has used its 0.5 s
    // while the second has one frame left, which the next Step takes.
    h.Step(3);  // the first has run 0.5 s
    EXPECT_EQ(device->CountPlaying("hit"), 1);
    h.Step(1);
    EXPECT_EQ(device->CountPlaying("hit"), 0);
    EXPECT_EQ(device->CountPlaying("music"), 1);
    EXPECT_EQ(source->time(), 0.625f) << "the clip ran on underneath";
}

TEST_F(AudioSourceTest, OneShotsAloneMakeTheSourcePlayingAndStopCutsThemAll) {
    auto hit = Tone("hit", 0.5);
    source->PlayOneShot(hit);
    source->PlayOneShot(hit);
    // isPlaying counts one-shots as well, though no clip was ever set here.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip(), nullptr);
    h.Step(1);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // 10 frames are 1.25 s, more than twice the length of the hit, so both voices would have ended
    // if pausing did not hold them.
    h.Step(10);
    source->UnPause();
    EXPECT_EQ(device->CountPlaying("hit"), 2) << "pause held them";
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(device->Voices().empty());
    source->PlayOneShot(hit);
    h.Step(4);
    EXPECT_FALSE(source->isPlaying()) << "ended by itself";
    EXPECT_TRUE(device->Voices().empty());
}

TEST_F(AudioSourceTest, VolumeAndMuteApplyAtOnceToTheClipAndTheOneShots) {
    source->SetClip(Tone("music", 2.0));
    source->Play();
    source->PlayOneShot(Tone("hit", 2.0), 0.5f);
    struct Case {
        const char* what;
        std::function<void(AudioSource&)> act;
        float music, hit;
    };
    // The rows build on each other: "unmuted" expects the 0.4 set two rows earlier, so muting must
    // not overwrite the volume. A one-shot's loudness is its own 0.5 times the source's, after the
    // source's value is held between 0 and 1.
    const Case cases[] = {
        {"full", [](AudioSource&) {}, 1.0f, 0.5f},
        {"lowered", [](AudioSource& s) { s.SetVolume(0.4f); }, 0.4f, 0.2f},
        {"muted", [](AudioSource& s) { s.SetMute(true); }, 0, 0},
        {"unmuted", [](AudioSource& s) { s.SetMute(false); }, 0.4f, 0.2f},
        {"above 1 is 1", [](AudioSource& s) { s.SetVolume(3); }, 1, 0.5f},
        {"below 0 is 0", [](AudioSource& s) { s.SetVolume(-1); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act(*source);
        ASSERT_NE(VoiceOf("music"), nullptr);
        // Checked before the Step, so a change has to reach the device inside the call itself and
        // not on the next frame.
        EXPECT_FLOAT_EQ(VoiceOf("music")->volume, c.music);
        EXPECT_FLOAT_EQ(VoiceOf("hit")->volume, c.hit);
        h.Step();
    }
    EXPECT_EQ(source->time(), 0.75f) << "muted or not, time goes on";
    source->SetVolume(std::nanf(""));
    EXPECT_EQ(source->volume(), 0.0f);
    // Only the value that is not a number is logged; 3 and -1 were brought into range above
    // without a warning.
    EXPECT_EQ(h.log.Count(LogLevel::Warning, "volume"), 1);
}

TEST_F(AudioSourceTest, LouderThanFullOneShotIsHeldAtFull) {
    source->PlayOneShot(Tone("hit", 1.0), 1.15f);  // a delayed effect plays 0.15 louder
    ASSERT_NE(VoiceOf("hit"), nullptr);
    EXPECT_EQ(VoiceOf("hit")->volume, 1.0f);
}

TEST_F(AudioSourceTest, MissingClipIsSilentAndLogged) {
    source->Play();
    source->PlayOneShot(nullptr);
    h.Step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(device->Voices().empty());
    // Play without a clip and PlayOneShot with null each log their own message once, so the log
    // tells which call went wrong.
    EXPECT_EQ(h.log.Count(LogLevel::Warning, "no clip"), 1);
    EXPECT_EQ(h.log.Count(LogLevel::Warning, "without a clip"), 1);
}

TEST_F(AudioSourceTest, DisabledSourceStopsAndRefusesToPlay) {
    source->SetClip(Tone("music", 1.0));
    source->Play();
    h.Step(2);
    source->gameObject().SetActive(false);
    // Checked without a Step in between: deactivating the object stops the source and removes its
    // voice at once.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(device->Voices().empty());
    source->Play();
    EXPECT_EQ(h.log.Count(LogLevel::Warning, "disabled AudioSource"), 1);
    source->gameObject().SetActive(true);
    EXPECT_FALSE(source->isPlaying()) << "re-enabling does not resume";
    // It had reached 0.25 s, so being disabled rewinds the source as Stop does, rather than
    // holding the position like a pause.
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, DestroyedSourceLeavesNoVoice) {
    source->SetClip(Tone("music", 1.0));
    source->Play();
    source->PlayOneShot(Tone("hit", 1.0));
    GameObject::Destroy(&source->gameObject());
    h.Step();
    EXPECT_TRUE(device->Voices().empty());
    h.Step(3);  // the system no longer ticks it
}

TEST_F(AudioSourceTest, TimeRunsOnUnscaledTime) {
    source->SetClip(Tone("music", 1.0));
    source->Play();
    Time::SetTimeScale(0);
    h.Step(4);
    EXPECT_EQ(source->time(), 0.5f) << "a paused game still plays its sounds";
    Time::SetTimeScale(1);
}

TEST_F(AudioSourceTest, InvalidTimeIsLoggedAndTimePastTheEndWraps) {
    source->SetClip(Tone("music", 1.0));
    source->SetTime(-3);
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(h.log.Count(LogLevel::Warning, "time"), 1);
    // 2.25 s in a 1 s clip wraps to 0.25, while the negative time above became 0 with a warning.
    source->SetTime(2.25f);
    EXPECT_EQ(source->time(), 0.25f);
}

TEST(AudioClipTest, BadBuffersAreRefusedWithAnError) {
    struct Case {
        const char* what;
        size_t samples;
        int rate, channels;
        const char* logged;
    };
    // The last row has enough samples and valid settings, but 11 samples do not divide into frames
    // of two.
    const Case cases[] = {
        {"no samples", 0, 1000, 1, "0 samples"},
        {"no rate", 10, 0, 1, "sample rate 0"},
        {"three channels", 12, 1000, 3, "3 channels"},
        {"half a stereo frame", 11, 1000, 2, "11 samples"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture cap;
        EXPECT_EQ(AudioClip::Create("bad", std::vector<int16_t>(c.samples), c.rate, c.channels), nullptr);
        EXPECT_EQ(cap.Count(LogLevel::Error, c.logged), 1);
    }
    auto ok = AudioClip::Create("ok", std::vector<int16_t>(8820), 44100, 2);
    ASSERT_NE(ok, nullptr);
    // 8820 samples in two channels are 4410 frames, and 4410 / 44100 is 0.1 s. Dividing the
    // samples by the rate alone would give twice the length.
    EXPECT_EQ(ok->frameCount(), 4410u);
    EXPECT_FLOAT_EQ(ok->length(), 0.1f);
    // Two clips with the same name still get different ids, so an id stands for one clip object
    // and not for its name.
    EXPECT_NE(ok->Id(), AudioClip::Create("ok", std::vector<int16_t>(2), 44100, 2)->Id());
}

// The engine knows no audio backend: the app chooses the device. Without one the first source
// says so, and the sources go on keeping their state in silence.
TEST(AudioSystemTest, WithNoDeviceChosenTheFirstSourceSaysSoAndStaysSilent) {
    test::EngineHarness h{kFrame};
    auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
    // The test never adds a system, so the one found here came into being with the first source.
    auto* system = h.Get().GetSystem<AudioSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "no audio system was registered at start"), 1);
    EXPECT_EQ(dynamic_cast<HeadlessAudioDevice*>(&system->Device()), nullptr);
    s->SetClip(Tone("music", 1.0));
    s->Play();
    h.Step(3);  // the first frame has no time in it
    // Only two of the three frames carry time, so 2 x 0.125 s. The source keeps its own clock and
    // does not need a device to advance.
    EXPECT_EQ(s->time(), 0.25f);
}

// The sound card opens only after the first frame the player saw; what already sounds goes on
// through it from where it stands, looping, paused and one-shots alike.
TEST_F(AudioSourceTest, LateDeviceOpensAfterTheFirstFramePresentedAndPlaysOnFromThere) {
    // The flag belongs to the process and not to the harness. A frame presented earlier in the
    // same process would make the test meaningless, so it stops here.
    ASSERT_FALSE(StartupClock::FirstFrameSeen()) << "each test runs in its own process";
    HeadlessAudioDevice* late = nullptr;
    int opened = 0;
    // The factory captures locals by reference and may run during any later Step, so they have to
    // outlive the last one.
    h.Get().GetSystem<AudioSystem>()->OpenDeviceAfterFirstFrame([&] {
        ++opened;
        auto d = std::make_unique<HeadlessAudioDevice>(kRate);
        late = d.get();
        return d;
    });
    source->SetClip(Tone("music", 1.0));
    source->SetLoop(true);
    source->Play();
    auto* other = GameObject::Create("other")->AddComponent<AudioSource>();
    other->SetClip(Tone("held", 2.0));
    other->Play();
    h.Step(11);  // 1.25 s: the loop has wrapped once
    other->Pause();
    source->PlayOneShot(Tone("click", 1.0), 0.5f);
    h.Step(2);
    // 13 frames have been stepped, but stepping alone does not count as presenting: only the
    // StartupClock call below opens the way.
    EXPECT_EQ(opened, 0) << "nothing is presented yet: no device probing";

    StartupClock::FirstFramePresented("test");
    h.Step();
    ASSERT_EQ(opened, 1);
    ASSERT_NE(late, nullptr);
    // The system has changed over to the new device, so the checks from here on read `late` and no
    // longer the fixture's `device`.
    EXPECT_EQ(&h.Get().GetSystem<AudioSystem>()->Device(), late);
    auto voice = [&](const char* name) {
        const HeadlessAudioDevice::Voice* found = nullptr;
        for (const auto& v : late->Voices())
            if (v.clip->name() == name) found = &v;
        return found;
    };
    const HeadlessAudioDevice::Voice* music = voice("music");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->loop);
    // 11 + 2 + 1 frames are 1.75 s, which a looping 1 s clip shows as 0.75.
    EXPECT_EQ(source->time(), 0.75f) << "the loop went on without a device";
    EXPECT_EQ(music->time, 0.75) << "the music goes on where it stood, not from the start";
    const HeadlessAudioDevice::Voice* held = voice("held");
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->paused);
    // Paused after 11 frames, 11 x 0.125 s. It has to arrive on the new device still paused, or it
    // would start sounding by itself.
    EXPECT_EQ(held->time, 1.375);
    const HeadlessAudioDevice::Voice* click = voice("click");
    ASSERT_NE(click, nullptr);
    EXPECT_FALSE(click->loop);
    EXPECT_FLOAT_EQ(click->volume, 0.5f);
    // Started after the first 11 frames, so it has run for 3: a one-shot also joins the new device
    // partway through.
    EXPECT_EQ(click->time, 0.375);

    h.Step();
    EXPECT_EQ(opened, 1) << "opened once";
    ASSERT_NE(voice("music"), nullptr);
    EXPECT_EQ(voice("music")->time, 0.875) << "the device keeps pace with the source";
    EXPECT_EQ(source->time(), 0.875f);
}

}  // namespace

/*
 * Exercises the component that plays sounds through the AudioSource on its own object. The source
 * is looked up when first needed, either by autoplay on the first frame or by the first play call,
 * and that moment also fixes defaultVol, which scales later requests. Play calls obey the static
 * effects switch in SoundManager, so its value carries over between handlers. Results are read
 * from the source and from the voices on the headless device.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "framework/sound/SoundHandler.hpp"
#include "tests/framework/sound/SoundFixture.hpp"

namespace fg {
namespace {

using test::Tone;

class SoundHandlerTest : public test::SoundFixture {
protected:
    /// An effect object whose own source has volume 0.5 and a looping clip "own".
    SoundHandler* MakeEffect(bool autoPlay, bool withSource = true) {
        GameObject* go = GameObject::Create("effect");
        if (withSource) {
            source = go->AddComponent<AudioSource>();
            source->SetVolume(0.5f);
            source->SetClip(Tone("own", 2.0));
        }
        auto* handler = go->AddComponent<SoundHandler>();
        // Set after the component is added but before the first step, which is when autoplay reads
        // it.
        handler->autoPlay = autoPlay;
        return handler;
    }
    // Holds the source of the latest MakeEffect call that added one; a call without a source
    // leaves it as it was.
    AudioSource* source = nullptr;
};

TEST_F(SoundHandlerTest, DefaultVolumeComesFromWhicheverCallFirstFindsTheSource) {
    enum class First { AutoPlay, PlaySFX, PlayLoop };
    struct Case {
        const char* what;
        First first;
        float defaultVol;
    };
    const Case cases[] = {
        {"first frame's autoplay keeps 1", First::AutoPlay, 1.0f},
        {"PlaySFX takes the source's volume", First::PlaySFX, 0.5f},
        {"PlayLoop takes the source's volume", First::PlayLoop, 0.5f},
    };
    for (const Case& c : cases) {
        // Autoplay is on in the first case alone. In the other two the source must stay unfound
        // until the explicit call below.
        SoundHandler* handler = MakeEffect(c.first == First::AutoPlay);
        EXPECT_FLOAT_EQ(handler->defaultVol, 1.0f);
        h.Step();
        if (c.first == First::PlaySFX) handler->PlaySFX(Tone("first", 0.5), 1);
        if (c.first == First::PlayLoop) handler->PlayLoop(Tone("loop", 2.0), 1);
        ASSERT_TRUE(handler->source) << c.what;
        EXPECT_FLOAT_EQ(handler->defaultVol, c.defaultVol) << c.what;

        // Every later request is scaled by it (and, as any one-shot, by the source's volume).
        const float sourceVol = handler->source->volume();
        handler->PlaySFX(Tone("probe", 0.5), 0.8f);
        ASSERT_NE(VoiceOf("probe"), nullptr) << c.what;
        // With the source at 0.5 and a request of 0.8, the autoplay case gives 0.5 * 1 * 0.8 =
        // 0.4, and a defaultVol of 0.5 gives 0.5 * 0.5 * 0.8 = 0.2.
        EXPECT_FLOAT_EQ(VoiceOf("probe")->volume, sourceVol * c.defaultVol * 0.8f) << c.what;
        // VoiceOf returns the first match, so a "probe" voice left from this round would be
        // mistaken for the next one's.
        GameObject::Destroy(&handler->gameObject());
        h.Step();
    }
}

TEST_F(SoundHandlerTest, PlayFormsUseTheirClipOnTheObjectsOwnSource) {
    SoundHandler* handler = MakeEffect(false);
    h.Step();
    EXPECT_EQ(Sounding("own"), 0) << "no autoplay";

    handler->PlaySFX(Tone("hit", 0.5), 1);
    handler->PlaySFX(Tone("hit", 0.5), 1);
    EXPECT_EQ(Sounding("hit"), 2) << "calls overlap";
    handler->PlaySFX(1);
    EXPECT_EQ(Sounding("own"), 1) << "the volume-only form plays the source's own clip";

    // Unlike a one-shot, a loop takes over the source: its clip, loop flag and volume are all set.
    handler->PlayLoop(Tone("loop", 0.5), 1);
    EXPECT_TRUE(source->loop());
    EXPECT_EQ(source->clipName(), "loop");
    EXPECT_FLOAT_EQ(source->volume(), 0.5f * 1);
    // Three times the clip's 0.5 seconds, so a voice that did not loop would have ended.
    h.StepSeconds(1.5);
    EXPECT_EQ(Sounding("loop"), 1) << "still looping past its length";

    handler->StopLoop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundHandlerTest, EffectsOffPlaysNothingAndSkipsAutoplay) {
    SoundManager::isSFXEnabled = false;
    SoundHandler* handler = MakeEffect(true);
    h.Step();
    handler->PlaySFX(Tone("hit", 0.5), 1);
    handler->PlaySFX(1);
    handler->PlayLoop(Tone("loop", 0.5), 1);
    h.Step();
    EXPECT_TRUE(device->Voices().empty());
    EXPECT_FALSE(handler->source) << "nothing looked the source up";

    // The switch is static, so it has to be put back on before the next handler has its first
    // frame.
    SoundManager::isSFXEnabled = true;
    // A new handler is needed because the first one's chance to autoplay passed on its first
    // frame.
    SoundHandler* autoHandler = MakeEffect(true);
    h.Step();
    EXPECT_TRUE(autoHandler->source);
    EXPECT_EQ(Sounding("own"), 1) << "with effects on the first frame starts the source";
}

TEST_F(SoundHandlerTest, ObjectWithoutASourcePlaysNothing) {
    // Without a source there is no volume to copy, so defaultVol keeps its initial 1, and each
    // call has to cope with the missing source.
    SoundHandler* handler = MakeEffect(true, false);
    h.Step();
    handler->PlaySFX(Tone("hit", 0.5), 1);
    handler->PlaySFX(1);
    handler->PlayLoop(Tone("loop", 0.5), 1);
    handler->StopLoop();
    h.Step();
    EXPECT_FALSE(handler->source);
    EXPECT_FLOAT_EQ(handler->defaultVol, 1.0f);
    EXPECT_TRUE(device->Voices().empty());
}

TEST_F(SoundHandlerTest, StopLoopFadeLowersByRateThenStopsAndRestoresVolume) {
    SoundHandler* handler = MakeEffect(false);
    h.Step();
    handler->PlayLoop(Tone("loop", 0.5), 1);  // source volume 0.5
    Forget(handler->StopLoopFade(1.0f));      // 0.5 per second: half a second
    h.StepSeconds(0.25);
    EXPECT_TRUE(source->isPlaying());
    // After a quarter second the volume is 0.5 - 1.0 * 0.25 = 0.25; the tolerance covers a little
    // under two frames of fading at 60 frames a second.
    EXPECT_NEAR(source->volume(), 0.25f, 0.03f);
    // Brings the total to 0.6 seconds, past the half second the fade needs.
    h.StepSeconds(0.35);
    EXPECT_FALSE(source->isPlaying());
    // The fade leaves the source at 1, not at the 0.5 it started from.
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);

    // A rate that never reaches silence stops at once, and says so.
    handler->PlayLoop(Tone("loop", 0.5), 1);
    Forget(handler->StopLoopFade(0));
    h.Step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "never reaches silence"), 1);

    // A fade left running when its object goes ends quietly.
    handler->PlayLoop(Tone("loop", 0.5), 1);
    // At 0.1 per second the fade takes several seconds, so it is still running when the object is
    // destroyed.
    Forget(handler->StopLoopFade(0.1f));
    GameObject::Destroy(&handler->gameObject());
    h.Step(5);
    EXPECT_TRUE(device->Voices().empty());
}

}  // namespace
}  // namespace fg

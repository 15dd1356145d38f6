/*
 * Checks the sounds ClipFactory makes by measuring their samples: loudness, clipping, length, loop
 * joints and how far two clips differ. The fixture builds effects and music once into a shared
 * static factory, and its tests fetch clips from there by name. The helpers at the top turn a
 * PcmBuffer, or the samples read back from its WAV bytes, into numbers that the tests hold against
 * limits. The ClipFactoryBuildTest cases make their own factories instead, since they look at
 * build order, seeds and the state of a fresh factory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "framework/sound/WavWriter.hpp"
#include "game/sound/ClipFactory.hpp"
#include "game/sound/MusicScores.hpp"

namespace fg {
namespace {

// The samples of a clip as they come back out of its WAV image, so the checks see what a player
// would load.
std::vector<int16_t> SamplesThroughWav(const PcmBuffer& pcm) {
    const auto bytes = WavWriter::ToBytes(pcm);
    std::vector<int16_t> out;
    // Starts behind the header and joins two bytes at a time, low byte first: 0x34 0x12 becomes
    // 0x1234, and 0xFF 0xFF becomes -1 through the cast. The i + 1 bound keeps an odd last byte
    // from being read as half a sample.
    for (size_t i = WavWriter::kHeaderBytes; i + 1 < bytes.size(); i += 2) {
        out.push_back(static_cast<int16_t>(bytes[i] | (bytes[i + 1] << 8)));
    }
    return out;
}

double Rms(const std::vector<int16_t>& s) {
    double sum = 0.0;
    for (int16_t v : s) sum += static_cast<double>(v) * v;
    // Scaled so that 1.0 is a constant full-scale signal. An empty clip gives 0.0 instead of
    // dividing by zero, and so fails a loudness check rather than producing NaN.
    return s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size())) / 32767.0;
}

// Longest run of samples stuck at (or within a hair of) full scale: the mark of hard clipping.
int LongestFullScaleRun(const std::vector<int16_t>& s) {
    int longest = 0;
    int run = 0;
    for (int16_t v : s) {
        // Both polarities count towards the same run, and one sample below 32700 resets it.
        // Widening to int first keeps -32768 valid, as its absolute value does not fit in 16 bits.
        run = std::abs(static_cast<int>(v)) >= 32700 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// Loudness and brightness every 10 ms: two clips that share a recipe (whatever their noise) match
// here, two different sounds do not.
struct Fingerprint {
    std::vector<double> rms;
    std::vector<double> crossings;
};

// Cuts the clip into whole 10 ms windows, 441 samples at 44100 Hz, and drops a shorter rest at the
// end. The sample rate has to be at least 100, or the window would be 0 and the loop would not
// advance.
Fingerprint Print(const PcmBuffer& pcm) {
    Fingerprint f;
    const size_t window = static_cast<size_t>(pcm.sampleRate / 100);
    for (size_t at = 0; at + window <= pcm.samples.size(); at += window) {
        double sum = 0.0;
        int crossings = 0;
        for (size_t i = at; i < at + window; ++i) {
            sum += static_cast<double>(pcm.samples[i]) * pcm.samples[i];
            // Counts sign changes, with zero taken as positive; more of them means a brighter
            // sound. The i > at test keeps the comparison inside the window and avoids reading
            // before the first sample.
            if (i > at) crossings += (pcm.samples[i - 1] < 0) != (pcm.samples[i] < 0);
        }
        f.rms.push_back(std::sqrt(sum / static_cast<double>(window)) / 32767.0);
        f.crossings.push_back(crossings);
    }
    return f;
}

// 0 for the same sound; around 1 or more for unrelated ones.
double Difference(const Fingerprint& a, const Fingerprint& b) {
    const size_t longer = std::max(a.rms.size(), b.rms.size());
    double loud = 0.0, loudTotal = 0.0, bright = 0.0, brightTotal = 0.0;
    for (size_t i = 0; i < longer; ++i) {
        // Past its end the shorter clip counts as silence, so a difference in length adds to the
        // result too.
        const double ra = i < a.rms.size() ? a.rms[i] : 0.0, rb = i < b.rms.size() ? b.rms[i] : 0.0;
        const double ca = i < a.crossings.size() ? a.crossings[i] : 0.0;
        const double cb = i < b.crossings.size() ? b.crossings[i] : 0.0;
        loud += std::fabs(ra - rb);
        loudTotal += ra + rb;
        bright += std::fabs(ca - cb);
        brightTotal += ca + cb;
    }
    // Each part is a difference divided by the total, so it lies between 0 and 1 and the sum
    // between 0 and 2. Two clips with equal crossings but levels of 0.2 and 0.1 throughout give
    // 0.1 / 0.3, about 0.33. The 1e-9 floor makes two silent clips come out as 0 instead of 0 / 0.
    return loud / std::max(loudTotal, 1e-9) + bright / std::max(brightTotal, 1e-9);
}

// Built once for the whole suite: the checks only read the clips.
class ClipFactoryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The capture lives only as long as this function, so buildErrors holds what was logged
        // during the build and nothing from later tests.
        LogCapture cap;
        factory = new ClipFactory();
        factory->BuildEffects();
        for (auto category : {MusicScores::kTheme, MusicScores::kBattle, MusicScores::kBoss}) {
            for (auto name : ClipFactory::MusicNames(category)) factory->Get(name);
        }
        buildErrors = cap.Count(LogLevel::Error, "");
    }
    static void TearDownTestSuite() {
        delete factory;
        factory = nullptr;
    }
    static std::vector<std::string_view> AllClipNames() {
        // The two calls supply the begin and end of one range, so EffectNames() has to hand out
        // the same storage both times. The views returned here do not own their text.
        std::vector<std::string_view> names(ClipFactory::EffectNames().begin(),
                                            ClipFactory::EffectNames().end());
        for (auto name : MusicScores::AllNames()) names.push_back(name);
        return names;
    }

    static ClipFactory* factory;
    static int buildErrors;
};

ClipFactory* ClipFactoryTest::factory = nullptr;
int ClipFactoryTest::buildErrors = 0;

TEST_F(ClipFactoryTest, MakesEveryEffectTheGameNames) {
    const char* named[] = {"clickSFX",   "throwSFX", "hitSFX",   "dieSFX",        "throwHitSFX",
                           "atttackSFX", "wheelSfx", "mergeSfx", "unlockUnitSfx", "freezeSfx",
                           "popupSfx",   "coin",     "win",      "lose"};
    for (const char* name : named) {
        EXPECT_TRUE(ClipFactory::IsKnown(name)) << name;
        EXPECT_FALSE(ClipFactory::IsMusic(name)) << name;
        EXPECT_NE(factory->Get(name), nullptr) << name;
    }
    // The loop proves that the listed names exist; the equal count proves that the factory has no
    // effect missing from this list. A new effect therefore has to be added above as well.
    EXPECT_EQ(ClipFactory::EffectNames().size(), std::size(named));
}

TEST_F(ClipFactoryTest, EveryClipIsAudibleAndUnclipped) {
    EXPECT_EQ(buildErrors, 0);
    for (auto name : AllClipNames()) {
        const auto clip = factory->Get(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->sampleRate, 44100) << name;
        EXPECT_EQ(clip->channels, 1) << name;
        const auto samples = SamplesThroughWav(*clip);
        // The samples must survive the trip through the WAV bytes unchanged, so the limits below
        // hold for the file and the buffer alike.
        ASSERT_EQ(samples, clip->samples) << name;
        EXPECT_GT(Rms(samples), 0.03) << name;
        // One or two neighbouring samples at full scale pass as a natural peak; three in a row
        // count as clipping.
        EXPECT_LT(LongestFullScaleRun(samples), 3) << name;
    }
}

TEST_F(ClipFactoryTest, EffectsAreShortAndStartAtOnce) {
    // An effect answers an action on screen: sound that starts late or drags on feels detached.
    for (auto name : ClipFactory::EffectNames()) {
        const auto clip = factory->Get(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->DurationSeconds(), 0.01f) << name;
        EXPECT_LT(clip->DurationSeconds(), 2.0f) << name;
        // Looks for the first sample above about 1% of full scale (327 of 32767); 441 samples are
        // 10 ms at 44100 Hz. With no such sample the search gives end(), so the distance is the
        // whole length, and a silent clip longer than 10 ms fails.
        const auto loud = std::find_if(clip->samples.begin(), clip->samples.end(),
                                       [](int16_t v) { return std::abs(static_cast<int>(v)) > 327; });
        EXPECT_LT(loud - clip->samples.begin(), 441) << name << " is silent for its first 10 ms";
    }
}

TEST_F(ClipFactoryTest, DistinctClipsSoundDifferent) {
    const auto names = AllClipNames();
    std::vector<Fingerprint> prints;
    for (auto name : names) prints.push_back(Print(*factory->Get(name)));
    for (size_t a = 0; a < names.size(); ++a) {
        // Starting at a + 1 compares each pair once and never a clip with itself, which would give
        // 0.
        for (size_t b = a + 1; b < names.size(); ++b) {
            EXPECT_GT(Difference(prints[a], prints[b]), 0.3) << names[a] << " sounds like " << names[b];
        }
    }
}

TEST_F(ClipFactoryTest, MusicCategoriesHaveTheirTracks) {
    EXPECT_GE(ClipFactory::MusicNames("theme").size(), 1u);
    EXPECT_GE(ClipFactory::MusicNames("battle").size(), 2u);  // a match picks one at random
    EXPECT_GE(ClipFactory::MusicNames("boss").size(), 1u);
    for (auto name : MusicScores::AllNames()) {
        EXPECT_TRUE(ClipFactory::IsMusic(name)) << name;
        EXPECT_TRUE(ClipFactory::IsKnown(name)) << name;
    }
    // An unknown category must give an empty list and exactly one logged error.
    LogCapture cap;
    EXPECT_TRUE(ClipFactory::MusicNames("ambient").empty());
    EXPECT_EQ(cap.Count(LogLevel::Error, "no music category 'ambient'"), 1);
}

TEST_F(ClipFactoryTest, MusicLoopsLastTheirBarsAndJoinSeamlessly) {
    for (auto name : MusicScores::AllNames()) {
        const Song* song = MusicScores::Find(name);
        ASSERT_NE(song, nullptr) << name;
        const auto clip = factory->Get(name);
        ASSERT_NE(clip, nullptr) << name;
        // Four beats to a bar: 8 bars at 120 bpm are 32 beats of 0.5 s, so 16 s, or 705600 frames
        // at 44100 Hz. The frame count must match exactly after rounding, because extra or missing
        // frames would shift the beat at each repeat.
        const double bars4x4 = song->bars * 4 * 60.0 / song->bpm;
        EXPECT_EQ(static_cast<double>(clip->FrameCount()), std::round(bars4x4 * clip->sampleRate)) << name;
        EXPECT_GT(clip->DurationSeconds(), 4.0f) << name;
        EXPECT_LT(clip->DurationSeconds(), 30.0f) << name;

        // A voice cut off at the end of the loop instead of ringing on into its start jumps by its
        // own amplitude at the joint (1500 and more here); what is left is the hiss of a hat.
        const auto& s = clip->samples;
        // When the clip loops, the last sample is followed directly by the first, so their
        // distance is the jump heard at the joint.
        const int joint = std::abs(s.back() - s.front());
        EXPECT_LT(joint, 1200) << name;
    }
}

TEST_F(ClipFactoryTest, SameNameGivesTheSameBuffer) {
    for (auto name : {"hitSFX", "battle_2"}) {
        const auto first = factory->Get(name);
        // Compares what Get returns, not the samples: a second request must give the stored clip,
        // not an equal one built again.
        EXPECT_EQ(factory->Get(name), first) << name;
    }
}

TEST(ClipFactoryBuildTest, EffectsAreBuiltEagerlyAndMusicOnDemand) {
    ClipFactory factory;
    factory.BuildEffects();
    for (auto name : ClipFactory::EffectNames()) EXPECT_TRUE(factory.IsBuilt(name)) << name;
    // This needs a fresh factory, because the shared one of the fixture already has its music
    // built.
    for (auto name : MusicScores::AllNames()) EXPECT_FALSE(factory.IsBuilt(name)) << name;
    factory.Get("boss_1");
    EXPECT_TRUE(factory.IsBuilt("boss_1"));
}

// Two factories with seed 7 build in opposite orders and must agree sample for sample. Drawing the
// noise of all clips from one running random stream would break this, since a clip's noise would
// then depend on what was built before it.
TEST(ClipFactoryBuildTest, SameSeedSoundsTheSameWhateverTheBuildOrder) {
    ClipFactory musicFirst(7);
    const auto battleA = musicFirst.Get("battle_1");
    musicFirst.BuildEffects();
    ClipFactory effectsFirst(7);
    effectsFirst.BuildEffects();
    const auto battleB = effectsFirst.Get("battle_1");
    EXPECT_EQ(battleA->samples, battleB->samples);
    for (auto name : ClipFactory::EffectNames()) {
        EXPECT_EQ(musicFirst.Get(name)->samples, effectsFirst.Get(name)->samples) << name;
    }
    // The seed does reach the noise.
    ClipFactory other(8);
    EXPECT_NE(other.Get("hitSFX")->samples, musicFirst.Get("hitSFX")->samples);
}

TEST(ClipFactoryBuildTest, UnknownNameIsLoggedAndGivesNothing) {
    LogCapture cap;
    ClipFactory factory;
    // The real effect is spelled with three t's, "atttackSFX", so this tidier spelling must stay
    // unknown. Get and IsKnown together may log one error, and the failed request must not leave
    // an entry that IsBuilt would report.
    EXPECT_EQ(factory.Get("attackSFX"), nullptr);
    EXPECT_FALSE(ClipFactory::IsKnown("attackSFX"));
    EXPECT_EQ(cap.Count(LogLevel::Error, "no clip named 'attackSFX'"), 1);
    EXPECT_FALSE(factory.IsBuilt("attackSFX"));
}

}  // namespace
}  // namespace fg

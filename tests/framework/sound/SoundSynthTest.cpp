/*
 * Checks the software synthesizer from the bottom up: the envelope that shapes a note, the parser
 * that turns step text into notes, tones added into a float mix, whole loops, and the final
 * clipping and conversion to 16-bit samples. A song reaches PCM in that order, since RenderLoop
 * mixes parsed notes into a buffer that ToPcm converts. The loop tests rest on one rule: whatever
 * sounds past the end of the buffer must be added at its start. Most expected values follow from
 * simple arithmetic on sample rate, tempo and envelope times.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.hpp"
#include "framework/sound/SoundSynth.hpp"

namespace fg {
namespace {

// Both times are in seconds from note-on: t is the moment asked about and gate is when the note is
// let go, so the release runs from gate onwards.
struct EnvelopeCase {
    const char* what;
    float t;
    float gate;
    float expected;
};

TEST(EnvelopeTest, FollowsAttackDecaySustainRelease) {
    // Attack 0.1 s, decay 0.2 s, sustain level 0.5, release 0.4 s. At t = 0.2 the decay is half
    // done, giving 1 - 0.5 * 0.5 = 0.75; at t = 1.2 with gate 1.0 half the release has passed,
    // giving 0.5 * 0.5 = 0.25.
    const Envelope env{0.1f, 0.2f, 0.5f, 0.4f};
    const EnvelopeCase cases[] = {
        {"before note-on", -0.01f, 1.0f, 0.0f},
        {"half way up the attack", 0.05f, 1.0f, 0.5f},
        {"top of the attack", 0.1f, 1.0f, 1.0f},
        {"half way down the decay", 0.2f, 1.0f, 0.75f},
        {"sustained", 0.7f, 1.0f, 0.5f},
        {"half way through the release", 1.2f, 1.0f, 0.25f},
        {"after the release", 1.41f, 1.0f, 0.0f},
        // A note let go during its attack releases from where it got to, not from the sustain level.
        {"released mid-attack", 0.05f + 0.2f, 0.05f, 0.25f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(env.Level(c.t, c.gate), c.expected, 1e-4f) << c.what;
    }
}

TEST(EnvelopeTest, ZeroTimesDoNotDivideByZero) {
    // With no attack or decay the level is at sustain from the very first instant. With no release
    // it is 0 at t == gate, so the gate's end no longer belongs to the held part.
    const Envelope env{0.0f, 0.0f, 0.6f, 0.0f};
    EXPECT_FLOAT_EQ(env.Level(0.0f, 0.1f), 0.6f);
    EXPECT_FLOAT_EQ(env.Level(0.05f, 0.1f), 0.6f);
    EXPECT_FLOAT_EQ(env.Level(0.1f, 0.1f), 0.0f);
}

TEST(ParseStepsTest, ReadsNotesHoldsRestsAndHits) {
    int steps = 0;
    // Steps count from 0: A4 takes 0 and its hold 1, the rest 2, C#5 3, Bb3 4, x 5, o 6, and two
    // holds stretch o over 7 and 8. The hits x and o differ in velocity, 1.0 against 0.5.
    const auto notes = SoundSynth::ParseSteps("A4 - . C#5 | Bb3 x o - -", &steps);
    EXPECT_EQ(steps, 9);  // the bar line takes no step
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_EQ(notes[0].step, 0);
    EXPECT_EQ(notes[0].length, 2);
    EXPECT_FLOAT_EQ(notes[0].hz, 440.0f);
    EXPECT_EQ(notes[1].step, 3);
    EXPECT_NEAR(notes[1].hz, 554.37f, 0.01f);
    EXPECT_NEAR(notes[2].hz, 233.08f, 0.01f);
    EXPECT_FLOAT_EQ(notes[3].velocity, 1.0f);
    EXPECT_FLOAT_EQ(notes[4].velocity, 0.5f);
    EXPECT_EQ(notes[4].step, 6);
    EXPECT_EQ(notes[4].length, 3);
}

TEST(ParseStepsTest, UnreadableTokenIsLoggedAndRests) {
    LogCapture cap;
    int steps = 0;
    const auto notes = SoundSynth::ParseSteps("C4 H9 - E4", &steps);
    EXPECT_EQ(cap.Count(LogLevel::Error, "'H9'"), 1);
    // The bad token still uses up its step, so E4 stays on step 3 and the rest of the track keeps
    // its timing.
    EXPECT_EQ(steps, 4);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].length, 1);  // the hold after the bad token does not stretch C4 across it
    EXPECT_EQ(notes[1].step, 3);
}

TEST(SoundSynthTest, SweepEndsAtTheTargetPitch) {
    // Count zero crossings of a sine glide in its last 50 ms: they give the pitch it ended on.
    SoundSynth synth(44100, 1);
    auto mix = synth.Silence(0.5);
    // The glide is over after 0.2 s and the envelope is flat, so the end of the buffer holds a
    // steady 800 Hz.
    synth.AddTone(mix, 0.0,
                  {.wave = Waveform::Sine,
                   .startHz = 200.0f,
                   .endHz = 800.0f,
                   .sweepSeconds = 0.2f,
                   .gate = 0.5f,
                   .envelope = {0.0f, 0.0f, 1.0f, 0.0f}});
    int crossings = 0;
    // 2205 frames are 0.05 s at 44100 Hz.
    const size_t from = mix.size() - 2205;
    for (size_t i = from + 1; i < mix.size(); ++i) crossings += (mix[i - 1] < 0.0f) != (mix[i] < 0.0f);
    // A sine crosses zero twice per cycle, so 800 Hz gives about 80 crossings in 50 ms. One
    // crossing more or less shifts the result by 10 Hz, and the tolerance allows for two.
    EXPECT_NEAR(crossings / 2.0 / 0.05, 800.0, 25.0);
}

TEST(SoundSynthTest, ToneRunningPastTheEndIsDroppedOrWrapped) {
    SoundSynth synth(1000, 1);
    // A square wave with a flat envelope has no quiet samples inside the note, so single frames
    // can be tested for sound or silence.
    const Tone tone{
        .wave = Waveform::Square, .startHz = 50.0f, .gate = 0.3f, .envelope = {0.0f, 0.0f, 1.0f, 0.0f}};
    auto dropped = synth.Silence(1.0);
    // At 1000 frames per second the tone starts at frame 900 and lasts 300 frames: 100 fit, and
    // the other 200 are either dropped or land on frames 0 to 199.
    synth.AddTone(dropped, 0.9, tone);
    auto wrapped = synth.Silence(1.0);
    synth.AddTone(wrapped, 0.9, tone, true);
    EXPECT_FLOAT_EQ(dropped[100], 0.0f);
    EXPECT_FLOAT_EQ(dropped[199], 0.0f);
    EXPECT_NE(wrapped[100], 0.0f);  // the 0.2 s that did not fit play from the start
    EXPECT_NE(wrapped[199], 0.0f);
    EXPECT_FLOAT_EQ(wrapped[250], 0.0f);
    EXPECT_FLOAT_EQ(wrapped[950], dropped[950]);
}

TEST(SoundSynthTest, LoopHasExactLengthAndLastNoteRingsIntoTheStart) {
    Song song;
    song.bpm = 120.0f;
    song.bars = 1;
    Track track;
    track.tone = {.wave = Waveform::Triangle, .envelope = {0.001f, 0.0f, 1.0f, 0.2f}};
    // Fifteen rests put the only note on the last step, from 1.875 s. Its 0.2 s release outlasts
    // the 2 s bar, and nothing else could make the start of the loop sound.
    track.notes = SoundSynth::ParseSteps(". . . . . . . . . . . . . . . A4");
    song.tracks.push_back(track);
    SoundSynth synth(44100, 1);
    const auto mix = synth.RenderLoop(song);
    ASSERT_EQ(mix.size(), 88200u);  // one bar of 4/4 at 120 bpm is 2 s
    float startLoudest = 0.0f;
    for (size_t i = 0; i < 4410; ++i) startLoudest = std::max(startLoudest, std::fabs(mix[i]));
    EXPECT_GT(startLoudest, 0.3f);  // the release of the last note, wrapped round
}

TEST(SoundSynthTest, LoopPlaysLikeAContinuousPerformance) {
    // One loop played after itself must equal the second half of the same bar written out twice:
    // that is what makes the joint inaudible.
    Song song;
    song.bpm = 120.0f;
    song.bars = 1;
    Track lead;
    lead.tone = {.wave = Waveform::Square,
                 .envelope = {0.003f, 0.05f, 0.6f, 0.3f},
                 .volume = 0.5f,
                 .cutoffHz = 3000.0f};
    lead.notes = SoundSynth::ParseSteps("E5 - - . G5 - C6 - - - . . B4 - - -");
    Track bass;
    bass.tone = {
        .wave = Waveform::Triangle, .startHz = 100.0f, .endHz = 90.0f, .envelope = {0.01f, 0.1f, 0.8f, 0.5f}};
    bass.notes = SoundSynth::ParseSteps("C3 - - - - - - - G2 - - - - - - -");
    song.tracks = {lead, bass};

    SoundSynth synth(22050, 1);
    const auto loop = synth.RenderLoop(song);
    // The first pass leaves its tails in the second bar, just as wrapping leaves them at the start
    // of the loop. Only the second half is compared, because the first bar has no earlier notes
    // ringing into it.
    auto twice = synth.Silence(2.0 * song.LoopSeconds());
    for (int pass = 0; pass < 2; ++pass) {
        for (const Track& track : song.tracks) {
            // A track's pitch slide is kept as a ratio and applied to each note: the bass goes
            // from 100 to 90, so every bass note ends at 0.9 times its own pitch. A ratio of 0
            // means no slide.
            const float slide = track.tone.endHz > 0.0f ? track.tone.endHz / track.tone.startHz : 0.0f;
            for (const Note& note : track.notes) {
                Tone tone = track.tone;
                tone.startHz = note.hz;
                tone.endHz = slide > 0.0f ? note.hz * slide : 0.0f;
                // A note is held for its steps times the step length, scaled by the track's
                // legato.
                tone.gate = static_cast<float>(note.length * song.StepSeconds() * track.legato);
                synth.AddTone(twice, (note.step + pass * Song::kStepsPerBar) * song.StepSeconds(), tone);
            }
        }
    }
    ASSERT_EQ(twice.size(), 2 * loop.size());
    for (size_t i = 0; i < loop.size(); ++i)
        ASSERT_NEAR(loop[i], twice[loop.size() + i], 1e-5f) << "frame " << i;
}

TEST(SoundSynthTest, SoftClipKeepsQuietSamplesAndNeverReachesFullScale) {
    EXPECT_FLOAT_EQ(SoundSynth::SoftClip(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(SoundSynth::SoftClip(-0.8f), -0.8f);
    EXPECT_LT(SoundSynth::SoftClip(1.2f), 1.0f);
    EXPECT_GT(SoundSynth::SoftClip(1.2f), 0.95f);
    EXPECT_LE(SoundSynth::SoftClip(50.0f), 1.0f);
    // The curve must be symmetric, with negative samples mirroring positive ones.
    EXPECT_FLOAT_EQ(SoundSynth::SoftClip(-1.2f), -SoundSynth::SoftClip(1.2f));
    // No step at the knee: a kink would be audible as distortion on every loud note.
    EXPECT_NEAR(SoundSynth::SoftClip(0.8001f), 0.8001f, 1e-4f);
    // Louder input must never come out quieter, or peaks would fold over.
    for (float x = 0.0f; x < 4.0f; x += 0.01f)
        EXPECT_LE(SoundSynth::SoftClip(x), SoundSynth::SoftClip(x + 0.01f));
}

TEST(SoundSynthTest, ToPcmSilencesAndReportsBrokenSamples) {
    LogCapture cap;
    SoundSynth synth(22050, 1);
    // NaN and infinity have no 16-bit value. They become 0 in place, so the sample count and the
    // timing of the rest stay the same, and one log line reports the total for the buffer.
    const std::vector<float> mix = {0.5f, std::numeric_limits<float>::quiet_NaN(),
                                    std::numeric_limits<float>::infinity(), -1.0f};
    const PcmBuffer pcm = synth.ToPcm(mix, "broken");
    EXPECT_EQ(pcm.sampleRate, 22050);
    ASSERT_EQ(pcm.samples.size(), 4u);
    EXPECT_EQ(pcm.samples[0], 16384);
    EXPECT_EQ(pcm.samples[1], 0);
    EXPECT_EQ(pcm.samples[2], 0);
    EXPECT_LT(pcm.samples[3], -30000);  // eased, not cut off at full scale
    EXPECT_GT(pcm.samples[3], -32000);
    EXPECT_EQ(cap.Count(LogLevel::Error, "'broken' had 2 broken samples"), 1);
}

}  // namespace
}  // namespace fg

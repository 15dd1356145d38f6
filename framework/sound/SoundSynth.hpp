#pragma once
// A small synthesizer for the game's own sound effects and music loops. It has the classic
// chip-style oscillators, ADSR envelopes, exponential pitch sweeps, a sixteenth-note step sequencer,
// mixing into a float buffer and a soft clipper on the way out to 16-bit PCM. Output depends only on
// the seed and the recipe, never on the game's shared random source, so a clip sounds the same
// whenever and in whatever order it is built.
#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/sound/PcmBuffer.hpp"

namespace fg {

enum class Waveform { Square, Triangle, Sine, Saw, Noise };

/// Attack-decay-sustain-release; times in seconds, sustain as a level from 0 to 1.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;

    /// Level `t` seconds after note-on for a note held `gate` seconds; 0 before the start and
    /// once the release has run out.
    float Level(float t, float gate) const;
};

/// One voice played once. For noise, `startHz` is how often a new random value is drawn: low rates
/// rumble, high rates hiss, and a sweep of the rate works like a pitch sweep.
struct Tone {
    Waveform wave = Waveform::Square;
    float startHz = 440.0f;
    /// 0 = steady pitch; otherwise an exponential glide from startHz to endHz.
    float endHz = 0.0f;
    /// How long the glide takes; 0 = the whole sounding time (gate + release).
    float sweepSeconds = 0.0f;
    /// Seconds the note is held before its release starts.
    float gate = 0.1f;
    Envelope envelope;
    float volume = 1.0f;
    /// Square only: the fraction of each period spent high (0.5 hollow, 0.125 thin and nasal).
    float duty = 0.5f;
    /// One-pole low-pass on this voice; 0 = off. Tames the buzz of squares, saws and noise.
    float cutoffHz = 0.0f;
};

/// A note on the step grid of a loop: one step is a sixteenth note.
struct Note {
    int step = 0;
    int length = 1;
    float hz = 0.0f;
    float velocity = 1.0f;
};

/// One instrument of a loop. A pitched track plays each note at its own pitch and keeps the
/// tone's sweep as a ratio (a slide into the note); an unpitched one (drums) always plays the tone
/// as it stands.
struct Track {
    Tone tone;
    bool pitched = true;
    /// Fraction of the note's length that is held before the release.
    float legato = 0.9f;
    std::vector<Note> notes;
};

/// A loop of whole 4/4 bars.
struct Song {
    static constexpr int kStepsPerBeat = 4;
    static constexpr int kStepsPerBar = 16;

    float bpm = 120.0f;
    int bars = 4;
    std::vector<Track> tracks;

    double StepSeconds() const { return 60.0 / bpm / kStepsPerBeat; }
    double LoopSeconds() const { return StepSeconds() * kStepsPerBar * bars; }
    /// The loop's exact length in sample frames at `sampleRate`.
    int LoopFrames(int sampleRate) const;
};

class SoundSynth {
public:
    explicit SoundSynth(int sampleRate = 44100, uint64_t seed = 1);

    int SampleRate() const { return sampleRate; }

    /// A silent mono mix of `seconds`.
    std::vector<float> Silence(double seconds) const;
    /// Seconds a tone sounds: its gate plus its release.
    static double ToneSeconds(const Tone& tone);
    /// Mixes `tone` into `mix` from `startSeconds` on. What runs past the end is dropped, unless
    /// `wrap` is set: then it continues from the start, which is what a looping clip plays next.
    void AddTone(std::vector<float>& mix, double startSeconds, const Tone& tone, bool wrap = false);
    /// Renders exactly one loop of the song. Notes still ringing at the end wrap round to the start,
    /// so the clip joins onto itself without a click and without a gap.
    std::vector<float> RenderLoop(const Song& song);

    /// Scales the mix so its loudest sample sits at `peak`; a silent mix stays silent.
    static void Normalize(std::vector<float>& mix, float peak);
    /// Unchanged up to a knee, then eases toward ±1, so overlapping voices saturate smoothly instead
    /// of clipping.
    static float SoftClip(float x);
    /// Soft-clips and quantizes a mono mix. A non-finite sample (a recipe fault) becomes silence
    /// and is logged with `name`.
    PcmBuffer ToPcm(const std::vector<float>& mix, std::string_view name) const;

    /// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
    static float NoteHz(int midi);
    /// Reads a step pattern: whitespace-separated tokens, one per sixteenth. A note name ("C4",
    /// "F#3", "Bb2") starts a note, "x" a hit at full velocity and "o" a soft hit (for drums), "-"
    /// holds the previous note one step longer, "." is a rest, and "|" (a bar line) takes no step.
    /// An unreadable token is logged and read as a rest. `stepCount`, when given, receives the
    /// number of steps read, so a score can check that a pattern fills its bars.
    static std::vector<Note> ParseSteps(std::string_view pattern, int* stepCount = nullptr);

private:
    void AddToneAtFrame(std::vector<float>& mix, int64_t startFrame, const Tone& tone, bool wrap);
    uint32_t NextNoiseSeed();

    int sampleRate;
    uint64_t seedState;
};

}  // namespace fg

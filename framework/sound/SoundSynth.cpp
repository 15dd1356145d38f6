/*
 * Renders tones and step-sequenced songs into float mixes and turns a finished mix into 16-bit
 * mono PCM. ParseSteps turns pattern text into notes, RenderLoop places them in a buffer one loop
 * long, and both it and AddTone pass each voice to AddToneAtFrame, which adds to what the buffer
 * already holds. Nothing limits the sum while mixing, so Normalize and ToPcm belong after the last
 * tone. The state that changes between calls is seedState: it moves on with each tone mixed, so
 * the order of calls decides the noise.
 */
#include "framework/sound/SoundSynth.hpp"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>
#include <numbers>

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"sound"};
}  // namespace

namespace {

// Knee of the soft clipper: below it the mix passes untouched, so a normalized clip keeps its shape.
constexpr float kClipKnee = 0.8f;
// Frames between exact readings of a voice's envelope (0.4 ms at 44.1 kHz): finer than any attack.
constexpr int64_t kEnvelopeFrames = 16;

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// xorshift32 scaled to [-1, 1]: noise only needs to sound random, and this costs three shifts.
float NextNoise(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) * (2.0f / 4294967295.0f) - 1.0f;
}

// Leaves `midi` alone and returns false unless the token is a letter, an optional # or b, and one
// octave digit. "C4" gives (4 + 1) * 12 + 0 = 60 and "Bb2" gives 36 + 11 - 1 = 46. An accidental
// may cross the octave: "Cb4" is 59.
bool ParseNoteName(std::string_view token, int& midi) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (token.size() < 2) return false;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(token[0])));
    if (letter < 'A' || letter > 'G') return false;
    int semitone = kSemitone[letter - 'A'];
    size_t pos = 1;
    if (token[pos] == '#') {
        ++semitone;
        ++pos;
    } else if (token[pos] == 'b') {
        --semitone;
        ++pos;
    }
    // The length test comes first, so "C#" is refused before token[pos] is read past its end.
    if (pos + 1 != token.size() || !std::isdigit(static_cast<unsigned char>(token[pos]))) return false;
    const int octave = token[pos] - '0';
    midi = (octave + 1) * 12 + semitone;
    return true;
}

}  // namespace

float Envelope::Level(float t, float gate) const {
    if (t < 0.0f) return 0.0f;
    auto held = [this](float u) {
        if (u < attack) return u / attack;
        u -= attack;
        if (u < decay) return 1.0f - (1.0f - sustain) * (u / decay);
        return sustain;
    };
    if (t < gate) return held(t);
    const float r = t - gate;
    if (r >= release) return 0.0f;
    return held(std::max(gate, 0.0f)) * (1.0f - r / release);
}

int Song::LoopFrames(int sampleRate) const {
    if (bpm <= 0.0f || bars <= 0 || sampleRate <= 0) return 0;
    return static_cast<int>(std::llround(LoopSeconds() * sampleRate));
}

SoundSynth::SoundSynth(int sampleRate, uint64_t seed) : sampleRate(sampleRate), seedState(seed) {
    assert(sampleRate > 0);
}

std::vector<float> SoundSynth::Silence(double seconds) const {
    const double frames = std::ceil(std::max(seconds, 0.0) * sampleRate);
    return std::vector<float>(static_cast<size_t>(frames), 0.0f);
}

double SoundSynth::ToneSeconds(const Tone& tone) {
    return std::max(tone.gate, 0.0f) + std::max(tone.envelope.release, 0.0f);
}

uint32_t SoundSynth::NextNoiseSeed() {
    // xorshift must never start at 0, or it stays there.
    return static_cast<uint32_t>(SplitMix64(seedState)) | 1u;
}

void SoundSynth::AddTone(std::vector<float>& mix, double startSeconds, const Tone& tone, bool wrap) {
    AddToneAtFrame(mix, std::llround(startSeconds * sampleRate), tone, wrap);
}

void SoundSynth::AddToneAtFrame(std::vector<float>& mix, int64_t startFrame, const Tone& tone, bool wrap) {
    const auto size = static_cast<int64_t>(mix.size());
    if (size == 0) return;
    // In C++ % keeps the sign of the dividend, hence the second step: in 1000 frames, start -100
    // becomes 900.
    if (wrap) startFrame = ((startFrame % size) + size) % size;

    const double rate = sampleRate;
    const auto frames = static_cast<int64_t>(std::ceil(ToneSeconds(tone) * rate));

    const double hz = tone.startHz;
    double glideRatio = 1.0;
    int64_t glideFrames = 0;
    if (tone.endHz > 0.0f && tone.startHz > 0.0f && tone.endHz != tone.startHz) {
        const double sweep = tone.sweepSeconds > 0.0f ? tone.sweepSeconds : ToneSeconds(tone);
        glideFrames = std::max<int64_t>(1, std::llround(sweep * rate));
        // One multiplication per frame for glideFrames frames lands on endHz: 440 to 880 Hz over
        // 12 frames takes a factor of about 1.0595 each. After that the increment stays put.
        glideRatio =
            std::pow(static_cast<double>(tone.endHz) / tone.startHz, 1.0 / static_cast<double>(glideFrames));
    }
    // The share of the gap to the oscillator that the filter closes each frame: 1000 Hz at a rate
    // of 44100 gives about 0.13. At 1 the output equals the oscillator, which is how a cutoff of 0
    // switches the filter off.
    const float lowpass =
        tone.cutoffHz > 0.0f
            ? static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * tone.cutoffHz / rate))
            : 1.0f;

    // Drawn for every waveform, so turning one voice from square to noise leaves the noise of
    // later voices as it was; adding, dropping or reordering tones does not.
    uint32_t noiseState = NextNoiseSeed();
    float noiseValue = NextNoise(noiseState);
    double phase = 0.0;
    double increment = hz / rate;
    float filtered = 0.0f;
    const float twoPi = 2.0f * std::numbers::pi_v<float>;
    const float volume = tone.volume;
    float envelope = 0.0f;
    float envelopeStep = 0.0f;
    int64_t nextEnvelopeFrame = 0;

    for (int64_t i = 0; i < frames; ++i) {
        int64_t index = startFrame + i;
        if (index >= size) {
            if (!wrap) break;
            index %= size;
        }
        if (i == nextEnvelopeFrame) {
            // The envelope is straight lines, so reading it every few frames and stepping in between
            // is exact away from its corners and saves most of the cost of a voice.
            envelope = tone.envelope.Level(static_cast<float>(static_cast<double>(i) / rate), tone.gate);
            // Capped at the last frame, where both readings coincide and the step becomes 0
            // instead of a division by zero.
            nextEnvelopeFrame = std::min(i + kEnvelopeFrames, frames - 1);
            const float next = tone.envelope.Level(
                static_cast<float>(static_cast<double>(nextEnvelopeFrame) / rate), tone.gate);
            envelopeStep =
                nextEnvelopeFrame > i ? (next - envelope) / static_cast<float>(nextEnvelopeFrame - i) : 0.0f;
        }

        const float p = static_cast<float>(phase);
        float osc = 0.0f;
        switch (tone.wave) {
            case Waveform::Square:
                osc = p < tone.duty ? 1.0f : -1.0f;
                break;
            case Waveform::Triangle:
                osc = p < 0.25f ? 4.0f * p : (p < 0.75f ? 2.0f - 4.0f * p : 4.0f * p - 4.0f);
                break;
            case Waveform::Sine:
                osc = std::sin(twoPi * p);
                break;
            case Waveform::Saw:
                osc = 2.0f * p - 1.0f;
                break;
            case Waveform::Noise:
                osc = noiseValue;
                break;
        }
        phase += increment;
        // For noise, a finished period draws the next random value, which is held until the
        // following one. The floor also covers an increment above 1, when the frequency exceeds
        // the sample rate.
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            if (tone.wave == Waveform::Noise) noiseValue = NextNoise(noiseState);
        }
        if (i < glideFrames) increment *= glideRatio;
        filtered += lowpass * (osc - filtered);

        // A tone started before the buffer (negative start, no wrap) still runs its oscillator
        // through the part that is cut, so what remains is the tail it would have had.
        if (index >= 0) mix[static_cast<size_t>(index)] += filtered * envelope * volume;
        envelope += envelopeStep;
    }
}

std::vector<float> SoundSynth::RenderLoop(const Song& song) {
    std::vector<float> mix(static_cast<size_t>(song.LoopFrames(sampleRate)), 0.0f);
    FG_FAIL_IF_RETURN(mix.empty(), mix, "a music loop of {} bars at {} bpm has no length", song.bars,
                      song.bpm);
    const double stepSeconds = song.StepSeconds();
    const double stepFrames = stepSeconds * sampleRate;
    for (const Track& track : song.tracks) {
        const float slide = track.tone.endHz > 0.0f && track.tone.startHz > 0.0f
                                ? track.tone.endHz / track.tone.startHz
                                : 0.0f;
        for (const Note& note : track.notes) {
            assert(note.step >= 0 && note.step < song.bars * Song::kStepsPerBar);
            Tone tone = track.tone;
            if (track.pitched) {
                tone.startHz = note.hz;
                tone.endHz = slide > 0.0f ? note.hz * slide : 0.0f;
            }
            // At 120 bpm a step is 0.125 s, so length 2 with legato 0.9 holds for 0.225 s; the
            // envelope's release sounds after that.
            tone.gate = static_cast<float>(note.length * stepSeconds * track.legato);
            tone.volume *= note.velocity;
            // Each start is rounded from the beginning of the loop, so errors do not add up: at
            // 130 bpm a step is 5088.46 frames, and summing rounded steps would put step 63 about
            // 29 frames early.
            AddToneAtFrame(mix, std::llround(note.step * stepFrames), tone, true);
        }
    }
    return mix;
}

void SoundSynth::Normalize(std::vector<float>& mix, float peak) {
    float loudest = 0.0f;
    for (float s : mix) loudest = std::max(loudest, std::fabs(s));
    // A NaN sample loses the comparison in std::max and is passed over, so it is an infinite one
    // that makes `loudest` non-finite. The gain would then be 0 and wipe out the whole mix, so the
    // mix is left for ToPcm to deal with.
    if (loudest <= 0.0f || !std::isfinite(loudest)) return;
    const float gain = peak / loudest;
    for (float& s : mix) s *= gain;
}

// Value and slope both match the straight part at the knee, so the curve has no corner there. An
// input of 1.0 becomes 0.8 + 0.2 * tanh(1), about 0.952.
float SoundSynth::SoftClip(float x) {
    const float a = std::fabs(x);
    if (a <= kClipKnee) return x;
    const float eased = kClipKnee + (1.0f - kClipKnee) * std::tanh((a - kClipKnee) / (1.0f - kClipKnee));
    return std::copysign(eased, x);
}

PcmBuffer SoundSynth::ToPcm(const std::vector<float>& mix, std::string_view name) const {
    PcmBuffer out;
    out.sampleRate = sampleRate;
    out.channels = 1;
    out.samples.resize(mix.size());
    size_t broken = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
        float x = mix[i];
        if (!std::isfinite(x)) {
            ++broken;
            x = 0.0f;
        }
        const long q = std::lrint(SoftClip(x) * 32767.0f);
        out.samples[i] = static_cast<int16_t>(std::clamp(q, -32767L, 32767L));
    }
    if (broken > 0) {
        FG_LOG_ERROR("clip '{}' had {} broken samples (not a number or infinite); they play as silence", name,
                     broken);
    }
    return out;
}

float SoundSynth::NoteHz(int midi) {
    return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
}

// "C4 - . E4" gives a note at step 0 with length 2 and one at step 3 with length 1, and a step
// count of 4. Notes come out in step order.
std::vector<Note> SoundSynth::ParseSteps(std::string_view pattern, int* stepCount) {
    std::vector<Note> notes;
    int step = 0;
    bool holding = false;
    size_t pos = 0;
    while (pos < pattern.size()) {
        while (pos < pattern.size() && std::isspace(static_cast<unsigned char>(pattern[pos]))) ++pos;
        const size_t begin = pos;
        while (pos < pattern.size() && !std::isspace(static_cast<unsigned char>(pattern[pos]))) ++pos;
        const std::string_view token = pattern.substr(begin, pos - begin);
        // A bar line is skipped before `holding` can change, so a hold may cross it: "C4 | -" is
        // one note of length 2. Trailing whitespace yields the empty token.
        if (token.empty() || token == "|") continue;

        int midi = 0;
        if (token == "-") {
            // `holding` is true only once a note has been pushed, so back() exists. After a rest,
            // "-" is one more silent step.
            if (holding) ++notes.back().length;
        } else if (token == "x" || token == "o") {
            // A pitch of 0 suits tracks with `pitched` off, which ignore it; on a pitched track it
            // would become startHz and the oscillator would stand still.
            notes.push_back({step, 1, 0.0f, token == "x" ? 1.0f : 0.5f});
            holding = true;
        } else if (ParseNoteName(token, midi)) {
            notes.push_back({step, 1, NoteHz(midi), 1.0f});
            holding = true;
        } else {
            if (token != ".") FG_LOG_ERROR("unreadable step '{}' in a music pattern; read as a rest", token);
            holding = false;
        }
        ++step;
    }
    if (stepCount != nullptr) *stepCount = step;
    return notes;
}

}  // namespace fg

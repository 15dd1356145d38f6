/*
 * Synthesizes the one-shot sounds by name. Render looks the name up in one table and runs the
 * matching recipe on the caller's synthesizer; Names lists the names of that same table, so the
 * two agree. Each recipe makes a silent buffer of fixed length, mixes tones into it at offsets in
 * seconds, then scales the sum to a peak of its own. Because of that last step, tone volumes count
 * only relative to each other within a recipe, and the final peak sets the clip's level. Recipes
 * keep no state between calls.
 */
#include "game/sound/EffectRecipes.hpp"

#include <array>

namespace fg {

namespace {

using Mix = std::vector<float>;

// Button press: a short falling blip with a tick of noise on the front edge.
Mix Click(SoundSynth& s) {
    // The length has to cover the longest tone, counted as start plus gate plus the envelope's
    // last time: here 0 + 0.015 + 0.01 = 0.025 s, inside 0.04. Check this sum in any recipe whose
    // timing changes.
    Mix m = s.Silence(0.04);
    s.AddTone(m, 0.0,
              {.wave = Waveform::Square,
               .startHz = 1500.0f,
               .endHz = 900.0f,
               .gate = 0.015f,
               .envelope = {0.001f, 0.015f, 0.0f, 0.01f},
               .volume = 0.6f,
               .duty = 0.25f,
               .cutoffHz = 6000.0f});
    // The tick is over after 0.004 + 0.004 = 0.008 s, so it colours only the front of the blip,
    // which runs to 0.025 s.
    s.AddTone(m, 0.0,
              {.wave = Waveform::Noise,
               .startHz = 20000.0f,
               .gate = 0.004f,
               .envelope = {0.0005f, 0.004f, 0.0f, 0.004f},
               .volume = 0.3f});
    SoundSynth::Normalize(m, 0.6f);
    return m;
}

// A panel popping open: a quick upward "bloop".
Mix Popup(SoundSynth& s) {
    Mix m = s.Silence(0.16);
    s.AddTone(m, 0.0,
              {.wave = Waveform::Sine,
               .startHz = 350.0f,
               .endHz = 1000.0f,
               .sweepSeconds = 0.08f,
               .gate = 0.09f,
               .envelope = {0.005f, 0.05f, 0.5f, 0.06f},
               .volume = 1.0f});
    // Both ends of this sweep are twice those of the sine (700 to 350, 2000 to 1000) and both take
    // 0.08 s, so the overtone stays an octave above all the way up. Change the two sweeps
    // together.
    s.AddTone(m, 0.0,
              {.wave = Waveform::Triangle,
               .startHz = 700.0f,
               .endHz = 2000.0f,
               .sweepSeconds = 0.08f,
               .gate = 0.07f,
               .envelope = {0.005f, 0.04f, 0.3f, 0.05f},
               .volume = 0.3f});
    SoundSynth::Normalize(m, 0.7f);
    return m;
}

// A ranged unit lets go: a soft rising whoosh of air.
Mix Throw(SoundSynth& s) {
    Mix m = s.Silence(0.26);
    s.AddTone(m, 0.0,
              {.wave = Waveform::Noise,
               .startHz = 1500.0f,
               .endHz = 7000.0f,
               .gate = 0.16f,
               .envelope = {0.06f, 0.1f, 0.3f, 0.09f},
               .volume = 1.0f,
               .cutoffHz = 3500.0f});
    // Enters 0.02 s late, under the noise, and climbs one octave. It ends at 0.02 + 0.12 + 0.06 =
    // 0.20 s, before the air does at 0.25 s.
    s.AddTone(m, 0.02,
              {.wave = Waveform::Triangle,
               .startHz = 260.0f,
               .endHz = 520.0f,
               .gate = 0.12f,
               .envelope = {0.03f, 0.06f, 0.4f, 0.06f},
               .volume = 0.25f});
    SoundSynth::Normalize(m, 0.8f);
    return m;
}

// A body blow: a low thump under a short dull crack.
Mix Hit(SoundSynth& s) {
    Mix m = s.Silence(0.2);
    // The fall from 190 to 55 Hz makes the thump. At 0.06 + 0.08 = 0.14 s it outlasts the crack,
    // which is gone by 0.06 s.
    s.AddTone(m, 0.0,
              {.wave = Waveform::Sine,
               .startHz = 190.0f,
               .endHz = 55.0f,
               .gate = 0.06f,
               .envelope = {0.001f, 0.1f, 0.0f, 0.08f},
               .volume = 1.0f});
    s.AddTone(m, 0.0,
              {.wave = Waveform::Noise,
               .startHz = 4000.0f,
               .endHz = 900.0f,
               .gate = 0.03f,
               .envelope = {0.001f, 0.04f, 0.0f, 0.03f},
               .volume = 0.6f,
               .cutoffHz = 2500.0f});
    SoundSynth::Normalize(m, 0.85f);
    return m;
}

// A unit falls: a long falling buzz that crumbles into noise.
Mix Die(SoundSynth& s) {
    Mix m = s.Silence(0.62);
    // The sweep takes 0.5 s but the gate closes at 0.45 s, so the pitch is still dropping as the
    // fade begins. The tone ends at 0.57 s, inside the 0.62 s buffer.
    s.AddTone(m, 0.0,
              {.wave = Waveform::Square,
               .startHz = 520.0f,
               .endHz = 70.0f,
               .sweepSeconds = 0.5f,
               .gate = 0.45f,
               .envelope = {0.005f, 0.2f, 0.6f, 0.12f},
               .volume = 0.7f,
               .duty = 0.25f,
               .cutoffHz = 3000.0f});
    // Starts after the buzz and ends before it, at 0.05 + 0.35 + 0.1 = 0.5 s, so the falling
    // square is heard alone at both edges.
    s.AddTone(m, 0.05,
              {.wave = Waveform::Noise,
               .startHz = 2500.0f,
               .endHz = 400.0f,
               .gate = 0.35f,
               .envelope = {0.01f, 0.3f, 0.2f, 0.1f},
               .volume = 0.4f,
               .cutoffHz = 1800.0f});
    SoundSynth::Normalize(m, 0.85f);
    return m;
}

// A projectile lands: a bright crack, a snap of square and a small boom.
Mix ThrowHit(SoundSynth& s) {
    Mix m = s.Silence(0.14);
    // All three layers start at 0 to land as one impact; they last 0.09, 0.09 and 0.10 s, the boom
    // trailing slightly.
    s.AddTone(m, 0.0,
              {.wave = Waveform::Noise,
               .startHz = 9000.0f,
               .endHz = 1500.0f,
               .sweepSeconds = 0.08f,
               .gate = 0.04f,
               .envelope = {0.0005f, 0.06f, 0.0f, 0.05f},
               .volume = 0.9f});
    s.AddTone(m, 0.0,
              {.wave = Waveform::Square,
               .startHz = 420.0f,
               .endHz = 140.0f,
               .gate = 0.05f,
               .envelope = {0.001f, 0.06f, 0.0f, 0.04f},
               .volume = 0.5f,
               .cutoffHz = 4000.0f});
    s.AddTone(m, 0.0,
              {.wave = Waveform::Sine,
               .startHz = 120.0f,
               .endHz = 60.0f,
               .gate = 0.05f,
               .envelope = {0.001f, 0.08f, 0.0f, 0.05f},
               .volume = 0.6f});
    SoundSynth::Normalize(m, 0.85f);
    return m;
}

// A melee strike: a fast, sharp swish with a falling edge.
Mix Attack(SoundSynth& s) {
    Mix m = s.Silence(0.11);
    // The noise rises while the saw below falls from 330 to 110 Hz; the opposite movement gives
    // the swish its edge. The noise sweep (0.07 s) runs past the gate (0.05 s) into the fade.
    s.AddTone(m, 0.0,
              {.wave = Waveform::Noise,
               .startHz = 5000.0f,
               .endHz = 14000.0f,
               .sweepSeconds = 0.07f,
               .gate = 0.05f,
               .envelope = {0.004f, 0.06f, 0.1f, 0.05f},
               .volume = 0.8f,
               .cutoffHz = 8000.0f});
    s.AddTone(m, 0.0,
              {.wave = Waveform::Saw,
               .startHz = 330.0f,
               .endHz = 110.0f,
               .gate = 0.04f,
               .envelope = {0.001f, 0.05f, 0.0f, 0.03f},
               .volume = 0.4f,
               .cutoffHz = 2500.0f});
    SoundSynth::Normalize(m, 0.85f);
    return m;
}

// The wheel passes a segment: a tiny, high wooden tick, quieter than a click because it repeats fast.
Mix Wheel(SoundSynth& s) {
    // The shortest buffer of the set: the longer tone needs 0.008 + 0.01 = 0.018 s of its 0.025.
    Mix m = s.Silence(0.025);
    s.AddTone(m, 0.0,
              {.wave = Waveform::Triangle,
               .startHz = 2400.0f,
               .gate = 0.008f,
               .envelope = {0.0005f, 0.01f, 0.0f, 0.01f},
               .volume = 1.0f});
    s.AddTone(m, 0.0,
              {.wave = Waveform::Noise,
               .startHz = 30000.0f,
               .gate = 0.002f,
               .envelope = {0.0002f, 0.003f, 0.0f, 0.003f},
               .volume = 0.4f});
    SoundSynth::Normalize(m, 0.5f);
    return m;
}

// Two units join: a rising sweep with two bright notes on top.
Mix Merge(SoundSynth& s) {
    Mix m = s.Silence(0.34);
    s.AddTone(m, 0.0,
              {.wave = Waveform::Sine,
               .startHz = 300.0f,
               .endHz = 900.0f,
               .sweepSeconds = 0.2f,
               .gate = 0.2f,
               .envelope = {0.01f, 0.1f, 0.6f, 0.12f},
               .volume = 0.6f});
    // Shared by both notes so that they sound like one instrument; only their pitch, start and
    // gate differ.
    const Envelope pluck{0.002f, 0.05f, 0.5f, 0.06f};
    s.AddTone(m, 0.0,
              {.wave = Waveform::Square,
               .startHz = SoundSynth::NoteHz(76),
               .gate = 0.06f,
               .envelope = pluck,
               .volume = 0.35f,
               .duty = 0.25f,
               .cutoffHz = 5000.0f});
    // Seven semitones above the first note, a fifth. It enters at 0.07 s while the first is still
    // fading (until 0.12 s), so the two overlap without a gap.
    s.AddTone(m, 0.07,
              {.wave = Waveform::Square,
               .startHz = SoundSynth::NoteHz(83),
               .gate = 0.12f,
               .envelope = pluck,
               .volume = 0.35f,
               .duty = 0.25f,
               .cutoffHz = 5000.0f});
    SoundSynth::Normalize(m, 0.85f);
    return m;
}

// A new best unit: a quick major arpeggio ending on a held, sparkling top note.
Mix UnlockUnit(SoundSynth& s) {
    Mix m = s.Silence(0.9);
    const int notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        // The held note is picked by index: adding a note means changing the array, the loop bound
        // and this test together.
        const bool last = i == 3;
        const float gate = last ? 0.35f : 0.07f;
        // Notes start at 0, 0.08, 0.16 and 0.24 s. The short ones last 0.07 + 0.05 = 0.12 s and so
        // fade under the next; the held one ends at 0.24 + 0.35 + 0.25 = 0.84 s, inside the 0.9 s
        // buffer.
        const double at = 0.08 * i;
        s.AddTone(m, at,
                  {.wave = Waveform::Square,
                   .startHz = SoundSynth::NoteHz(notes[i]),
                   .gate = gate,
                   .envelope = {0.002f, 0.06f, 0.6f, last ? 0.25f : 0.05f},
                   .volume = 0.4f,
                   .duty = 0.25f,
                   .cutoffHz = 6000.0f});
        // Doubles each note an octave lower (12 semitones) with the same start and gate, giving
        // the thin square some body.
        s.AddTone(m, at,
                  {.wave = Waveform::Triangle,
                   .startHz = SoundSynth::NoteHz(notes[i] - 12),
                   .gate = gate,
                   .envelope = {0.002f, 0.06f, 0.7f, last ? 0.25f : 0.05f},
                   .volume = 0.5f});
    }
    // Three sparkles, notes 88, 91 and 94, at 0.30, 0.37 and 0.44 s. They fall within the held
    // note's gate, which is open from 0.24 to 0.59 s.
    for (int i = 0; i < 3; ++i) {
        s.AddTone(m, 0.3 + 0.07 * i,
                  {.wave = Waveform::Sine,
                   .startHz = SoundSynth::NoteHz(88 + 3 * i),
                   .gate = 0.03f,
                   .envelope = {0.001f, 0.08f, 0.0f, 0.12f},
                   .volume = 0.25f});
    }
    SoundSynth::Normalize(m, 0.85f);
    return m;
}

// The freezing field: icy hiss, falling glassy tone and scattered high crystals.
Mix Freeze(SoundSynth& s) {
    Mix m = s.Silence(0.8);
    // The hiss sets the clip's length: 0.5 + 0.25 = 0.75 s of the 0.8 s buffer. The tone and the
    // crystals end earlier.
    s.AddTone(m, 0.0,
              {.wave = Waveform::Noise,
               .startHz = 16000.0f,
               .gate = 0.5f,
               .envelope = {0.03f, 0.3f, 0.3f, 0.25f},
               .volume = 0.35f,
               .cutoffHz = 9000.0f});
    s.AddTone(m, 0.0,
              {.wave = Waveform::Triangle,
               .startHz = 1800.0f,
               .endHz = 900.0f,
               .gate = 0.4f,
               .envelope = {0.01f, 0.3f, 0.4f, 0.2f},
               .volume = 0.25f});
    // Given directly in hertz, close to the notes C7, E7, G7, B7, E7 and A7; the uneven order
    // keeps them from sounding like a scale.
    const float crystals[] = {2093.0f, 2637.0f, 3136.0f, 3951.0f, 2637.0f, 3520.0f};
    for (int i = 0; i < 6; ++i) {
        // One crystal starts every 0.06 s but rings for 0.04 + 0.15 = 0.19 s, so about three sound
        // at once. The last ends at 0.30 + 0.19 = 0.49 s.
        s.AddTone(m, 0.06 * i,
                  {.wave = Waveform::Sine,
                   .startHz = crystals[i],
                   .gate = 0.04f,
                   .envelope = {0.001f, 0.1f, 0.0f, 0.15f},
                   .volume = 0.3f});
    }
    SoundSynth::Normalize(m, 0.8f);
    return m;
}

// A reward coin lands: the classic two-note chime, short and bright.
Mix Coin(SoundSynth& s) {
    Mix m = s.Silence(0.38);
    s.AddTone(m, 0.0,
              {.wave = Waveform::Square,
               .startHz = SoundSynth::NoteHz(83),
               .gate = 0.06f,
               .envelope = {0.001f, 0.1f, 0.6f, 0.01f},
               .volume = 0.5f,
               .cutoffHz = 7000.0f});
    // Five semitones up, a fourth. The first note ends at 0.06 + 0.01 = 0.07 s, so starting at
    // 0.065 s leaves a 5 ms overlap instead of a gap.
    s.AddTone(m, 0.065,
              {.wave = Waveform::Square,
               .startHz = SoundSynth::NoteHz(88),
               .gate = 0.22f,
               .envelope = {0.001f, 0.1f, 0.6f, 0.08f},
               .volume = 0.5f,
               .cutoffHz = 7000.0f});
    SoundSynth::Normalize(m, 0.75f);
    return m;
}

// Level won: a bright fanfare up a C major arpeggio, held on a chord over a bass.
Mix Win(SoundSynth& s) {
    Mix m = s.Silence(1.6);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        // The same four notes as UnlockUnit, set apart by wider spacing (0.11 s against 0.08) and
        // a duty of 0.5 instead of 0.25.
        s.AddTone(m, 0.11 * i,
                  {.wave = Waveform::Square,
                   .startHz = SoundSynth::NoteHz(notes[i]),
                   .gate = last ? 0.6f : 0.09f,
                   .envelope = {0.003f, 0.08f, 0.7f, last ? 0.4f : 0.03f},
                   .volume = 0.4f,
                   .duty = 0.5f,
                   .cutoffHz = 5000.0f});
    }
    // Enters with the last fanfare note, at 0.11 * 3 = 0.33 s, and has its gate and final fade.
    // Notes 76 and 79 under 84 complete the C major chord; if the fanfare's spacing changes, this
    // start must follow.
    for (int note : {76, 79}) {
        s.AddTone(m, 0.33,
                  {.wave = Waveform::Sine,
                   .startHz = SoundSynth::NoteHz(note),
                   .gate = 0.6f,
                   .envelope = {0.02f, 0.2f, 0.6f, 0.4f},
                   .volume = 0.3f});
    }
    const int bass[] = {48, 55, 60};
    for (int i = 0; i < 3; ++i) {
        const bool last = i == 2;
        // Three bass notes span the time of four fanfare notes, hence the factor 1.5: they start
        // at 0, 0.165 and 0.33 s, and the last meets the chord. It ends at 0.33 + 0.75 + 0.4 =
        // 1.48 s, inside the 1.6 s buffer.
        s.AddTone(m, 0.11 * i * 1.5,
                  {.wave = Waveform::Triangle,
                   .startHz = SoundSynth::NoteHz(bass[i]),
                   .gate = last ? 0.75f : 0.14f,
                   .envelope = {0.003f, 0.1f, 0.8f, last ? 0.4f : 0.03f},
                   .volume = 0.6f});
    }
    SoundSynth::Normalize(m, 0.85f);
    return m;
}

// Level lost: a slow chromatic fall ending in a long sagging note.
Mix Lose(SoundSynth& s) {
    Mix m = s.Silence(1.6);
    const int notes[] = {67, 66, 65};  // G4 F#4 F4
    for (int i = 0; i < 3; ++i) {
        s.AddTone(m, 0.25 * i,
                  {.wave = Waveform::Square,
                   .startHz = SoundSynth::NoteHz(notes[i]),
                   .gate = 0.2f,
                   .envelope = {0.005f, 0.1f, 0.6f, 0.04f},
                   .volume = 0.35f,
                   .duty = 0.125f,
                   .cutoffHz = 2500.0f});
    }
    // Takes the next step of the fall, one semitone below the loop's last note, at the next beat
    // (0.25 * 3 = 0.75 s). The factor 0.89 sags it by about two semitones; it ends at 0.75 + 0.5 +
    // 0.3 = 1.55 s.
    s.AddTone(m, 0.75,
              {.wave = Waveform::Square,
               .startHz = SoundSynth::NoteHz(64),
               .endHz = SoundSynth::NoteHz(64) * 0.89f,
               .gate = 0.5f,
               .envelope = {0.005f, 0.2f, 0.6f, 0.3f},
               .volume = 0.35f,
               .duty = 0.125f,
               .cutoffHz = 2500.0f});
    // One bass note glides from 48 down to 43 under the whole melody. Its sweep of 1.5 s equals
    // gate plus fade (1.2 + 0.3), so it keeps sinking until it is silent.
    s.AddTone(m, 0.0,
              {.wave = Waveform::Triangle,
               .startHz = SoundSynth::NoteHz(48),
               .endHz = SoundSynth::NoteHz(43),
               .sweepSeconds = 1.5f,
               .gate = 1.2f,
               .envelope = {0.01f, 0.3f, 0.7f, 0.3f},
               .volume = 0.55f});
    SoundSynth::Normalize(m, 0.85f);
    return m;
}

// A name and its plain function, so the table can be a compile-time constant. The array size below
// must equal the number of rows: a larger one would leave a row with an empty name and a null
// function, which Render would call for an empty name.
struct Recipe {
    std::string_view name;
    Mix (*render)(SoundSynth&);
};

// The first ten are the effects the game names; the rest fill the clip library's own lists.
constexpr std::array<Recipe, 14> kRecipes = {{
    {"clickSFX", Click},
    {"throwSFX", Throw},
    {"hitSFX", Hit},
    {"dieSFX", Die},
    {"throwHitSFX", ThrowHit},
    {"atttackSFX", Attack},
    {"wheelSfx", Wheel},
    {"mergeSfx", Merge},
    {"unlockUnitSfx", UnlockUnit},
    {"freezeSfx", Freeze},
    {"popupSfx", Popup},
    {"coin", Coin},
    {"win", Win},
    {"lose", Lose},
}};

// Derived from the table at compile time, in the same order, so a recipe added there is listed
// without a second edit.
constexpr std::array<std::string_view, kRecipes.size()> kNames = [] {
    std::array<std::string_view, kRecipes.size()> names{};
    for (size_t i = 0; i < kRecipes.size(); ++i) names[i] = kRecipes[i].name;
    return names;
}();

}  // namespace

// The span points at a constant with static storage, so it stays valid for the whole run.
std::span<const std::string_view> EffectRecipes::Names() {
    return kNames;
}

// Names must match exactly, including case and the three t's of "atttackSFX".
bool EffectRecipes::Render(std::string_view name, SoundSynth& synth, std::vector<float>& out) {
    // Emptied before the search, so after false the caller holds no samples from earlier use.
    // ClipFactory::Make logs the unknown name itself.
    out.clear();
    for (const Recipe& recipe : kRecipes) {
        if (recipe.name == name) {
            out = recipe.render(synth);
            return true;
        }
    }
    return false;
}

}  // namespace fg

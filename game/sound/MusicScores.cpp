/*
 * Writes the music loops as step patterns and hands them out by clip name. Each song function sets
 * its tempo and bar count first, then passes pairs of tone and pattern through MakeTrack, which
 * parses the text and checks it against the loop length. Library builds the four songs together on
 * first use and keeps them, so the pointers from Find stay valid. The name lists are separate
 * constants, and reading them parses nothing.
 */
#include "game/sound/MusicScores.hpp"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"sound"};
}  // namespace

namespace {

constexpr std::array<std::string_view, 1> kThemeNames = {"theme_1"};
constexpr std::array<std::string_view, 2> kBattleNames = {"battle_1", "battle_2"};
constexpr std::array<std::string_view, 1> kBossNames = {"boss_1"};
// Repeats the names in the three category lists and the keys in Library. Nothing ties them
// together, so a new track must be added to its category, to this list and to Library with the
// same spelling.
constexpr std::array<std::string_view, 4> kAllNames = {"theme_1", "battle_1", "battle_2", "boss_1"};

// Ends every copy with a separator, the last one included, so a further bar can be appended
// directly, as the bass of Boss1 does.
std::string Repeat(std::string_view bar, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += bar;
        out += " | ";
    }
    return out;
}

// Every pattern must fill the loop exactly: a short one would leave the end of the loop empty, a
// long one would fold its tail over the start.
Track MakeTrack(const Song& song, const Tone& tone, std::string_view pattern, bool pitched = true,
                float legato = 0.9f) {
    int steps = 0;
    Track track{tone, pitched, legato, SoundSynth::ParseSteps(pattern, &steps)};
    // Reads `song.bars`, so a song must set it before making its first track.
    const int loopSteps = song.bars * Song::kStepsPerBar;
    // A five-bar pattern in a four-bar song loses the notes that start in the fifth bar. A short
    // pattern logs the same error but loses nothing. Only the starting step is tested, so a note
    // held across the end is kept.
    if (steps != loopSteps) {
        FG_LOG_ERROR("a music pattern of {} steps in a loop of {}; notes past the end are dropped", steps,
                     loopSteps);
        std::erase_if(track.notes, [loopSteps](const Note& n) { return n.step >= loopSteps; });
    }
    return track;
}

// Drum voices shared by every loop.
Tone Kick(float volume) {
    return Tone{.wave = Waveform::Sine,
                .startHz = 160.0f,
                .endHz = 45.0f,
                .sweepSeconds = 0.12f,
                .gate = 0.06f,
                .envelope = {0.001f, 0.15f, 0.0f, 0.05f},
                .volume = volume};
}
// One of two snare layers: this is the hiss, SnareBody the pitched knock. Songs with a snare give
// both the same pattern, so they strike together.
Tone SnareNoise(float volume) {
    return Tone{.wave = Waveform::Noise,
                .startHz = 12000.0f,
                .gate = 0.04f,
                .envelope = {0.001f, 0.12f, 0.0f, 0.05f},
                .volume = volume,
                .cutoffHz = 7000.0f};
}
Tone SnareBody(float volume) {
    return Tone{.wave = Waveform::Triangle,
                .startHz = 220.0f,
                .endHz = 150.0f,
                .gate = 0.03f,
                .envelope = {0.001f, 0.06f, 0.0f, 0.03f},
                .volume = volume};
}
Tone Hat(float volume) {
    return Tone{.wave = Waveform::Noise,
                .startHz = 44100.0f,
                .gate = 0.01f,
                .envelope = {0.0005f, 0.03f, 0.0f, 0.02f},
                .volume = volume};
}

// Home screen: relaxed, major, triangle lead over a round bass and light drums.
Song Theme1() {
    Song s;
    s.bpm = 100.0f;
    // Has to come before the MakeTrack calls. With four steps to a beat, a beat at 100 bpm lasts
    // 0.6 s, a step 0.15 s and the four bars 9.6 s.
    s.bars = 4;
    const Tone lead{
        .wave = Waveform::Triangle, .gate = 0.1f, .envelope = {0.01f, 0.15f, 0.5f, 0.12f}, .volume = 0.55f};
    const Tone bass{
        .wave = Waveform::Sine, .gate = 0.1f, .envelope = {0.005f, 0.2f, 0.6f, 0.08f}, .volume = 0.6f};
    const Tone pad{.wave = Waveform::Square,
                   .gate = 0.1f,
                   .envelope = {0.002f, 0.08f, 0.0f, 0.05f},
                   .volume = 0.12f,
                   .duty = 0.125f,
                   .cutoffHz = 2500.0f};
    s.tracks.push_back(MakeTrack(s, lead,
                                 "E5 - G5 - C6 - - - B5 - G5 - E5 - - - | "
                                 "F5 - A5 - C6 - - - A5 - F5 - D5 - - - | "
                                 "E5 - G5 - C6 - E6 - D6 - C6 - B5 - G5 - | "
                                 "A5 - - - G5 - - - F5 - E5 - D5 - - .  "));
    // Each bar alternates a root with its fifth, on C, F, A and G. The closing B2 replaces the
    // fifth to lead back up to the opening C3.
    s.tracks.push_back(MakeTrack(s, bass,
                                 "C3 - - - G3 - - - C3 - - - G3 - - - | "
                                 "F2 - - - C3 - - - F2 - - - C3 - - - | "
                                 "A2 - - - E3 - - - A2 - - - E3 - - - | "
                                 "G2 - - - D3 - - - G2 - - - B2 - - -  "));
    // Broken chords over the same roots as the bass: C major, F major, A minor, G major. A change
    // of harmony has to be made in both tracks. `pitched` is spelled out only to reach `legato`,
    // lowered here from 0.9 to 0.6.
    s.tracks.push_back(MakeTrack(s, pad,
                                 "C4 E4 G4 E4 C4 E4 G4 E4 C4 E4 G4 E4 C4 E4 G4 E4 | "
                                 "C4 F4 A4 F4 C4 F4 A4 F4 C4 F4 A4 F4 C4 F4 A4 F4 | "
                                 "C4 E4 A4 E4 C4 E4 A4 E4 C4 E4 A4 E4 C4 E4 A4 E4 | "
                                 "B3 D4 G4 D4 B3 D4 G4 D4 B3 D4 G4 D4 B3 D4 G4 D4  ",
                                 true, 0.6f));
    // Drum patterns mark hits with x and o instead of note names, so `pitched` is false and the
    // frequencies come from the Tone.
    s.tracks.push_back(MakeTrack(s, Kick(0.6f), Repeat("x . . . . . . . x . . . . . . .", 4), false));
    s.tracks.push_back(MakeTrack(s, Hat(0.2f), Repeat("x . o . x . o . x . o . x . o .", 4), false));
    return s;
}

// Battle: driving A minor, square lead, octave-jumping saw bass, four on the floor.
Song Battle1() {
    Song s;
    s.bpm = 140.0f;
    s.bars = 4;
    const Tone lead{.wave = Waveform::Square,
                    .gate = 0.1f,
                    .envelope = {0.003f, 0.08f, 0.6f, 0.05f},
                    .volume = 0.45f,
                    .duty = 0.25f,
                    .cutoffHz = 5000.0f};
    const Tone bass{.wave = Waveform::Saw,
                    .gate = 0.1f,
                    .envelope = {0.003f, 0.1f, 0.5f, 0.04f},
                    .volume = 0.7f,
                    .cutoffHz = 900.0f};
    // Outlines A minor, F, G and E major, one a bar. The G# in the last bar is the leading note of
    // A minor and pulls back to the A that opens the loop.
    s.tracks.push_back(MakeTrack(s, lead,
                                 "A4 - C5 - E5 - A5 - G5 - E5 - C5 - E5 - | "
                                 "F4 - A4 - C5 - F5 - E5 - C5 - A4 - C5 - | "
                                 "G4 - B4 - D5 - G5 - F5 - D5 - B4 - D5 - | "
                                 "E5 - - - G#4 - B4 - E5 - - - D5 - B4 -  "));
    s.tracks.push_back(MakeTrack(s, bass,
                                 "A2 . A2 . A3 . A2 . A2 . A2 . A3 . A2 . | "
                                 "F2 . F2 . F3 . F2 . F2 . F2 . F3 . F2 . | "
                                 "G2 . G2 . G3 . G2 . G2 . G2 . G3 . G2 . | "
                                 "E2 . E2 . E3 . E2 . E2 . E2 . E3 . E2 .  "));
    s.tracks.push_back(MakeTrack(s, Kick(0.9f), Repeat("x . . . x . . . x . . . x . . .", 4), false));
    // Hits fall on steps 4 and 12, counted from 0: the second and fourth beats.
    const std::string snare = Repeat(". . . . x . . . . . . . x . . .", 4);
    s.tracks.push_back(MakeTrack(s, SnareNoise(0.45f), snare, false));
    s.tracks.push_back(MakeTrack(s, SnareBody(0.3f), snare, false));
    s.tracks.push_back(MakeTrack(s, Hat(0.25f), Repeat(". . x . . . x . . . x . . . x .", 4), false));
    return s;
}

// Battle, second track: a galloping D minor with a triangle bass and busier hats.
Song Battle2() {
    Song s;
    s.bpm = 150.0f;
    s.bars = 4;
    const Tone lead{.wave = Waveform::Square,
                    .gate = 0.1f,
                    .envelope = {0.003f, 0.1f, 0.55f, 0.06f},
                    .volume = 0.4f,
                    .duty = 0.5f,
                    .cutoffHz = 4000.0f};
    const Tone bass{
        .wave = Waveform::Triangle, .gate = 0.1f, .envelope = {0.002f, 0.06f, 0.4f, 0.03f}, .volume = 0.8f};
    s.tracks.push_back(MakeTrack(s, lead,
                                 "D5 - - A4 D5 - F5 - E5 - - D5 C5 - A4 - | "
                                 "Bb4 - - F4 Bb4 - D5 - C5 - - Bb4 A4 - F4 - | "
                                 "G4 - - D5 G5 - F5 - E5 - - F5 G5 - A5 - | "
                                 "A5 - - - G5 - F5 - E5 - C#5 - A4 - - -  "));
    // The gallop is a note, a gap and two more notes in every four steps, so steps 0, 2 and 3
    // sound. The roots are D, Bb, G then C, and A, which leads back to D.
    s.tracks.push_back(MakeTrack(s, bass,
                                 "D2 . D2 D2 D2 . D2 D2 D2 . D2 D2 D2 . D2 D2 | "
                                 "Bb1 . Bb1 Bb1 Bb1 . Bb1 Bb1 Bb1 . Bb1 Bb1 Bb1 . Bb1 Bb1 | "
                                 "G1 . G1 G1 G1 . G1 G1 C2 . C2 C2 C2 . C2 C2 | "
                                 "A1 . A1 A1 A1 . A1 A1 A1 . A1 A1 A1 . A1 A1  ",
                                 true, 0.7f));
    s.tracks.push_back(MakeTrack(s, Kick(0.9f), Repeat("x . . . . . x . x . . . . . . .", 4), false));
    // The extra hit on step 15 is a pickup into the next bar, or into the loop's start from the
    // last bar.
    const std::string snare = Repeat(". . . . x . . . . . . . x . . x", 4);
    s.tracks.push_back(MakeTrack(s, SnareNoise(0.45f), snare, false));
    s.tracks.push_back(MakeTrack(s, SnareBody(0.3f), snare, false));
    s.tracks.push_back(MakeTrack(s, Hat(0.2f), Repeat("o o x o o o x o o o x o o o x o", 4), false));
    return s;
}

// Boss: slow, heavy E phrygian; a pulsing low saw and a thin lead.
Song Boss1() {
    Song s;
    s.bpm = 126.0f;
    s.bars = 4;
    const Tone lead{.wave = Waveform::Square,
                    .gate = 0.1f,
                    .envelope = {0.01f, 0.2f, 0.6f, 0.1f},
                    .volume = 0.35f,
                    .duty = 0.125f,
                    .cutoffHz = 3500.0f};
    const Tone bass{.wave = Waveform::Saw,
                    .gate = 0.1f,
                    .envelope = {0.003f, 0.08f, 0.6f, 0.04f},
                    .volume = 0.8f,
                    .cutoffHz = 700.0f};
    s.tracks.push_back(MakeTrack(s, lead,
                                 "E5 - - - - - F5 - E5 - - - D5 - - - | "
                                 "E5 - - - - - G5 - F5 - - - E5 - - - | "
                                 "B5 - - - A5 - - - G5 - - - F5 - - - | "
                                 "E5 - - - - - - - D#5 - - - - - - -  "));
    // Three equal bars, then one that walks down from E through D and C to B. Repeat has already
    // put a separator after the third, so the total is four bars.
    s.tracks.push_back(MakeTrack(
        s, bass,
        Repeat("E2 . E2 . E2 . F2 . E2 . E2 . G2 . F2 .", 3) + "E2 . E2 . D2 . D2 . C2 . C2 . B1 . B1 ."));
    s.tracks.push_back(MakeTrack(s, Kick(1.0f), Repeat("x . . x x . . . x . . x x . . .", 4), false));
    const std::string snare = Repeat(". . . . x . . . . . . . x . x .", 4);
    s.tracks.push_back(MakeTrack(s, SnareNoise(0.5f), snare, false));
    s.tracks.push_back(MakeTrack(s, SnareBody(0.35f), snare, false));
    s.tracks.push_back(MakeTrack(s, Hat(0.2f), Repeat("x . x . x . x . x . x . x . x .", 4), false));
    return s;
}

// The function-local static is built on the first call, whichever name is wanted, and once even if
// several threads arrive together. The vector is const and never grows, so the addresses of its
// songs do not move.
const std::vector<std::pair<std::string_view, Song>>& Library() {
    static const std::vector<std::pair<std::string_view, Song>> library = {
        {"theme_1", Theme1()}, {"battle_1", Battle1()}, {"battle_2", Battle2()}, {"boss_1", Boss1()}};
    return library;
}

}  // namespace

const Song* MusicScores::Find(std::string_view name) {
    // The binding must stay a reference: with a copy, the returned pointer would dangle as soon as
    // the loop was left.
    for (const auto& [songName, song] : Library()) {
        if (songName == name) return &song;
    }
    return nullptr;
}

std::span<const std::string_view> MusicScores::Names(std::string_view category) {
    // The match is exact, including case. The spans view constants with static storage, so a
    // caller may keep them.
    if (category == kTheme) return kThemeNames;
    if (category == kBattle) return kBattleNames;
    if (category == kBoss) return kBossNames;
    return {};
}

std::span<const std::string_view> MusicScores::AllNames() {
    return kAllNames;
}

}  // namespace fg

#pragma once
// Builds every sound the game plays, by name, from its own synthesizer: no sound files. Get builds
// a clip the first time it is asked for and then hands the same one out again; Make builds one
// for a caller that keeps it (the game's clips are made that way, when first played).
//
// Clip names: the ten effects under the names the game passes ("clickSFX", "throwSFX", "hitSFX",
// "dieSFX", "throwHitSFX", "atttackSFX", "wheelSfx", "mergeSfx", "unlockUnitSfx", "freezeSfx"), the
// interface pop "popupSfx", the reward "coin", the jingles "win" and "lose", and the music loops
// listed by category in MusicScores.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "framework/sound/PcmBuffer.hpp"

namespace fg {

class ClipFactory {
public:
    static constexpr uint64_t kDefaultSeed = 0x46476E6773ull;

    static constexpr int kDefaultSampleRate = 44100;

    /// Nothing is built here; call BuildEffects at start.
    explicit ClipFactory(uint64_t seed = kDefaultSeed, int sampleRate = kDefaultSampleRate);

    /// Builds every one-shot clip not built yet. Main thread; takes a few milliseconds.
    void BuildEffects();
    /// The clip called `name`, built now if it has not been. The same buffer comes back on every
    /// later call. An unknown name logs an error and gives nullptr. Main thread.
    std::shared_ptr<const PcmBuffer> Get(std::string_view name);

    /// Whether some recipe or score makes a clip of that name.
    static bool IsKnown(std::string_view name);
    /// Whether the clip is a music loop (for the looping music source) rather than a one-shot.
    static bool IsMusic(std::string_view name);
    /// Whether the clip has been built already.
    bool IsBuilt(std::string_view name) const;

    /// Names of every one-shot clip.
    static std::span<const std::string_view> EffectNames();
    /// Names of the music loops of a category ("theme", "battle", "boss"); empty, with an error
    /// logged, for any other category.
    static std::span<const std::string_view> MusicNames(std::string_view category);

    int SampleRate() const { return sampleRate; }
    uint64_t Seed() const { return seed; }
    /// Every clip is mono.
    static constexpr int kChannels = 1;
    /// Synthesizes the clip called `name` without keeping it (the caller holds the only copy);
    /// an unknown name logs an error and gives an empty buffer. Any thread.
    PcmBuffer Make(std::string_view name) const;

private:
    uint64_t ClipSeed(std::string_view name) const;

    uint64_t seed;
    int sampleRate;
    std::map<std::string, std::shared_ptr<const PcmBuffer>, std::less<>> cache;
};

}  // namespace fg

#include "game/sound/ClipFactory.hpp"

#include <algorithm>
#include <cassert>
#include <vector>

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "framework/sound/SoundSynth.hpp"
#include "game/sound/EffectRecipes.hpp"
#include "game/sound/MusicScores.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"sound"};
}  // namespace

namespace {

// Music sits lower than effects so a one-shot stays clear over the loop.
constexpr float kMusicPeak = 0.7f;

bool Contains(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

ClipFactory::ClipFactory(uint64_t seed, int sampleRate) : seed(seed), sampleRate(sampleRate) {
    assert(sampleRate > 0);
}

// Each clip gets its own noise seed from its name, so what it sounds like never depends on which
// clips were built before it (music is built on demand, in whatever order the game asks).
uint64_t ClipFactory::ClipSeed(std::string_view name) const {
    uint64_t hash = 0xCBF29CE484222325ull;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ull;
    }
    return seed ^ hash;
}

void ClipFactory::BuildEffects() {
    for (std::string_view name : EffectRecipes::Names()) Get(name);
}

std::shared_ptr<const PcmBuffer> ClipFactory::Get(std::string_view name) {
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    PcmBuffer pcm = Make(name);
    if (pcm.samples.empty()) return nullptr;  // Make has logged why
    auto clip = std::make_shared<const PcmBuffer>(std::move(pcm));
    cache.emplace(std::string(name), clip);
    return clip;
}

PcmBuffer ClipFactory::Make(std::string_view name) const {
    SoundSynth synth(sampleRate, ClipSeed(name));
    std::vector<float> mix;
    if (const Song* song = MusicScores::Find(name)) {
        mix = synth.RenderLoop(*song);
        SoundSynth::Normalize(mix, kMusicPeak);
    } else if (!EffectRecipes::Render(name, synth, mix)) {
        FG_LOG_ERROR("no clip named '{}'", name);
        return {};
    }
    return synth.ToPcm(mix, name);
}

bool ClipFactory::IsKnown(std::string_view name) {
    return IsMusic(name) || Contains(EffectRecipes::Names(), name);
}

bool ClipFactory::IsMusic(std::string_view name) {
    return Contains(MusicScores::AllNames(), name);
}

bool ClipFactory::IsBuilt(std::string_view name) const {
    return cache.find(name) != cache.end();
}

std::span<const std::string_view> ClipFactory::EffectNames() {
    return EffectRecipes::Names();
}

std::span<const std::string_view> ClipFactory::MusicNames(std::string_view category) {
    auto names = MusicScores::Names(category);
    if (names.empty()) FG_LOG_ERROR("no music category '{}'", category);
    return names;
}

}  // namespace fg

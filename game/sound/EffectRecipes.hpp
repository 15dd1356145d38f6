#pragma once
// How each one-shot clip is made from the synthesizer's voices: the ten named battle and board
// effects, the interface pop, and the coin, win and lose sounds.
#include <span>
#include <string_view>
#include <vector>

#include "framework/sound/SoundSynth.hpp"

namespace fg {

class EffectRecipes {
public:
    /// Names of every recipe, in a fixed order.
    static std::span<const std::string_view> Names();
    /// Renders the effect `name` as a float mix, normalized to its own peak level. False (and
    /// `out` left empty) when there is no such recipe.
    static bool Render(std::string_view name, SoundSynth& synth, std::vector<float>& out);
};

}  // namespace fg

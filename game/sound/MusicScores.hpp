#pragma once
// The scores of the game's music loops: a few bars each of melody, bass and drums, written as step
// patterns. The sound manager picks tracks by category, the way the clip library lists them.
#include <span>
#include <string_view>

#include "framework/sound/SoundSynth.hpp"

namespace fg {

class MusicScores {
public:
    /// Category names, as the music categories are called: "theme", "battle", "boss".
    static constexpr std::string_view kTheme = "theme";
    static constexpr std::string_view kBattle = "battle";
    static constexpr std::string_view kBoss = "boss";

    /// The score of the music clip `name`, or nullptr when there is none. The scores are parsed on
    /// the first call.
    static const Song* Find(std::string_view name);
    /// The clip names of a category's tracks; empty for an unknown category.
    static std::span<const std::string_view> Names(std::string_view category);
    /// Every music clip name, of all categories.
    static std::span<const std::string_view> AllNames();
};

}  // namespace fg

#pragma once
// The names other systems pass to the sound manager. The values are stored as ints (designer data
// and saved settings refer to them by number), so members keep their numbers.
#include <string_view>

namespace fg {

/// The named sound effects. `atttackSFX` is spelt as the designers' data spells it.
enum class SFX : int {
    clickSFX = 0,
    throwSFX = 1,
    hitSFX = 2,
    dieSFX = 3,
    throwHitSFX = 4,
    atttackSFX = 5,
    wheelSfx = 6,
    mergeSfx = 7,
    unlockUnitSfx = 8,
    freezeSfx = 9,
};

/// Interface sounds.
enum class UISfx : int {
    popupSfx = 0,
};

/// Music categories: `theme` is the menu music.
enum class Music : int {
    theme = 0,
    battle = 1,
    boss = 2,
};

/// The member's name as written above ("atttackSFX"); "" for a value outside the enumeration.
std::string_view SFXName(SFX sfx);
std::string_view UISfxName(UISfx sfx);
/// "theme", "battle", "boss"; "" for any other value.
std::string_view MusicName(Music music);

}  // namespace fg

/*
 * Finds the text name of a sound value in a table indexed by the enumerator's number, so each
 * table must keep its enumeration's order and grow with it.
 */
#include "framework/sound/SoundTypes.hpp"

#include <array>

namespace fg {

namespace {

constexpr std::array<std::string_view, 10> kSfxNames = {
    "clickSFX",    "throwSFX",   "hitSFX",   "dieSFX",        "throwHitSFX",
    "atttackSFX", "wheelSfx",   "mergeSfx", "unlockUnitSfx", "freezeSfx",
};
constexpr std::array<std::string_view, 1> kUiNames = {"popupSfx"};
constexpr std::array<std::string_view, 3> kMusicNames = {"theme", "battle", "boss"};

template <size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int value) {
    // The enums are int-based, so a stored number can lie outside the table; it gets an empty
    // view.
    if (value < 0 || value >= static_cast<int>(N)) return {};
    return names[static_cast<size_t>(value)];
}

}  // namespace

std::string_view SFXName(SFX sfx) { return NameAt(kSfxNames, static_cast<int>(sfx)); }
std::string_view UISfxName(UISfx sfx) { return NameAt(kUiNames, static_cast<int>(sfx)); }
std::string_view MusicName(Music music) { return NameAt(kMusicNames, static_cast<int>(music)); }

}  // namespace fg

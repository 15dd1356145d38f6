/*
 * Keeps the rated flag in Prefs; an absent key counts as not rated.
 */
#include "game/data/PrefInfo.hpp"

#include "engine/io/Prefs.hpp"

namespace fg {

bool PrefInfo::IsRated() { return Prefs::GetInt("Rate", 0) == 1; }

void PrefInfo::SetRated() { Prefs::SetInt("Rate", 1); }

}  // namespace fg

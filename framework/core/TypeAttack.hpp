#pragma once
// The two kinds of unit. The unit kind index (level + 10 x kind, 0 to 19) selects a unit's stats
// row, its creature template and its skeleton.

namespace fg {

enum class TypeAttack : int { normal = 0, range = 1 };

/// Unit levels run from 0 to this value.
inline constexpr int kMaxUnitLevel = 9;
/// Number of unit kind indexes: ten levels of each of the two kinds.
inline constexpr int kUnitKindCount = 20;
/// The unit kind index of the first ranged unit (a level-0 robot); every index below it is a
/// melee monster.
inline constexpr int kFirstRangedKind = kMaxUnitLevel + 1;

/// level + 10 x kind.
constexpr int UnitKindIndex(int level, TypeAttack kind) {
    return level + kFirstRangedKind * static_cast<int>(kind);
}

}  // namespace fg

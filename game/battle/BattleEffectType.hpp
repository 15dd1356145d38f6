#pragma once

namespace fg {

/// The status effects a hit can carry.
enum class BattleEffectType : int { None = 0, Stun = 1, Burn = 2, Slow = 3, KnockBack = 4, Freeze = 5 };

}  // namespace fg

#pragma once

namespace fg {

/// The element of a melee hit; only fire changes the damage (by the target's fire resistance).
enum class AttackElement : int { none = 0, fire = 1, frost = 2 };

}  // namespace fg

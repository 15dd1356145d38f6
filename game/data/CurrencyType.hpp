/*
 * Numbers the kinds of player amounts explicitly, so reordering the names changes no value.
 */
#pragma once

namespace fg {

enum class CurrencyType : int { energy = 0, coin = 1, gem = 2, soul = 3 };

}  // namespace fg

#pragma once
// A bundle of grants: coins, or units of a level and kind.
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "framework/core/TypeAttack.hpp"

namespace fg {

struct PackReward {
    enum class RewardType : int { coin = 0, unit = 1 };

    struct Reward {
        RewardType type = RewardType::coin;
        /// Coins, or the number of units of this level and kind.
        int amount = 0;
        /// For a unit grant, the unit level (0 to 9).
        int id = 0;
        /// For a unit grant, the unit kind.
        TypeAttack typeAttack = TypeAttack::normal;

        Reward() = default;
        Reward(const Reward& other) = default;
        Reward& operator=(const Reward& other) = default;
        void SetAmount(int value) { amount = value; }

        bool operator==(const Reward&) const = default;
    };

    /// Grants placed on the board count their amounts down on the reward object itself and park
    /// that same object when no tile is free, so such lists hold shared objects.
    using RewardList = std::vector<std::shared_ptr<Reward>>;

    std::vector<Reward> rewards;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PackReward::Reward, type, amount, id, typeAttack)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PackReward, rewards)

}  // namespace fg

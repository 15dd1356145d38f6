#pragma once
// The player's amounts inside the player record. Only coins are earned and spent.
#include <cstdint>
#include <nlohmann/json.hpp>

namespace fg {

struct Currency {
    int energy = 0;
    int coin = 0;
    int gem = 0;
    int limitEnergy = 26;
    int soul = 0;
    /// Reserved for an energy recharge; never set.
    int64_t rechargeDate = 0;
    bool isRecharging = false;

    /// Saves the whole player record (SaveManager::SaveUserData).
    void Save() const;
    /// A new record with the constructor values.
    static Currency LoadCurrency() { return Currency(); }

    bool operator==(const Currency&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Currency, energy, coin, gem, limitEnergy, soul, rechargeDate, isRecharging)

}  // namespace fg

#pragma once
// The player record: amounts, price indexes, best unit levels, skills, the daily calendar, the
// mission states and the first login time. Saved whole under "UserData".
#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/ConfigSO.hpp"
#include "game/data/Currency.hpp"
#include "game/data/SkillSaveData.hpp"

namespace fg {

struct UserData {
    Currency currency;
    int rangePriceIndex = 0;
    int meleePriceIndex = 0;
    int currentMaxRangeUnit = 0;
    int currentMaxMeleeUnit = 0;
    std::vector<SkillSaveData> skillSaveDatas;
    /// Day 0 to 6 of the calendar: 1 once claimed.
    std::array<int, 7> dailyState{};
    /// Mission rows by id: 1 once claimed.
    std::array<int, 8> meleeSumRewardStates{};
    std::array<int, 8> rangeSumRewardStates{};
    /// Reserved; nothing sets or reads it.
    int64_t firstTimeLoginByTick = 0;
    /// Local time (LocalClock) of the first launch: the start of the daily calendar.
    int64_t firstTimeLogin = 0;

    /// A new player's record: 750 coins, and the calendar starting now.
    UserData();

    /// Whole days from the first login to now, 0 to 7 (7 = seven days or more; a clock set
    /// before the first login gives 0).
    int GetCurrentDay() const;
    /// Appends one locked record per skill of `config`, in its order. Does not save.
    void LoadSkillData(const ConfigSO& config);
    /// The first skill record with exactly this name, or null.
    SkillSaveData* GetSkillSaveData(std::string_view name);
    const SkillSaveData* GetSkillSaveData(std::string_view name) const;

    /// Reads a saved record, checking every field: a field of the wrong type or out of range keeps
    /// its new-player value, a bad skill entry is dropped, and each repair is listed in `repairs`.
    static UserData FromSave(const nlohmann::json& j, std::vector<std::string>& repairs);

    bool operator==(const UserData&) const = default;
};

void to_json(nlohmann::json& j, const UserData& u);

}  // namespace fg

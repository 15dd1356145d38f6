/*
 * Builds a new player's record, answers day and skill lookups on it, and converts it to and from
 * the saved JSON. FromSave starts from a new player's record and overwrites a field only with a
 * value that passed its check, so a damaged save still gives a full record, with notes on what was
 * refused or adjusted. ReadInt refuses a value out of range, ClampInt holds it at the nearest end,
 * and ReadStates checks an array entry by entry. The keys written by to_json must match those
 * FromSave looks up.
 */
#include "game/data/UserData.hpp"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/JsonInput.hpp"
#include "engine/core/Log.hpp"
#include "framework/core/LocalClock.hpp"
#include "framework/core/TypeAttack.hpp"

namespace fg {

namespace {

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr int kMaxDay = 7;
constexpr int kNewPlayerCoins = 750;
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
// Far more skill records than the design data has skills; those past it are not read, so a damaged
// list bounds the work of a load.
constexpr size_t kMaxSkillRecords = 1000;
// Far above the levels any skill of the design has, and far below where the skill screen's
// "level + 1" and its cost lookups would overflow.
constexpr int kMaxSkillLevel = 1000;

// A missing key keeps the new-player value without a note: older saves simply lack it.
template <class Int>
void ReadInt(const nlohmann::json& obj, const char* key, Int& field, int64_t min, int64_t max,
             std::vector<std::string>& repairs, const char* where = "") {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    // True for signed and unsigned integers alike; a fraction, even 5.0, a string or a null goes
    // on to the note below and the field keeps its value.
    if (it->is_number_integer()) {
        // Unsigned values above the signed range read as out of range, not as wrapped numbers.
        bool fits = !it->is_number_unsigned() || it->get<uint64_t>() <= static_cast<uint64_t>(max);
        // When the number does not fit, max only fills v; the test of fits below keeps it from
        // being stored.
        int64_t v = fits ? it->get<int64_t>() : max;
        if (fits && v >= min && v <= max) {
            field = static_cast<Int>(v);
            return;
        }
    }
    repairs.push_back(fmt::format("{}{} {} is not a whole number in {}..{}", where, key,
                                  JsonInput::Excerpt(*it), min, max));
}

// A whole number outside what the game can use is held at the nearest end, so a balance or a
// level keeps as much of itself as can be used; the note says so.
void ClampInt(const nlohmann::json& obj, const char* key, int& field, int min, int max,
              std::vector<std::string>& repairs, const char* where = "") {
    auto it = obj.find(key);
    // A missing key or a value that is no integer has no nearest end, so ReadInt handles both: the
    // first silently, the second with a note.
    if (it == obj.end() || !it->is_number_integer()) {
        ReadInt(obj, key, field, min, max, repairs, where);
        return;
    }
    // The parser stores non-negative numbers as unsigned and negative ones as signed, so each form
    // is compared in its own type. The cast needs max to be non-negative. With 0..1000, a saved
    // 5000 becomes 1000 and -5 becomes 0.
    const bool above = it->is_number_unsigned() ? it->get<uint64_t>() > static_cast<uint64_t>(max)
                                                : it->get<int64_t>() > max;
    // An unsigned value is not tested against min, which holds as long as min is 0 or less; the
    // calls in FromSave pass 0.
    const bool below = !it->is_number_unsigned() && it->get<int64_t>() < min;
    if (!above && !below) {
        field = static_cast<int>(it->get<int64_t>());
        return;
    }
    field = above ? max : min;
    repairs.push_back(fmt::format("{}{} {} is outside {}..{}; read as {}", where, key, JsonInput::Excerpt(*it), min,
                                  max, field));
}

// Reads a fixed-size list of states. Each entry is judged alone, so one bad entry keeps its old
// value without costing the others theirs.
template <size_t N>
void ReadStates(const nlohmann::json& obj, const char* key, std::array<int, N>& field,
                std::vector<std::string>& repairs) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (!it->is_array()) {
        repairs.push_back(fmt::format("{} is not an array", key));
        return;
    }
    // A wrong length is noted but does not stop the read: 5 saved entries for a 7-day list fill
    // days 0 to 4 and leave 5 and 6 as they were, while entries past N are ignored.
    if (it->size() != N) repairs.push_back(fmt::format("{} has {} entries, not {}", key, it->size(), N));
    for (size_t i = 0; i < N && i < it->size(); ++i) {
        const nlohmann::json& v = (*it)[i];
        // Any value that fits an int is taken, not just 0 and 1. A signed value outside the int
        // range leaves this branch without storing and reaches the note at the end of the loop.
        if (v.is_number_integer() && !v.is_number_unsigned()) {
            int64_t n = v.get<int64_t>();
            if (n >= kIntMin && n <= kIntMax) {
                field[i] = static_cast<int>(n);
                continue;
            }
        } else if (v.is_number_unsigned() && v.get<uint64_t>() <= static_cast<uint64_t>(kIntMax)) {
            field[i] = static_cast<int>(v.get<uint64_t>());
            continue;
        }
        repairs.push_back(fmt::format("{}[{}] {} is not a whole number", key, i, JsonInput::Excerpt(v)));
    }
}

}  // namespace

UserData::UserData() : firstTimeLogin(LocalClock::Now()) { currency.coin = kNewPlayerCoins; }

int UserData::GetCurrentDay() const {
    int64_t elapsed = LocalClock::Now() - firstTimeLogin;
    if (elapsed <= 0) return 0;
    // Division drops the started day: 90000 seconds are 1 day, and 86399 are still day 0. The cap
    // is applied before the cast, so a very old first login cannot overflow the int.
    int64_t days = elapsed / kSecondsPerDay;
    return days >= kMaxDay ? kMaxDay : static_cast<int>(days);
}

// Existing records are not looked at, so a second call appends a second set of the same names, and
// GetSkillSaveData would go on finding the first one.
void UserData::LoadSkillData(const ConfigSO& config) {
    for (const SkillData& skill : config.skillDatas) {
        SkillSaveData save;
        save.name = skill.name;
        skillSaveDatas.push_back(save);
    }
}

// The pointer refers into skillSaveDatas, so it must not be kept across anything that adds or
// removes records there.
SkillSaveData* UserData::GetSkillSaveData(std::string_view name) {
    for (SkillSaveData& s : skillSaveDatas) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

const SkillSaveData* UserData::GetSkillSaveData(std::string_view name) const {
    // Shares the search of the other overload, which changes nothing itself; the result becomes
    // const again on return.
    return const_cast<UserData*>(this)->GetSkillSaveData(name);
}

// Expects the saved object; find() on any other JSON type finds nothing, so such input gives a new
// player's record without any notes.
UserData UserData::FromSave(const nlohmann::json& j, std::vector<std::string>& repairs) {
    UserData u;
    if (auto c = j.find("currency"); c != j.end()) {
        if (c->is_object()) {
            ReadInt(*c, "energy", u.currency.energy, kIntMin, kIntMax, repairs, "currency.");
            // Coins are clamped where the other amounts are refused: a balance above the int range
            // is held at the maximum, and a negative one at 0.
            ClampInt(*c, "coin", u.currency.coin, 0, kIntMax, repairs, "currency.");
            ReadInt(*c, "gem", u.currency.gem, kIntMin, kIntMax, repairs, "currency.");
            ReadInt(*c, "limitEnergy", u.currency.limitEnergy, kIntMin, kIntMax, repairs, "currency.");
            ReadInt(*c, "soul", u.currency.soul, kIntMin, kIntMax, repairs, "currency.");
            ReadInt(*c, "rechargeDate", u.currency.rechargeDate, std::numeric_limits<int64_t>::min(),
                    std::numeric_limits<int64_t>::max(), repairs, "currency.");
            if (auto r = c->find("isRecharging"); r != c->end()) {
                if (r->is_boolean()) {
                    u.currency.isRecharging = r->get<bool>();
                } else {
                    repairs.push_back(
                        fmt::format("currency.isRecharging {} is not true or false", JsonInput::Excerpt(*r)));
                }
            }
        } else {
            repairs.push_back("currency is not an object");
        }
    }
    // Out-of-range indexes and unit levels fall back to the new player's 0 and are not moved to
    // the nearest end, unlike coins and skill levels.
    ReadInt(j, "rangePriceIndex", u.rangePriceIndex, 0, kIntMax, repairs);
    ReadInt(j, "meleePriceIndex", u.meleePriceIndex, 0, kIntMax, repairs);
    ReadInt(j, "currentMaxRangeUnit", u.currentMaxRangeUnit, 0, kMaxUnitLevel, repairs);
    ReadInt(j, "currentMaxMeleeUnit", u.currentMaxMeleeUnit, 0, kMaxUnitLevel, repairs);
    if (auto s = j.find("skillSaveDatas"); s != j.end()) {
        if (s->is_array()) {
            if (s->size() > kMaxSkillRecords)
                repairs.push_back(fmt::format("skillSaveDatas has {} entries; only the first {} are read",
                                              s->size(), kMaxSkillRecords));
            for (size_t i = 0; i < s->size() && i < kMaxSkillRecords; ++i) {
                const nlohmann::json& e = (*s)[i];
                SkillSaveData skill;
                // Collects only the problems that cost the entry its place. Level notes go
                // straight to repairs, so an entry with level 5000 stays at level 1000, and one
                // with a text as level stays at level 0, but totalAds of -1 drops the whole entry.
                std::vector<std::string> entryRepairs;
                // The order matters: indexing a const JSON object with a key it lacks is
                // undefined, so contains() has to come first.
                bool named = e.is_object() && e.contains("name") && e["name"].is_string();
                if (named) {
                    skill.name = e["name"].get<std::string>();
                    ClampInt(e, "level", skill.level, 0, kMaxSkillLevel, repairs,
                             fmt::format("skillSaveDatas[{}].", i).c_str());
                    ReadInt(e, "totalAds", skill.totalAds, 0, kIntMax, entryRepairs);
                }
                if (!named || !entryRepairs.empty()) {
                    repairs.push_back(fmt::format("skillSaveDatas[{}] {} dropped", i, JsonInput::Excerpt(e)));
                    continue;
                }
                // Names are checked neither against the design data nor for duplicates; of two
                // records with one name, lookups use the earlier.
                u.skillSaveDatas.push_back(skill);
            }
        } else {
            repairs.push_back("skillSaveDatas is not an array");
        }
    }
    ReadStates(j, "dailyState", u.dailyState, repairs);
    ReadStates(j, "meleeSumRewardStates", u.meleeSumRewardStates, repairs);
    ReadStates(j, "rangeSumRewardStates", u.rangeSumRewardStates, repairs);
    ReadInt(j, "firstTimeLoginByTick", u.firstTimeLoginByTick, std::numeric_limits<int64_t>::min(),
            std::numeric_limits<int64_t>::max(), repairs);
    if (auto f = j.find("firstTimeLogin"); f != j.end()) {
        // A value that is not a string is never handed to FromText. When no time results, or the
        // key is missing, firstTimeLogin stays at the moment the record was built, so the calendar
        // starts over from this load.
        std::optional<int64_t> time = f->is_string() ? LocalClock::FromText(f->get<std::string>()) : std::nullopt;
        if (time) {
            u.firstTimeLogin = *time;
        } else {
            repairs.push_back(
                fmt::format("firstTimeLogin {} is not a date and time", JsonInput::Excerpt(*f)));
        }
    }
    return u;
}

// The login time is written as text, the form FromSave passes to LocalClock::FromText; a plain
// number there would be refused on the next load.
void to_json(nlohmann::json& j, const UserData& u) {
    j = {{"currency", u.currency},
         {"rangePriceIndex", u.rangePriceIndex},
         {"meleePriceIndex", u.meleePriceIndex},
         {"currentMaxRangeUnit", u.currentMaxRangeUnit},
         {"currentMaxMeleeUnit", u.currentMaxMeleeUnit},
         {"skillSaveDatas", u.skillSaveDatas},
         {"dailyState", u.dailyState},
         {"meleeSumRewardStates", u.meleeSumRewardStates},
         {"rangeSumRewardStates", u.rangeSumRewardStates},
         {"firstTimeLoginByTick", u.firstTimeLoginByTick},
         {"firstTimeLogin", LocalClock::ToText(u.firstTimeLogin)}};
}

}  // namespace fg

#pragma once
#include <nlohmann/json_fwd.hpp>

namespace fg {

/// One unit kind's numbers: hit points, attack and fire resistance (percent).
struct ObjectStat {
    int hp = 0;
    int atk = 0;
    int fireResistance = 0;

    bool operator==(const ObjectStat&) const = default;
};

void to_json(nlohmann::json& j, const ObjectStat& s);
void from_json(const nlohmann::json& j, ObjectStat& s);

}  // namespace fg

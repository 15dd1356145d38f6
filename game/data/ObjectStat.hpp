#pragma once
#include <nlohmann/json.hpp>

namespace fg {

/// One unit kind's numbers: hit points, attack and fire resistance (percent).
struct ObjectStat {
    int hp = 0;
    int atk = 0;
    int fireResistance = 0;

    bool operator==(const ObjectStat&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ObjectStat, hp, atk, fireResistance)

}  // namespace fg

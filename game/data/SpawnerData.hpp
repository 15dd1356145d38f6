#pragma once
#include <nlohmann/json_fwd.hpp>

namespace fg {

/// One enemy of a level: its unit kind index, its cell on the enemy grid and its size
/// (1 normal; any other value scales the unit, and 2 marks the boss of a seven-level group).
struct SpawnerData {
    int id = 0;
    int xCoord = 0;
    int yCoord = 0;
    int size = 1;

    bool operator==(const SpawnerData&) const = default;
};

void to_json(nlohmann::json& j, const SpawnerData& s);
void from_json(const nlohmann::json& j, SpawnerData& s);

}  // namespace fg

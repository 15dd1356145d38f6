#pragma once
#include <nlohmann/json.hpp>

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

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SpawnerData, id, xCoord, yCoord, size)

}  // namespace fg

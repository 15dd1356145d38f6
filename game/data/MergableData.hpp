#pragma once
// One saved board unit: its cell, its level (0 to 9) and its kind.
#include <nlohmann/json.hpp>

#include "framework/core/TypeAttack.hpp"

namespace fg {

struct MergableData {
    int row = 0;
    int col = 0;
    int value = 0;
    TypeAttack type = TypeAttack::normal;

    void SetValue(int r, int c, int level, TypeAttack kind) {
        row = r;
        col = c;
        value = level;
        type = kind;
    }
    bool SameCell(const MergableData& o) const { return row == o.row && col == o.col; }

    bool operator==(const MergableData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MergableData, row, col, value, type)

}  // namespace fg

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

inline void to_json(nlohmann::json& j, const MergableData& m) {
    j = {{"row", m.row}, {"col", m.col}, {"value", m.value}, {"type", static_cast<int>(m.type)}};
}

inline void from_json(const nlohmann::json& j, MergableData& m) {
    j.at("row").get_to(m.row);
    j.at("col").get_to(m.col);
    j.at("value").get_to(m.value);
    m.type = static_cast<TypeAttack>(j.at("type").get<int>());
}

}  // namespace fg

#pragma once
// One row of a design sheet, as the texts of its cells in column order.
#include <string>
#include <vector>

namespace fg {

struct RowData {
    std::vector<std::string> list;

    /// Every cell followed by a tab, so a row prints as one line of a tab-separated sheet.
    std::string ToString() const {
        std::string out;
        for (const auto& cell : list) {
            out += cell;
            out += '\t';
        }
        return out;
    }
};

}  // namespace fg

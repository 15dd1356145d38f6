#pragma once
// A framework service for turning rows of sheet values into rows of texts. The game's import goes
// through the sheet data manager instead; nothing in the game calls this one.
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "framework/core/RowData.hpp"

namespace fg {

class MetadataManager : public Component {
public:
    static inline Ref<MetadataManager> instance;

    /// Keeps the first manager that starts, across scene loads; later ones destroy their object.
    void Start() override;
    void OnDestroy() override;

    /// One RowData per row, each value as its text (a string as it is, anything else as JSON);
    /// every cell's text goes to the information log.
    std::vector<RowData> SetUp(const std::vector<std::vector<nlohmann::json>>& rows);
    /// Fetches nothing.
    void FetchJsonData() {}
};

}  // namespace fg

/*
 * Turns rows of JSON cells into rows of text and keeps one shared instance, claimed on start and
 * released on destroy.
 */
#include "game/sheet/MetadataManager.hpp"

#include "engine/core/Log.hpp"
#include "framework/core/SceneInstance.hpp"

namespace fg {

void MetadataManager::Start() { ClaimSceneInstance(instance, this); }

void MetadataManager::OnDestroy() {
    // A duplicate destroyed after losing the claim must leave the reference to the surviving
    // manager alone.
    if (instance.Get() == this) instance.Reset();
}

std::vector<RowData> MetadataManager::SetUp(const std::vector<std::vector<nlohmann::json>>& rows) {
    std::vector<RowData> out;
    out.reserve(rows.size());
    for (const auto& row : rows) {
        RowData data;
        for (const nlohmann::json& value : row) {
            std::string text = value.is_string() ? value.get<std::string>() : value.dump();
            Log::Info(text);
            data.list.push_back(std::move(text));
        }
        out.push_back(std::move(data));
    }
    return out;
}

}  // namespace fg

#include "game/data/DesignData.hpp"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Assets.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"

namespace fg {
namespace {

constexpr LogTag kLogTag{"data"};

std::optional<nlohmann::json> ReadJson(const std::string& file) {
    std::string path = DesignData::Folder() + "/" + file;
    std::optional<std::string> text = Assets::ReadText(path);
    FG_FAIL_IF_RETURN(!text, std::nullopt, "{} cannot be read", path);
    nlohmann::json value = nlohmann::json::parse(*text, nullptr, false);
    FG_FAIL_IF_RETURN(value.is_discarded(), std::nullopt, "{} is not valid JSON", path);
    return value;
}

// Fills `asset` from `file`; on a fault the asset keeps what it had and the fault is logged.
template <class T>
void ReadAsset(const std::string& file, T& asset) {
    std::optional<nlohmann::json> value = ReadJson(file);
    if (!value) return;
    try {
        T read;
        from_json(*value, read);
        asset = std::move(read);
    } catch (const std::exception& e) {
        FG_LOG_ERROR("{}/{} is malformed: {}", DesignData::Folder(), file, e.what());
    }
}

}  // namespace

std::string DesignData::Folder() { return "data"; }

std::shared_ptr<GameDataConfigSO> DesignData::Load() {
    auto holder = std::make_shared<GameDataConfigSO>();
    holder->levelData = std::make_shared<LevelDataSO>();
    holder->characterStat = std::make_shared<ObjectStatSO>();
    holder->gameConfig = std::make_shared<ConfigSO>();
    std::optional<nlohmann::json> files = ReadJson("GameDataConfig.json");
    if (!files) return holder;
    try {
        ReadAsset(files->at("levelData").get<std::string>(), *holder->levelData);
        ReadAsset(files->at("characterStat").get<std::string>(), *holder->characterStat);
        ReadAsset(files->at("gameConfig").get<std::string>(), *holder->gameConfig);
    } catch (const std::exception& e) {
        FG_LOG_ERROR("{}/GameDataConfig.json is malformed: {}", Folder(), e.what());
    }
    // The shipped layouts get the checks the imported ones get; a faulty one is reported here,
    // and its faulty enemies are skipped when the level is played.
    const auto& levels = holder->levelData->levelDatas;
    for (size_t i = 0; i < levels.size(); ++i) {
        std::string error;
        if (!LevelDataSO::CheckLevel(levels[i], error)) FG_LOG_ERROR("built-in level {}: {}", i + 1, error);
    }
    return holder;
}

std::shared_ptr<SheetSourceDataSO> DesignData::LoadSource() {
    auto source = std::make_shared<SheetSourceDataSO>();
    ReadAsset("SheetSource.json", *source);
    return source;
}

}  // namespace fg

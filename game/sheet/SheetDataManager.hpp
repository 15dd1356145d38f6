#pragma once
// The one way to the design data. When `isUpdateSheet` is set it fetches the design spreadsheet
// once at start and overwrites prices, coin rewards, skill values and costs, level layouts and unit
// stats in the shared assets; `isReady` then tells the loading sequence that the data may be used.
//
// Set `isUpdateSheet`, `source` and `timeoutSeconds` before the manager wakes (add it with
// GameObject::AddConfiguredComponent): the import starts in its Awake.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Task.hpp"
#include "game/data/GameDataConfigSO.hpp"
#include "game/data/SheetSourceDataSO.hpp"

namespace fg {

class UILabel;

class SheetDataManager : public Component {
public:
    static inline Ref<SheetDataManager> Instance;

    /// Fetch the spreadsheet at start. Off unless the build or the command line turns it on.
    bool isUpdateSheet = false;
    /// Draw the frame-rate counter in the lower-left corner. A designer switch: `isTest` of
    /// SheetSource.json (off in the shipped data) turns it on at start.
    bool isTest = false;
    /// Where the spreadsheet comes from; read from the design data when not set.
    std::shared_ptr<SheetSourceDataSO> source;
    /// The holder of the three design assets; read from the design data when not set.
    std::shared_ptr<GameDataConfigSO> gameDataConfig;
    /// The fetched sheets.
    std::vector<GSheetData> dataLevel;
    bool isReady = false;
    /// Seconds the whole fetch may take before the built-in data is used.
    double timeoutSeconds = 400;
    /// A server that has sent nothing for this long is given up on before the limit above.
    double stallSeconds = 15;
    float counter = 0;
    int frames = 0;
    float fps = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    std::shared_ptr<ConfigSO> gameConfig() const;
    void SetGameConfig(std::shared_ptr<ConfigSO> value);
    std::shared_ptr<ObjectStatSO> objectStats() const;
    void SetObjectStats(std::shared_ptr<ObjectStatSO> value);
    std::shared_ptr<LevelDataSO> levelDatas() const;
    void SetLevelDatas(std::shared_ptr<LevelDataSO> value);

    /// The price at `index` of the config's price list; past the end of the list, the last price.
    int GetPrice(int index) const;

    /// The import; started by Awake. Ends with `isReady` set, whatever went wrong on the way.
    Task<void> SetUp();
    /// GET `url` within `timeoutSeconds`; the body, or none (the reason logged) for a failed
    /// request, a non-success status or an address that is not https:// (file:// and http:// to
    /// this machine are taken too, for tests and local tools).
    static Task<std::optional<std::string>> GetData(std::string url, double timeoutSeconds, double stallSeconds = 15);
    /// The body read as an array of sheets; none (the reason logged) when it is not one.
    static std::optional<std::vector<GSheetData>> ParseSheets(const std::string& body);
    /// Applies `dataLevel` to the assets, each of the three steps on its own.
    void InitData();

    /// "FPS: <n>" while the test overlay has a value to show, otherwise empty.
    std::string FpsText() const;
    /// The counter's label, made on its first showing; null until then.
    UILabel* FpsLabel() const { return fpsLabel.Get(); }

private:
    void DrawFps();
    Ref<UILabel> fpsLabel;
};

}  // namespace fg

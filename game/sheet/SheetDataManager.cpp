#include "game/sheet/SheetDataManager.hpp"

#include <cmath>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/JsonInput.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/HttpRequest.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UIBuilder.hpp"
#include "engine/ui/UILabel.hpp"
#include "framework/core/SceneInstance.hpp"
#include "game/data/DesignData.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"data"};
// Above the screens, the result and the loading cover.
constexpr int kFpsCanvasOrder = 100;
constexpr float kFpsInset = 15;
constexpr float kFpsFontSize = 20;
}  // namespace

namespace {

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// The spreadsheet is outside input fetched at every start, so it travels over TLS; plain http:// is
// only taken from this machine (a designer's local export, the tests' server).
bool IsAllowedAddress(const std::string& url) {
    if (StartsWith(url, "https://") || StartsWith(url, "file://")) return true;
    for (std::string_view local : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:",
                                   "http://localhost/", "http://[::1]:", "http://[::1]/"}) {
        if (StartsWith(url, local)) return true;
    }
    return false;
}

}  // namespace

void SheetDataManager::Awake() {
    if (!ClaimSceneInstance(Instance, this)) return;
    if (!gameDataConfig) gameDataConfig = DesignData::Load();
    // The designer settings; a source given by the command line replaces only the address.
    std::shared_ptr<SheetSourceDataSO> settings = DesignData::LoadSource();
    if (settings->isTest) isTest = true;
    if (!source) source = std::move(settings);
    // Not awaited: the import runs while the loading scene goes on; it stops with this object.
    StartRoutine(SetUp());
}

void SheetDataManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void SheetDataManager::Update() {
    counter += Time::deltaTime();
    ++frames;
    if (counter >= 1) {
        fps = static_cast<float>(frames) / counter;
        counter = 0;
        frames = 0;
    }
    DrawFps();
}

void SheetDataManager::DrawFps() {
    const std::string text = FpsText();
    if (text.empty()) {
        if (UILabel* label = fpsLabel.Get()) label->gameObject().SetActive(false);
        return;
    }
    if (!fpsLabel) {
        // On its own canvas above every screen, under this object so it lives as long as the
        // counter: white text with a black rim, 15 pixels in from the lower-left corner.
        GameObject* canvas = GameObject::Create("FpsCanvas", &gameObject());
        canvas->AddComponent<Canvas>()->sortingOrder = kFpsCanvasOrder;
        UILabel* label = UIBuilder::Label(
            "Fps", canvas,
            UILayout::At({0, 0}, {0, 0}, {kFpsInset, kFpsInset}, {kCanvasWidth - 2 * kFpsInset, kFpsFontSize}),
            "", kFpsFontSize);
        label->alignment = TextAlign::Left;
        label->color = Color::White();
        label->outline = true;
        label->outlineColor = Color::Black();
        fpsLabel = label;
    }
    UILabel* label = fpsLabel.Get();
    label->gameObject().SetActive(true);
    // Rewritten only when the rate changes, once a second at most.
    if (label->text != text) label->text = text;
}

std::string SheetDataManager::FpsText() const {
    if (!isTest || fps <= 0) return {};
    return fmt::format("FPS: {}", static_cast<long>(std::lround(fps)));
}

std::shared_ptr<ConfigSO> SheetDataManager::gameConfig() const {
    return gameDataConfig ? gameDataConfig->gameConfig : nullptr;
}
void SheetDataManager::SetGameConfig(std::shared_ptr<ConfigSO> value) { gameDataConfig->gameConfig = std::move(value); }
std::shared_ptr<ObjectStatSO> SheetDataManager::objectStats() const {
    return gameDataConfig ? gameDataConfig->characterStat : nullptr;
}
void SheetDataManager::SetObjectStats(std::shared_ptr<ObjectStatSO> value) {
    gameDataConfig->characterStat = std::move(value);
}
std::shared_ptr<LevelDataSO> SheetDataManager::levelDatas() const {
    return gameDataConfig ? gameDataConfig->levelData : nullptr;
}
void SheetDataManager::SetLevelDatas(std::shared_ptr<LevelDataSO> value) { gameDataConfig->levelData = std::move(value); }

int SheetDataManager::GetPrice(int index) const {
    std::shared_ptr<ConfigSO> config = gameConfig();
    FG_FAIL_IF_RETURN(!config || config->prices.empty(), 0, "the price list is empty");
    FG_FAIL_IF_RETURN(index < 0, config->prices.front(),
                      "price index {} is negative; the first price is used", index);
    // Price indexes grow with every purchase and have no end; the last price holds from there on.
    if (static_cast<size_t>(index) >= config->prices.size()) return config->prices.back();
    return config->prices[static_cast<size_t>(index)];
}

Task<std::optional<std::string>> SheetDataManager::GetData(std::string url, double timeoutSeconds,
                                                           double stallSeconds) {
    if (!IsAllowedAddress(url)) {
        FG_LOG_ERROR("\"{}\" is not an https:// address; the built-in design data is used", url);
        co_return std::nullopt;
    }
    std::shared_ptr<HttpRequest> request = HttpRequest::Start(url, timeoutSeconds, 8 * 1024 * 1024, stallSeconds);
    while (!request->Poll()) co_await NextFrame();
    const HttpResponse& response = request->Response();
    if (!response.ok) {
        FG_LOG_ERROR("fetching \"{}\" failed (status {}): {}", url, response.status, response.error);
        co_return std::nullopt;
    }
    co_return response.body;
}

std::optional<std::vector<GSheetData>> SheetDataManager::ParseSheets(const std::string& body) {
    std::string why;
    std::optional<nlohmann::json> parsed = JsonInput::Parse(body, &why);
    if (!parsed) {
        FG_LOG_ERROR("the body {}; the built-in design data is used", why);
        return std::nullopt;
    }
    const nlohmann::json& value = *parsed;
    if (!value.is_array()) {
        FG_LOG_ERROR("the body is a JSON {}, not an array of sheets; the built-in design data is used",
                     value.type_name());
        return std::nullopt;
    }
    std::vector<GSheetData> sheets;
    for (size_t i = 0; i < value.size(); ++i) {
        const nlohmann::json& sheet = value[i];
        FG_FAIL_IF_RETURN(
            !sheet.is_object() || !sheet.contains("GoogleSheetData") || !sheet["GoogleSheetData"].is_array(),
            std::nullopt, "sheet {} has no \"GoogleSheetData\" array; the built-in design data is used", i);
        GSheetData data;
        data.GoogleSheetData = sheet["GoogleSheetData"];
        sheets.push_back(std::move(data));
    }
    return sheets;
}

Task<void> SheetDataManager::SetUp() {
    if (!isUpdateSheet) {
        isReady = true;
        co_return;
    }
    co_await Delay(0.5);
    co_await NextFrame();
    Log::Info("fetch data");
    Task<std::optional<std::string>> fetch = GetData(source ? source->urlLevelDatas : std::string(), timeoutSeconds, stallSeconds);
    Log::Info("await");
    std::optional<std::string> body = co_await std::move(fetch);
    if (body) {
        Log::Info("json convert");
        if (std::optional<std::vector<GSheetData>> sheets = ParseSheets(*body)) {
            dataLevel = std::move(*sheets);
            Log::Info("init data");
            InitData();
        }
    }
    // Set after a failure too: the loading screen waits for it, and the built-in data is complete.
    isReady = true;
}

void SheetDataManager::InitData() {
    gameDataConfig = gameDataConfig->Clone();
    if (gameDataConfig->levelData->ApplyData(dataLevel)) Log::Info("done load level data");
    if (gameDataConfig->gameConfig->ApplyData(dataLevel)) Log::Info("done load gameconfig data");
    gameDataConfig->characterStat->ApplyData(dataLevel);
}

}  // namespace fg

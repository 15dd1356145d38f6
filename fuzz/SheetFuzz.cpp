// The design spreadsheet as fetched: the body is read as sheets and applied to a copy of the
// built-in design data, step by step as the import does.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.hpp"
#include "game/data/DesignData.hpp"
#include "game/sheet/SheetDataManager.hpp"

namespace {
std::shared_ptr<fg::GameDataConfigSO> builtIn;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fg::Log::SetConsole(false);
    builtIn = fg::DesignData::Load();
    return builtIn ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string body(reinterpret_cast<const char*>(data), size);
    std::optional<std::vector<fg::GSheetData>> sheets = fg::SheetDataManager::ParseSheets(body);
    if (!sheets) return 0;
    std::shared_ptr<fg::GameDataConfigSO> config = builtIn->Clone();
    config->levelData->ApplyData(*sheets);
    config->gameConfig->ApplyData(*sheets);
    config->characterStat->ApplyData(*sheets);
    return 0;
}

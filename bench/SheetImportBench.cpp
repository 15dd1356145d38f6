// What the start-up import of the design spreadsheet costs (a 100-level sheet body read and applied
// to the three assets), and what one save of a full board costs on the frame thread.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/io/Storage.hpp"
#include "game/data/GameDataConfigSO.hpp"
#include "game/data/GridSize.hpp"
#include "game/save/SaveManager.hpp"
#include "game/sheet/SheetDataManager.hpp"

namespace {

// Builds one sheet row and pads it with empty strings up to `width`, so Row({"level"}, 9) is
// "level" followed by eight blanks. A row that already has `width` cells or more keeps its length.
nlohmann::json Row(std::initializer_list<nlohmann::json> cells, size_t width) {
    nlohmann::json row = nlohmann::json::array();
    for (const auto& c : cells) row.push_back(c);
    while (row.size() < width) row.push_back("");
    return row;
}

// A spreadsheet of the shipped shape: 100 coin rewards, 40 prices, 20 stat rows, 100 levels of eight
// enemies each, two skills of ten levels.
std::string HundredLevelBody() {
    // The header is row 0, which puts the data of number r at index r. Prices sit in column 1,
    // rewards in 5, atk in 9 and hp in 10.
    nlohmann::json economy = nlohmann::json::array({Row({"kind", "price", "", "", "", "reward", "", "", "", "atk", "hp"}, 11)});
    for (int r = 1; r <= 100; ++r) {
        // The shorter columns go on as blanks after their last value, so each row still has 11
        // cells. Prices run from 115 at r = 1 to 700 at r = 40. Attack is written as text and hp
        // as a number, so the import meets both kinds of cell.
        nlohmann::json price = r <= 40 ? nlohmann::json(100 + 15 * r) : nlohmann::json("");
        nlohmann::json atk = r <= 20 ? nlohmann::json(std::to_string(10 * r)) : nlohmann::json("");
        nlohmann::json hp = r <= 20 ? nlohmann::json(100 * r) : nlohmann::json("");
        economy.push_back(Row({r, price, "", "", "", 70 + 5 * r, "", "", "", atk, hp}, 11));
    }
    nlohmann::json levels = nlohmann::json::array({Row({"level"}, 9)});
    for (int r = 1; r <= 100; ++r) {
        nlohmann::json row = nlohmann::json::array({r});
        for (int e = 0; e < 8; ++e) {
            // One enemy is four numbers in a single text cell, with uneven blanks around the
            // commas. For r = 7 and e = 0 the cell is " 8, 1 ,1, 2 ". The second and third numbers
            // come from e / 5 and e % 5, so no two enemies of a level share that pair.
            row.push_back(fmt::format(" {}, {} ,{}, {} ", (r + e) % 20 + 1, e / 5 + 1, e % 5 + 1, e == 0 && r % 7 == 0 ? 2 : 1));
        }
        levels.push_back(row);
    }
    // Two header rows come first: the skill names in columns 1 and 6, then the value and cost
    // titles beneath them. The rows below must keep the same columns.
    nlohmann::json skills = nlohmann::json::array({Row({"", "CALL DOWN", "", "", "", "", "FREEZING FIELD", ""}, 8),
                                                   Row({"level", "value", "cost", "", "", "", "value", "cost"}, 8)});
    for (int r = 0; r < 10; ++r) {
        // The two skills take turns with the form of their cost: r = 1 gives " 2 ads" and "1500",
        // r = 2 gives "1500" and "3 ads".
        skills.push_back(Row({r, 50 + 40 * r, r % 2 ? " 2 ads" : std::to_string(500 * (r + 1)), "", "", "",
                              std::to_string(1 + 0.5 * r), r % 2 ? "1500" : "3 ads"},
                             8));
    }
    nlohmann::json body = nlohmann::json::array();
    for (const auto& sheet : {economy, levels, nlohmann::json::array({Row({"notes"}, 1)}), skills}) {
        body.push_back({{"GoogleSheetData", sheet}});
    }
    return body.dump();
}

// The two skill names are spelled as in the header row of the skill sheet; change them together.
std::shared_ptr<fg::GameDataConfigSO> EmptyAssets() {
    auto holder = std::make_shared<fg::GameDataConfigSO>();
    holder->levelData = std::make_shared<fg::LevelDataSO>();
    holder->characterStat = std::make_shared<fg::ObjectStatSO>();
    holder->gameConfig = std::make_shared<fg::ConfigSO>();
    holder->gameConfig->skillDatas.resize(2);
    holder->gameConfig->skillDatas[0].name = "CALL DOWN";
    holder->gameConfig->skillDatas[1].name = "FREEZING FIELD";
    return holder;
}

// The body is built before the loop, so the timing covers parsing and applying but not making the
// text. All iterations share one holder, so from the second on the data is applied over the result
// of the one before.
void BM_ImportHundredLevelSheet(benchmark::State& state) {
    fg::Log::SetConsole(false);
    const std::string body = HundredLevelBody();
    auto holder = EmptyAssets();
    for (auto _ : state) {
        auto sheets = fg::SheetDataManager::ParseSheets(body);
        bool ok = sheets && holder->levelData->ApplyData(*sheets) && holder->gameConfig->ApplyData(*sheets) &&
                  holder->characterStat->ApplyData(*sheets);
        if (!ok) state.SkipWithError("the import failed");
        benchmark::DoNotOptimize(holder->levelData->levelDatas.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
    state.counters["levels"] = static_cast<double>(holder->levelData->levelDatas.size());
    fg::Log::SetConsole(true);
}
BENCHMARK(BM_ImportHundredLevelSheet)->Unit(benchmark::kMicrosecond);

void BM_SaveFullBoard(benchmark::State& state) {
    fg::Log::SetConsole(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "fg-boardbench-XXXXXX").string();
    // mkdtemp writes the final name into `pattern` itself, which is why the same string serves to
    // open the storage and to delete the folder.
    if (!mkdtemp(pattern.data()) || !fg::Storage::Open(pattern)) {
        state.SkipWithError("no data folder");
        return;
    }
    fg::SaveManager save;
    for (int r = 0; r < fg::GridSize::boardRows; ++r) {
        for (int c = 0; c < fg::GridSize::boardCols; ++c) {
            fg::MergableData unit;
            // Each cell of the board gets one unit, with levels 0 to 9 running along the diagonals
            // and the attack type alternating by column.
            unit.SetValue(r, c, (r + c) % 10, c % 2 ? fg::TypeAttack::range : fg::TypeAttack::normal);
            save.listMergables.push_back(unit);
        }
    }
    for (auto _ : state) {
        if (!save.SaveMergeData()) state.SkipWithError("the save failed");
    }
    // The storage is closed before its folder is removed, so the files are not deleted under an
    // open store.
    fg::Storage::Close();
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    fg::Log::SetConsole(true);
}
BENCHMARK(BM_SaveFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

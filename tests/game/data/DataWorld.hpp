#pragma once
// A headless engine with the three data services on an open save database in a fresh folder, a
// manual local clock, and a restart that keeps the database (a new launch of the game).
#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/io/Storage.hpp"
#include "game/save/CurrencyManager.hpp"
#include "framework/core/LocalClock.hpp"
#include "game/save/SaveManager.hpp"
#include "game/sheet/SheetDataManager.hpp"
#include "tests/testkit/EngineHarness.hpp"
#include "tests/testkit/TempDir.hpp"

namespace fg::test {

class DataWorld {
public:
    /// 2024-03-01 10:00 local time.
    static constexpr int64_t kStart = 1709287200;

    explicit DataWorld(bool start = true) {
        LocalClock::SetSource([this] { return now; });
        Storage::Open(dir.Path());
        if (start) Launch();
    }
    ~DataWorld() {
        harness.reset();
        Storage::Close();
        LocalClock::SetSource({});
    }

    /// Creates the services as the loading scene does and runs the first frame (Start).
    void Launch() {
        harness = std::make_unique<EngineHarness>();
        GameObject* go = GameObject::Create("SheetDataManager");
        sheets = go->AddComponent<SheetDataManager>();
        GameObject* saveGo = GameObject::Create("SaveManager");
        save = saveGo->AddComponent<SaveManager>();
        GameObject* walletGo = GameObject::Create("CurrencyManager");
        wallet = walletGo->AddComponent<CurrencyManager>();
        harness->Step();
    }
    /// Ends this run and starts the game again on the same save database.
    void Relaunch() {
        harness.reset();
        Storage::Close();
        Storage::Open(dir.Path());
        Launch();
    }

    TempDir dir;
    int64_t now = kStart;
    std::unique_ptr<EngineHarness> harness;
    SheetDataManager* sheets = nullptr;
    SaveManager* save = nullptr;
    CurrencyManager* wallet = nullptr;
};

}  // namespace fg::test

// The three records of the save as the save manager loads them at start. The first byte picks the
// record, the rest is its stored text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessPlatform.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/SaveFile.hpp"
#include "framework/core/LocalClock.hpp"
#include "game/save/SaveManager.hpp"

namespace {

constexpr int64_t kNow = 1709287200;  // a fixed clock: every copy kept aside gets the same name
// Never destroyed: at exit the engine would outlive statics its objects still reach, and the
// process ends there anyway.
fg::Engine* engine = nullptr;
fg::SaveManager* save = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fg::Log::SetConsole(false);
    fg::LocalClock::SetSource([] { return kNow; });
    engine = new fg::Engine(std::make_unique<fg::HeadlessPlatform>(1.0 / 60.0));
    save = fg::GameObject::Create("SaveManager")->AddComponent<fg::SaveManager>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const char* const kKeys[] = {"UserData", "MergeData", "StoreRewards"};
    const std::string key = kKeys[data[0] % 3];
    fg::SaveFile::SaveText(key, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    switch (data[0] % 3) {
        case 0:
            save->LoadUserData();
            break;
        case 1:
            save->LoadMergeData();
            break;
        default:
            save->LoadStoredReward();
            break;
    }
    // Each input starts from an empty save (values live in memory: no database is open).
    fg::SaveFile::DeleteKey(key);
    fg::SaveFile::DeleteKey(key + ".corrupt-" + fg::LocalClock::ToStamp(kNow));
    return 0;
}

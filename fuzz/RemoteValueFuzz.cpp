// The remote settings as the server answers them: the answer is read as values, which are
// activated and taken up by the game's settings as after a real fetch.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessPlatform.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "framework/analytics/FirebaseRemoteConfig.hpp"
#include "sdk/analytics/RemoteConfigService.hpp"

namespace {

// Never destroyed: at exit the engine would outlive statics its objects still reach, and the
// process ends there anyway.
fg::Engine* engine = nullptr;
fg::SimulatedRemoteConfig* remote = nullptr;
fg::FirebaseRemoteConfig* settings = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fg::Log::SetConsole(false);
    engine = new fg::Engine(std::make_unique<fg::HeadlessPlatform>(1.0 / 60.0));
    auto service = std::make_unique<fg::SimulatedRemoteConfig>();
    remote = service.get();
    fg::RemoteConfigService::Install(std::move(service));
    settings = fg::GameObject::Create("RemoteConfig")->AddComponent<fg::FirebaseRemoteConfig>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string body(reinterpret_cast<const char*>(data), size);
    std::optional<nlohmann::json> values = fg::SimulatedRemoteConfig::ParseAnswer(body);
    if (!values) return 0;
    fg::FirebaseRemoteConfig::ResetToDefaults();
    fg::SimulatedRemoteConfig::Outcome outcome;
    outcome.values = std::move(*values);
    remote->Script(std::move(outcome));
    settings->FetchDataAsync();
    // The fetch, then the activation, each complete on a later frame.
    for (int i = 0; i < 4; ++i) engine->Step();
    return 0;
}

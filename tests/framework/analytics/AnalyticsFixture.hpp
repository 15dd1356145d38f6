#pragma once
// A headless engine with a fresh save folder, fresh simulated services and the remote settings
// at their built-in defaults.
#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/io/Storage.hpp"
#include "framework/analytics/FirebaseManager.hpp"
#include "tests/testkit/EngineHarness.hpp"
#include "tests/testkit/TempDir.hpp"

namespace fg::test {

struct AnalyticsRun {
    explicit AnalyticsRun(const std::filesystem::path& dir, DependencyStatus status = DependencyStatus::Available) {
        Storage::Open(dir);
        auto a = std::make_unique<SimulatedAnalytics>();
        a->SetDependencyStatus(status);
        analytics = a.get();
        AnalyticsService::Install(std::move(a));
        auto r = std::make_unique<SimulatedRemoteConfig>();
        remote = r.get();
        RemoteConfigService::Install(std::move(r));
        FirebaseRemoteConfig::initializeBanner = [this](const std::string& a, const std::string& b) {
            bannerCalls.emplace_back(a, b);
        };
    }
    ~AnalyticsRun() {
        FirebaseRemoteConfig::initializeBanner = nullptr;
        Storage::Close();
    }
    /// Creates the manager with its remote settings component, as the loading scene holds them.
    FirebaseManager* CreateManager() {
        auto* go = GameObject::Create("FirebaseManager");
        go->SetActive(false);
        auto* rc = go->AddComponent<FirebaseRemoteConfig>();
        auto* fm = go->AddComponent<FirebaseManager>();
        fm->remoteConfig = Ref<FirebaseRemoteConfig>(rc);
        go->SetActive(true);
        return fm;
    }
    EngineHarness h;
    SimulatedAnalytics* analytics = nullptr;
    SimulatedRemoteConfig* remote = nullptr;
    std::vector<std::pair<std::string, std::string>> bannerCalls;
};

}  // namespace fg::test

/*
 * Runs four global services through one table-driven test: each is removed, asked for, installed,
 * asked for again and removed. Asking through Current is what logs the error, so the captured log
 * shows both that the service is missing and how often it was asked for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.hpp"
#include "sdk/ads/AdNetworkSdk.hpp"
#include "sdk/ads/MediationSdk.hpp"
#include "sdk/ads/SimulatedAdNetworkSdk.hpp"
#include "sdk/ads/SimulatedMediationSdk.hpp"
#include "sdk/analytics/AnalyticsService.hpp"
#include "sdk/analytics/RemoteConfigService.hpp"

using namespace fg;

namespace {

// Each service is chosen once, by the game at start. Nothing makes a stand-in on its own: with
// none installed the service is missing, and saying which one is the whole report.
struct ServiceCase {
    // Also looked for in the logged error, so it must match the wording the service uses for
    // itself.
    const char* name;
    std::function<void()> uninstall;
    std::function<void()> install;
    std::function<bool()> present;
};

const ServiceCase kServices[] = {
    {"mediation SDK", [] { MediationSdk::Install(nullptr); },
     [] { MediationSdk::Install(std::make_unique<SimulatedMediationSdk>()); },
     [] { return MediationSdk::Current() != nullptr; }},
    {"ad network SDK", [] { AdNetworkSdk::Install(nullptr); },
     [] { AdNetworkSdk::Install(std::make_unique<SimulatedAdNetworkSdk>()); },
     [] { return AdNetworkSdk::Current() != nullptr; }},
    {"analytics service", [] { AnalyticsService::Install(nullptr); },
     [] { AnalyticsService::Install(std::make_unique<SimulatedAnalytics>()); },
     [] { return AnalyticsService::Current() != nullptr; }},
    {"remote settings service", [] { RemoteConfigService::Install(nullptr); },
     [] { RemoteConfigService::Install(std::make_unique<SimulatedRemoteConfig>()); },
     [] { return RemoteConfigService::Current() != nullptr; }},
};

TEST(ServiceChoiceTest, AMissingServiceIsAnErrorNamingItAndNoStandInIsMade) {
    for (const ServiceCase& s : kServices) {
        SCOPED_TRACE(s.name);
        s.uninstall();
        // Starts after the removal, so only what the two queries below log is counted.
        LogCapture log;
        EXPECT_FALSE(s.present());
        EXPECT_FALSE(s.present()) << "asking again still makes none";
        // Two queries give two errors: the report is made on every ask and not just the first.
        EXPECT_EQ(log.Count(LogLevel::Error, std::string("no ") + s.name + " was installed"), 2);

        s.install();
        log.Clear();
        EXPECT_TRUE(s.present());
        EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
        // The installed service is global and would outlive this test, so the slot is emptied
        // again.
        s.uninstall();
    }
}

}  // namespace

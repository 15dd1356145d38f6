/*
 * Checks how AdsBuildSettings reads its JSON and what it logs about values of the wrong shape.
 * Problems are reported through the log and the settings object is still returned, so the tests
 * look at both.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "framework/ads/AdsBuildSettings.hpp"

using namespace fg;

namespace {

TEST(AdsBuildSettingsTest, ShippedPlaceholdersHaveTheVendorsShapes) {
    // Capturing has to begin before the load, or its messages would be missed.
    LogCapture cap;
    AdsBuildSettings s = AdsBuildSettings::Load();
    EXPECT_EQ(cap.Count(LogLevel::Error, "ads: "), 0);
    EXPECT_EQ(s.maxSdkKey.size(), 86u);
    EXPECT_EQ(s.adIdRewarded.size(), 16u);
    EXPECT_FALSE(s.admobAdaptiveBanner.empty());
}

TEST(AdsBuildSettingsTest, BadValuesAreReportedByNameNeverByValue) {
    LogCapture cap;
    // The interstitial id has 16 characters and is still reported, unlike the lower-case one, so
    // length is not the whole rule. The banner is a number and ends up empty, and appOpen is
    // absent.
    AdsBuildSettings s = AdsBuildSettings::Parse(R"({
        "maxSdkKey": "TOPSECRET",
        "adUnits": {"interstitial": "ABCDEF0123456789", "rewarded": "0123456789abcdef", "banner": 5},
        "admob": {"adaptiveBanner": "x", "collapsibleBanner": "y"}})");
    EXPECT_EQ(s.maxSdkKey, "TOPSECRET") << "kept: the SDK decides what it accepts";
    EXPECT_EQ(s.adIdRewarded, "0123456789abcdef");
    EXPECT_TRUE(s.adIdBanner.empty());
    EXPECT_EQ(cap.Count(LogLevel::Error, "maxSdkKey is not 86"), 1);
    EXPECT_EQ(cap.Count(LogLevel::Error, "adUnits.interstitial is not 16"), 1);
    EXPECT_EQ(cap.Count(LogLevel::Error, "adUnits.banner is missing or not text"), 1);
    EXPECT_EQ(cap.Count(LogLevel::Error, "adUnits.appOpen is missing"), 1);
    EXPECT_EQ(cap.Count(LogLevel::Error, "adUnits.rewarded"), 0);
    EXPECT_FALSE(cap.Contains("TOPSECRET"));
    EXPECT_FALSE(cap.Contains("ABCDEF"));

    // Cleared so that the next count of 1 belongs to the next call alone.
    cap.Clear();
    AdsBuildSettings::Parse("not json");
    EXPECT_EQ(cap.Count(LogLevel::Error, "not a JSON object"), 1);
    cap.Clear();
    AdsBuildSettings::Load("ads/NoSuchFile.json");
    EXPECT_EQ(cap.Count(LogLevel::Error, "no settings file"), 1);
}

}  // namespace

/*
 * Runs a simulated mediation SDK on a manual clock of 0.1 s frames and checks what it answers,
 * when and how often. The usual path is to build the SDK, start it, script an outcome or change a
 * setting, attach a recorder, make the request, then step frames and compare the recorded lines. A
 * scripted outcome goes ahead of the fill rate and of the installed presenter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.hpp"
#include "engine/core/Time.hpp"
#include "sdk/ads/SimulatedMediationSdk.hpp"
#include "tests/testkit/EngineHarness.hpp"

using namespace fg;

namespace {

const std::string kUnit = "0123456789abcdef";
// 80 letters plus the 6 of the suffix make 86, the length the SDK key check expects.
const std::string kKey = std::string(80, 'k') + "_SECRT";

// Records every rewarded callback as a short line, in order of arrival.
struct RewardedRecorder {
    // Failure entries carry the numeric error code after the colon, so a wrong code fails the
    // comparison just as a wrong event does.
    std::vector<std::string> seen;
    // Declared after seen, so it is destroyed first. The handlers capture this, so a recorder must
    // stay where it was built, and the tests declare it after the SDK it listens to.
    std::vector<ScopedConnection> conns;
    explicit RewardedRecorder(MediationSdk& sdk) {
        auto& cb = sdk.Rewarded;
        conns.push_back(cb.OnAdLoadedEvent.Connect([this](auto&, auto&) { seen.push_back("loaded"); }));
        conns.push_back(cb.OnAdLoadFailedEvent.Connect([this](auto&, const MaxErrorInfo& e) {
            seen.push_back("loadFailed:" + std::to_string(static_cast<int>(e.code)));
        }));
        conns.push_back(cb.OnAdDisplayedEvent.Connect([this](auto&, auto&) { seen.push_back("displayed"); }));
        conns.push_back(cb.OnAdDisplayFailedEvent.Connect([this](auto&, const MaxErrorInfo& e, auto&) {
            seen.push_back("displayFailed:" + std::to_string(static_cast<int>(e.code)));
        }));
        conns.push_back(cb.OnAdRevenuePaidEvent.Connect([this](auto&, auto&) { seen.push_back("revenue"); }));
        conns.push_back(
            cb.OnAdReceivedRewardEvent.Connect([this](auto&, auto&, auto&) { seen.push_back("reward"); }));
        conns.push_back(cb.OnAdHiddenEvent.Connect([this](auto&, auto&) { seen.push_back("hidden"); }));
    }
};

// gtest builds a new fixture for each test, so log counts cover that test alone. Reachability is
// set through a static call outside the fixture, hence the reset on both sides of a test.
class SimulatedMediationSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override {
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    // Steps until the start has been answered, for at most 100 frames, which is 10 s of the manual
    // clock. A failed ASSERT here leaves this helper but not the calling test.
    void Start(SimulatedMediationSdk& sdk) {
        sdk.InitializeSdk();
        ASSERT_TRUE(h.StepUntil([&] { return sdk.IsInitialized(); }, 100));
    }

    test::EngineHarness h{0.1};
};

TEST_F(SimulatedMediationSdkTest, StartAnswersOnceOnALaterFrameAfterItsDelayAndNeverInsideTheCall) {
    SimulatedMediationSdk::Settings s;
    s.startDelaySeconds = 0.5;
    SimulatedMediationSdk sdk(s);
    int started = 0;
    double startedAt = -1;
    auto c = sdk.OnSdkInitializedEvent.Connect([&](const MaxSdkConfiguration&) {
        ++started;
        startedAt = Time::realtimeSinceStartup();
    });
    h.Step();
    const double askedAt = Time::realtimeSinceStartup();
    sdk.InitializeSdk();
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(sdk.IsInitialized());
    h.Step(20);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(sdk.IsInitialized());
    // Frames come every 0.1 s, so a 0.5 s delay may be answered up to one frame late: the window
    // runs from 0.5 to below 0.6. The 1e-9 absorbs rounding in the summed frame times.
    EXPECT_GE(startedAt - askedAt, 0.5 - 1e-9);
    EXPECT_LT(startedAt - askedAt, 0.5 + 0.1 + 1e-9);

    sdk.InitializeSdk();
    h.Step(10);
    EXPECT_EQ(started, 1) << "a second start is ignored";
    EXPECT_EQ(h.log.Count(LogLevel::Warning, "already initializing"), 1);
}

TEST_F(SimulatedMediationSdkTest, ScriptedNeverStartingSdkStaysDown) {
    SimulatedMediationSdk sdk;
    sdk.ScriptNeverStart();
    int started = 0;
    auto c = sdk.OnSdkInitializedEvent.Connect([&](const MaxSdkConfiguration&) { ++started; });
    sdk.InitializeSdk();
    h.Step(200);
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(sdk.IsInitialized());
}

TEST_F(SimulatedMediationSdkTest, EachLoadGetsExactlyOneAnswerOnALaterFrame) {
    struct Case {
        const char* name;
        void (*arrange)(SimulatedMediationSdk&);
        std::string unit;
        bool started;
        std::string expect;
        bool ready;
    };
    const std::string failedNoFill = "loadFailed:" + std::to_string(static_cast<int>(MaxErrorCode::NoFill));
    const std::string failedNoNet = "loadFailed:" + std::to_string(static_cast<int>(MaxErrorCode::NoNetwork));
    const Case cases[] = {
        {"scripted fill",
         [](SimulatedMediationSdk& s) {
             s.ScriptLoad(MaxAdFormat::Rewarded, SimulatedMediationSdk::LoadOutcome::Loaded);
         },
         kUnit, true, "loaded", true},
        {"scripted no fill beats a full fill rate",
         [](SimulatedMediationSdk& s) {
             s.ScriptLoad(MaxAdFormat::Rewarded, SimulatedMediationSdk::LoadOutcome::NoFill);
         },
         kUnit, true, failedNoFill, false},
        {"a script of another format is not used",
         [](SimulatedMediationSdk& s) {
             // The script stays with its format, so the rewarded load falls through to the default
             // settings, which fill.
             s.ScriptLoad(MaxAdFormat::Interstitial, SimulatedMediationSdk::LoadOutcome::NoFill);
         },
         kUnit, true, "loaded", true},
        {"fill rate 0", [](SimulatedMediationSdk& s) { s.settings().fillRate = 0; }, kUnit, true,
         failedNoFill, false},
        {"network switched off", [](SimulatedMediationSdk& s) { s.settings().network = false; }, kUnit, true,
         failedNoNet, false},
        {"device offline",
         [](SimulatedMediationSdk&) {
             Application::SetInternetReachability(NetworkReachability::NotReachable);
         },
         kUnit, true, failedNoNet, false},
        {"malformed ad unit", [](SimulatedMediationSdk&) {}, "not-an-ad-unit", true,
         "loadFailed:" + std::to_string(static_cast<int>(MaxErrorCode::InvalidConfiguration)), false},
        {"before the start", [](SimulatedMediationSdk&) {}, kUnit, false,
         "loadFailed:" + std::to_string(static_cast<int>(MaxErrorCode::SdkNotInitialized)), false},
    };
    for (const Case& c : cases) {
        // The offline case changes a setting that outlives its SDK, so each case puts the network
        // back first.
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        SimulatedMediationSdk sdk;
        if (c.started) Start(sdk);
        c.arrange(sdk);
        RewardedRecorder rec(sdk);
        sdk.LoadRewardedAd(c.unit);
        EXPECT_TRUE(rec.seen.empty()) << c.name << ": answered inside the call";
        h.Step(5);
        EXPECT_EQ(rec.seen, std::vector<std::string>{c.expect}) << c.name;
        EXPECT_EQ(sdk.IsRewardedAdReady(c.unit), c.ready) << c.name;
        // Refused loads are recorded too, even one with a malformed unit or one asked before the
        // start. ASSERT guards the index on the next line.
        ASSERT_EQ(sdk.loadRequests.size(), 1u) << c.name;
        EXPECT_EQ(sdk.loadRequests[0].adUnitId, c.unit) << c.name;
    }
}

TEST_F(SimulatedMediationSdkTest, LoadAnswerWaitsForTheLatencyInRealTimeEvenAtTimeScaleZero) {
    SimulatedMediationSdk sdk;
    Start(sdk);
    sdk.settings().loadLatencySeconds = 1.0;
    Time::SetTimeScale(0);
    RewardedRecorder rec(sdk);
    sdk.LoadRewardedAd(kUnit);
    // Nine frames make 0.9 s, short of the 1.0 s latency; two more make 1.1 s. At time scale 0
    // scaled time stands still, so the answer has to come from the real-time clock.
    h.Step(9);
    EXPECT_TRUE(rec.seen.empty());
    EXPECT_FALSE(sdk.IsRewardedAdReady(kUnit)) << "not ready before the loaded callback";
    h.Step(2);
    EXPECT_EQ(rec.seen, std::vector<std::string>{"loaded"});
}

TEST_F(SimulatedMediationSdkTest, ShowRaisesTheVendorsSequenceForEachOutcome) {
    const std::string notReady =
        "displayFailed:" + std::to_string(static_cast<int>(MaxErrorCode::FullscreenAdNotReady));
    const std::string failed =
        "displayFailed:" + std::to_string(static_cast<int>(MaxErrorCode::AdDisplayFailed));
    struct Case {
        const char* name;
        bool load;
        std::optional<RewardedAdOutcome> script;
        std::vector<std::string> expect;
    };
    // An early close still brings revenue but no reward. A failed display brings one event and no
    // hidden, so code that waits for hidden must also listen for the failure.
    const Case cases[] = {
        {"nothing scripted: a full watch", true, std::nullopt, {"displayed", "revenue", "reward", "hidden"}},
        {"watched", true, RewardedAdOutcome::Watched, {"displayed", "revenue", "reward", "hidden"}},
        {"closed early", true, RewardedAdOutcome::ClosedEarly, {"displayed", "revenue", "hidden"}},
        {"display failed", true, RewardedAdOutcome::DisplayFailed, {failed}},
        {"nothing loaded", false, std::nullopt, {notReady}},
    };
    for (const Case& c : cases) {
        SimulatedMediationSdk sdk;
        sdk.settings().watchSeconds = 0.5;
        Start(sdk);
        if (c.load) {
            sdk.LoadRewardedAd(kUnit);
            h.Step(2);
        }
        if (c.script) sdk.ScriptShow(*c.script);
        RewardedRecorder rec(sdk);
        sdk.ShowRewardedAd(kUnit);
        EXPECT_TRUE(rec.seen.empty()) << c.name << ": answered inside the call";
        EXPECT_FALSE(sdk.IsRewardedAdReady(kUnit)) << c.name << ": a shown ad is used up";
        h.Step(20);
        EXPECT_EQ(rec.seen, c.expect) << c.name;
    }
}

TEST_F(SimulatedMediationSdkTest, UnscriptedShowsGoToTheInstalledPresenterScriptedOnesNever) {
    struct Recording : RewardedAdPresenter {
        // Points at the test's counter because the SDK takes ownership of the presenter; the
        // counter is declared before the SDK and so outlives it.
        int* presented;
        explicit Recording(int* p) : presented(p) {}
        void Present(const MaxAdInfo&, std::function<void()> displayed,
                     std::function<void(RewardedAdOutcome)> finished) override {
            ++*presented;
            // Both callbacks run before Present returns, the tightest timing a presenter can have.
            // The SDK still has to hold the events back for a later frame.
            displayed();
            finished(RewardedAdOutcome::ClosedEarly);
        }
    };
    int presented = 0;
    SimulatedMediationSdk sdk;
    sdk.SetPresenter(std::make_unique<Recording>(&presented));
    Start(sdk);
    RewardedRecorder rec(sdk);
    sdk.LoadRewardedAd(kUnit);
    h.Step(2);
    sdk.ShowRewardedAd(kUnit);
    EXPECT_TRUE(rec.seen.size() == 1) << "the presenter answered inside Present; the SDK still waits a frame";
    h.Step(3);
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"loaded", "displayed", "revenue", "hidden"}));

    rec.seen.clear();
    sdk.LoadRewardedAd(kUnit);
    h.Step(2);
    // The presenter would close early without a reward, so the reward in the list below shows that
    // the script decided this one.
    sdk.ScriptShow(RewardedAdOutcome::Watched);
    sdk.ShowRewardedAd(kUnit);
    h.Step(3);
    EXPECT_EQ(presented, 1) << "a scripted outcome never reaches the presenter";
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"loaded", "displayed", "revenue", "reward", "hidden"}));
}

TEST_F(SimulatedMediationSdkTest, SameSeedGivesTheSameFills) {
    // Builds a fresh SDK for the seed and returns one digit per answer, 1 for a fill and 0 for a
    // failure, in order of arrival. All 40 loads are asked in the same frame.
    auto run = [&](uint32_t seed) {
        SimulatedMediationSdk::Settings s;
        s.fillRate = 0.5;
        s.seed = seed;
        SimulatedMediationSdk sdk(s);
        Start(sdk);
        std::string fills;
        auto c1 = sdk.Interstitial.OnAdLoadedEvent.Connect([&](auto&, auto&) { fills += '1'; });
        auto c2 = sdk.Interstitial.OnAdLoadFailedEvent.Connect([&](auto&, auto&) { fills += '0'; });
        for (int i = 0; i < 40; ++i) sdk.LoadInterstitial(kUnit);
        h.Step(2);
        return fills;
    };
    const std::string a = run(7);
    EXPECT_EQ(a.size(), 40u);
    EXPECT_EQ(a, run(7));
    // Both digits must occur, otherwise two runs that fill every time would match without the seed
    // mattering.
    EXPECT_NE(a.find('0'), std::string::npos);
    EXPECT_NE(a.find('1'), std::string::npos);
}

TEST_F(SimulatedMediationSdkTest, SdkKeyIsNeverWrittenToTheLog) {
    SimulatedMediationSdk sdk;
    sdk.SetSdkKey(kKey);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "SDK key"), 0) << "a well-formed key passes quietly";
    // Of the wrong length, and carrying SECRET as a marker to search the log for.
    const std::string bad = "short_SECRET_key";
    sdk.SetSdkKey(bad);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "the SDK key is not 86 letters"), 1);
    EXPECT_FALSE(h.log.Contains("SECRET"));
    // The malformed key is stored all the same; the error reports it but does not reject it.
    EXPECT_EQ(sdk.sdkKey(), bad);
}

TEST_F(SimulatedMediationSdkTest, SettingsFromJsonReadsValuesAndKeepsDefaultsForBadOnes) {
    const auto good = SimulatedMediationSdk::SettingsFromJson(nlohmann::json::parse(R"({
        "startDelaySeconds": 1.5, "loadLatencySeconds": 2, "fillRate": 0.25, "network": false,
        "watchSeconds": 5, "revenue": 0.02, "networkName": "Net", "consentGeography": "gdpr", "seed": 9})"));
    EXPECT_DOUBLE_EQ(good.startDelaySeconds, 1.5);
    EXPECT_DOUBLE_EQ(good.loadLatencySeconds, 2);
    EXPECT_DOUBLE_EQ(good.fillRate, 0.25);
    EXPECT_FALSE(good.network);
    EXPECT_DOUBLE_EQ(good.watchSeconds, 5);
    EXPECT_EQ(good.networkName, "Net");
    EXPECT_EQ(good.geography, ConsentFlowUserGeography::Gdpr);
    EXPECT_EQ(good.seed, 9u);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "ads:"), 0);

    const auto bad = SimulatedMediationSdk::SettingsFromJson(nlohmann::json::parse(
        R"({"fillRate": 1.5, "network": "yes", "startDelaySeconds": -1, "consentGeography": "mars"})"));
    // Comparing with a default-built Settings means changed defaults need no edit here. Each bad
    // value fails in its own way: 1.5 lies above the accepted range, yes is a string, -1 is
    // negative and mars is no known geography.
    const SimulatedMediationSdk::Settings defaults;
    EXPECT_DOUBLE_EQ(bad.fillRate, defaults.fillRate);
    EXPECT_EQ(bad.network, defaults.network);
    EXPECT_DOUBLE_EQ(bad.startDelaySeconds, defaults.startDelaySeconds);
    EXPECT_EQ(bad.geography, defaults.geography);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "'fillRate'"), 1);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "'network'"), 1);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "'startDelaySeconds'"), 1);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "'consentGeography'"), 1);

    SimulatedMediationSdk::SettingsFromJson(nlohmann::json::array());
    EXPECT_EQ(h.log.Count(LogLevel::Error, "not a JSON object"), 1);
}

TEST_F(SimulatedMediationSdkTest, ConsentFlowAnswersOnALaterFrameWithTheScriptedResult) {
    SimulatedMediationSdk sdk;
    // One script serves one request: the first call takes the error, the second finds none and
    // gets the empty optional, recorded as ok. The SDK is not started here, so the consent flow
    // does not depend on the start.
    sdk.ScriptCmp(MaxCmpError{MaxCmpErrorCode::FormUnavailable, "no form"});
    std::vector<std::string> answers;
    auto record = [&](const std::optional<MaxCmpError>& e) {
        answers.push_back(e ? MaxCmpErrorCodeName(e->code) : "ok");
    };
    sdk.ShowCmpForExistingUser(record);
    sdk.ShowCmpForExistingUser(record);
    EXPECT_TRUE(answers.empty());
    h.Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"FormUnavailable", "ok"}));
}

}  // namespace

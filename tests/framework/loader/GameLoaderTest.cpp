#include "framework/loader/GameLoader.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "engine/ui/UINode.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/io/Storage.hpp"
#include "framework/analytics/FirebaseManager.hpp"
#include "framework/loader/GameInitilizing.hpp"
#include "sdk/analytics/AnalyticsService.hpp"
#include "tests/testkit/EngineHarness.hpp"
#include "tests/testkit/TempDir.hpp"

using namespace fg;

namespace {

struct HomeMarker : Component {};

// Boot -> loading -> home, as the game wires it, with switches for when the data is ready.
struct LoaderWorld {
    LoaderWorld() {
        Storage::Open(dir.Path());
        auto a = std::make_unique<SimulatedAnalytics>();
        analytics = a.get();
        AnalyticsService::Install(std::move(a));
        GameLoader::isDesignDataReady = [this] { return dataReady; };
        GameLoader::isMatchControllerReady = [] { return GameObject::FindFirstObjectOfType<HomeMarker>() != nullptr; };
        SceneManager::Register("BootScene", [] { GameObject::Create("boot")->AddComponent<GameInitilizing>(); });
        SceneManager::Register("LoadingScene", [this] {
            auto* fmObj = GameObject::Create("FirebaseManager");
            fmObj->AddComponent<FirebaseManager>();
            auto* canvas = GameObject::Create("canvas");
            canvas->AddComponent<Canvas>();
            auto* label = GameObject::Create("text", canvas)->AddComponent<UILabel>();
            auto* barObj = GameObject::Create("bar", canvas);
            barObj->AddComponent<UINode>();
            auto* bar = barObj->AddComponent<UIImage>();
            bar->fillMethod = FillMethod::Horizontal;
            auto* loaderObj = GameObject::Create("loader", canvas);
            loaderObj->SetActive(false);
            loader = loaderObj->AddComponent<GameLoader>();
            loader->text = Ref<UILabel>(label);
            loader->progressImg = Ref<UIImage>(bar);
            loaderRef = Ref<GameLoader>(loader);
            loaderObj->SetActive(true);
        });
        SceneManager::Register("HomeScene", [this] {
            if (homeHasController) GameObject::Create("controller")->AddComponent<HomeMarker>();
        });
    }
    ~LoaderWorld() {
        GameLoader::isDesignDataReady = nullptr;
        GameLoader::isMatchControllerReady = nullptr;
        Storage::Close();
    }
    void Boot() { SceneManager::LoadScene("BootScene"); }

    /// Steps until the home scene is active, recording each frame's bar fill.
    std::vector<float> RunToHome(int maxFrames = 2000) {
        std::vector<float> fills;
        for (int i = 0; i < maxFrames && SceneManager::ActiveScene()->key() != "HomeScene"; ++i) {
            h.Step();
            if (GameLoader* l = loaderRef.Get(); l && l->progressImg) fills.push_back(l->progressImg->fillAmount);
        }
        return fills;
    }

    test::TempDir dir;
    test::EngineHarness h;
    SimulatedAnalytics* analytics = nullptr;
    GameLoader* loader = nullptr;  // the latest loader built; valid only while its scene lives
    Ref<GameLoader> loaderRef;     // the same loader, safe to read at any time
    bool dataReady = false;
    bool homeHasController = true;
};

class GameLoaderTest : public ::testing::Test, public LoaderWorld {};

struct BarCase {
    const char* name;
    int loadFrames;        // frames the home scene takes to reach 0.9
    int dataReadyAfter;    // frames after boot when the design data becomes ready (0: already)
    float firstDrawnMin, firstDrawnMax;
};

TEST(GameLoaderBarTest, BarTable) {
    const float step = 0.02f / 5;  // phase C adds a fifth of the fixed step per frame
    const BarCase cases[] = {
        {"data ready before the load reaches 0.9", 60, 0, step + 0.3f, 0.45f + step},
        {"data late: phase B holds 0.95", 6, 400, 0.95f, 0.95f + step + 1e-4f},
        {"load at 0.9 at once: fill starts from 0", 0, 0, step - 1e-5f, step + 1e-5f},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoaderWorld w;
        w.dataReady = c.dataReadyAfter == 0;
        w.Boot();
        ASSERT_TRUE(w.h.StepUntil([&] { return w.loader != nullptr; }, 30));
        Ref<GameLoader> l(w.loader);
        // Only the home scene's load is timed by the case; the loading scene itself came quickly.
        SceneManager::SetLoadFrames(c.loadFrames);
        std::vector<float> fills;
        for (int i = 0; i < 3000 && SceneManager::ActiveScene()->key() != "HomeScene"; ++i) {
            if (i == c.dataReadyAfter) w.dataReady = true;
            w.h.Step();
            if (GameLoader* g = l.Get()) fills.push_back(g->progressImg->fillAmount);
        }
        ASSERT_EQ(SceneManager::ActiveScene()->key(), "HomeScene");
        // The routine resets the bar to 0; phases A and B draw nothing, so it stays at 0 until
        // the first fill step.
        // (The image's own fill shows until the routine's reset; when the fill starts at once the
        // reset and the first step land in the same frame.)
        auto reset = std::find_if(fills.begin(), fills.end(), [](float f) { return f < 1.0f; });
        ASSERT_NE(reset, fills.end());
        auto first = std::find_if(reset, fills.end(), [](float f) { return f > 0; });
        ASSERT_NE(first, fills.end());
        EXPECT_GE(*first, c.firstDrawnMin);
        EXPECT_LE(*first, c.firstDrawnMax);
        for (auto it = first; it + 1 != fills.end(); ++it) EXPECT_LE(*it, *(it + 1)) << "the bar never shrinks";
        EXPECT_GT(fills.back(), 1.0f);
        EXPECT_LE(fills.back(), 1.0f + 0.02f / 10 + 1e-5f) << "at most one phase-D step above full";
    }
}

TEST_F(GameLoaderTest, FirstLaunchAgainstALaterOne) {
    dataReady = true;
    Boot();
    RunToHome();
    ASSERT_TRUE(loaderRef.Get() == nullptr) << "activation destroyed the loader";
    EXPECT_EQ(Prefs::GetInt("FirstTimeOpen", 0), 1);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "First Open"), 1);

    // A later launch: the same save, a new run of the loading scene.
    h.log.Clear();
    SceneManager::LoadScene("LoadingScene");
    Ref<GameLoader> second = loaderRef;
    int requestsAtFullBar = 0;
    for (int i = 0; i < 2000 && SceneManager::ActiveScene()->key() != "HomeScene"; ++i) {
        h.Step();
        if (auto* l = second.Get()) requestsAtFullBar = l->appOpenRequests;
    }
    EXPECT_EQ(h.log.Count(LogLevel::Error, "First Open"), 0);
    // Once at step 4, then once per step of phases C (0.95 / 0.004 -> 238 frames from 0, here
    // from the last phase-A value) and D (about 25 fixed steps): many, never shown.
    EXPECT_GT(requestsAtFullBar, 50);
}

TEST_F(GameLoaderTest, FirstLaunchAsksForNoAppOpenAd) {
    dataReady = true;
    Boot();
    int requests = -1;
    for (int i = 0; i < 2000 && SceneManager::ActiveScene()->key() != "HomeScene"; ++i) {
        h.Step();
        if (auto* l = loaderRef.Get()) requests = l->appOpenRequests;
    }
    EXPECT_EQ(requests, 0);
}

TEST_F(GameLoaderTest, TextCyclesSixTextsEvery150ms) {
    dataReady = false;  // keep the loading screen up
    Boot();
    ASSERT_TRUE(h.StepUntil([&] { return loader != nullptr; }, 30));
    Ref<GameLoader> l(loader);
    l->loadingText = "Loading";
    std::vector<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        h.Step();
        const std::string& t = l->text->text;
        if (seen.empty() || seen.back() != t) seen.push_back(t);
    }
    std::vector<std::string> cycle{"Loading", "Loading.", "Loading..", "Loading...", "Loading..", "Loading."};
    ASSERT_GE(seen.size(), 12u);
    // The first text may be the scene's empty label before the 300 ms start-up wait ends.
    size_t start = seen[0].empty() ? 1 : 0;
    for (size_t i = 0; i < 12; ++i) EXPECT_EQ(seen[start + i], cycle[i % 6]) << i;

    // Disabling stops it at once; enabling again does not restart it.
    l->SetEnabled(false);
    h.Step();
    std::string frozen = l->text->text;
    l->SetEnabled(true);
    h.Step(60);
    EXPECT_EQ(l->text->text, frozen);
}

TEST_F(GameLoaderTest, DisablingBeforeTheStartUpWaitIsSafe) {
    dataReady = true;
    Boot();
    ASSERT_TRUE(h.StepUntil([&] { return loader != nullptr; }, 30));
    h.Step(2);  // the loading scene is up, its 300 ms wait has not ended
    loader->SetEnabled(false);  // no cancellation source yet: a no-op
    h.Step();
    loader->SetEnabled(true);
    RunToHome();
    EXPECT_EQ(SceneManager::ActiveScene()->key(), "HomeScene");
}

TEST_F(GameLoaderTest, ActivationDestroysTheLoaderAndOpenGameIsLoggedOnce) {
    dataReady = true;
    Boot();
    RunToHome();
    h.Step(10);
    EXPECT_FALSE(loaderRef) << "the loading screen went with its scene";
    EXPECT_EQ(analytics->Count("Open_Game"), 1);
    h.Step(100);
    EXPECT_EQ(analytics->Count("Open_Game"), 1);
}

TEST_F(GameLoaderTest, MissingMatchControllerIsReportedAfterTenSecondsAndTheWaitGoesOn) {
    dataReady = true;
    homeHasController = false;
    Boot();
    RunToHome();
    h.StepSeconds(9);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "no match controller"), 0);
    h.StepSeconds(2);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "no match controller"), 1);
    EXPECT_EQ(analytics->Count("Open_Game"), 0);
    GameObject::Create("late controller")->AddComponent<HomeMarker>();
    h.Step(2);
    EXPECT_EQ(analytics->Count("Open_Game"), 1);
}

}  // namespace

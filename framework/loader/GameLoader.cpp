#include "framework/loader/GameLoader.hpp"

#include <algorithm>

#include "engine/core/Application.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "engine/ui/UINode.hpp"
#include "framework/ads/AdsEventManager.hpp"
#include "framework/ads/AdsUtility.hpp"
#include "framework/analytics/FirebaseManager.hpp"
#include "framework/core/GameUtility.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"loader"};
}  // namespace

std::function<bool()> GameLoader::isDesignDataReady;
std::function<bool()> GameLoader::isMatchControllerReady;

void GameLoader::Start() { Forget(StartUp(Ref<GameLoader>(this))); }

void GameLoader::OnDisable() {
    // Before the start-up routine has made the source there is nothing to cancel.
    if (canToken) canToken->Cancel();
}

void GameLoader::OnDestroy() {
    if (canToken) {
        canToken->Cancel();
        canToken->Dispose();
        canToken.reset();
    }
}

void GameLoader::SetShowedOpenAd() { isShowedOpenAd = true; }

void GameLoader::PlayNow() {
    if (isLoggingIn) return;
    isLoggingIn = true;
    Forget(LogIn(Ref<GameLoader>(this)));
}

Task<void> GameLoader::LogIn(Ref<GameLoader> self) {
    co_await Yield();
    if (auto* s = self.Get()) s->isLoggedIn = true;
}

Task<void> GameLoader::StartUp(Ref<GameLoader> self) {
    co_await Delay(0.3);
    Time::SetTargetFrameRate(60);
    AdsUtility::Initialize();
    Forget(Load(self));
    GameLoader* s = self.Get();
    if (!s) co_return;  // the loading screen went away during the wait: nothing to animate
    s->canToken = std::make_unique<CancellationTokenSource>();
    if (s->isActiveAndEnabled()) s->StartRoutine(s->Interface(s->canToken->Token()));
}

Task<void> GameLoader::Interface(CancellationToken token) {
    // Bound to this object and cut short by the token, so it never resumes into a loader that
    // was disabled or destroyed.
    static const char* const kDots[] = {"", ".", "..", "...", "..", "."};
    while (isActiveAndEnabled()) {
        for (const char* dots : kDots) {
            if (auto* label = text.Get()) label->text = loadingText + dots;
            co_await Delay(0.15, DelayType::DeltaTime, token);
        }
    }
}

void GameLoader::DrawBar(float loadProgress) {
    UIImage* img = progressImg.Get();
    if (!img) return;
    if (auto* node = img->gameObject().GetComponent<UINode>()) node->SetSizeDelta({loadProgress * kBarWidth, kBarHeight});
    img->fillAmount = loadProgress;
}

Task<void> GameLoader::Load(Ref<GameLoader> self) {
    Application::CollectGarbage();
    co_await Delay(0.5);

    ScopedConnection openAd = AdsEventManager::OnAppOpenAdReadyToShow.Connect([self] {
        if (auto* s = self.Get()) s->SetShowedOpenAd();
    });

    bool mayAskOpenAd = false;
    if (Prefs::GetInt("FirstTimeOpen", 0) == 0) {
        Prefs::SetInt("FirstTimeOpen", 1);
        // At error level on purpose, not as a fault: a first start then shows up wherever only
        // errors are collected.
        FG_LOG_ERROR("First Open");
    } else {
        mayAskOpenAd = true;
        if (auto* s = self.Get()) ++s->appOpenRequests;
        AdsUtility::ShowAppOpenAds();
    }

    float loadProgress = 0;
    auto home = SceneManager::LoadSceneAsync(std::string(GameUtility::HOME_SCENE), false);
    if (auto* s = self.Get()) s->DrawBar(0);

    // A: the scene load. Nothing is drawn; the value only sets where the fill starts.
    while (home->progress() < 0.9f) {
        loadProgress = home->progress() * 0.5f;
        co_await NextFrame();
    }
    // B: the design data.
    while (!(isDesignDataReady && isDesignDataReady())) {
        loadProgress = std::min(loadProgress + Time::deltaTime() * 0.5f, 0.95f);
        co_await NextFrame();
    }
    auto askOpenAd = [&] {
        GameLoader* s = self.Get();
        if (!mayAskOpenAd || (s && s->isShowedOpenAd)) return;
        if (s) ++s->appOpenRequests;
        AdsUtility::ShowAppOpenAds();
    };
    // C: the first fill, per rendered frame.
    while (loadProgress <= 0.95f) {
        loadProgress += Time::fixedDeltaTime() / 5;
        if (auto* s = self.Get()) s->DrawBar(loadProgress);
        askOpenAd();
        co_await NextFrame();
    }
    // D: the last fill, per fixed step.
    while (loadProgress <= 1.0f) {
        loadProgress += Time::fixedDeltaTime() / 10;
        if (auto* s = self.Get()) s->DrawBar(loadProgress);
        askOpenAd();
        co_await WaitForFixedUpdate();
    }
    openAd.Disconnect();

    co_await Delay(0.4);
    home->allowSceneActivation = true;
    auto activated = WaitUntil([home] { return home->isDone(); });
    co_await activated;

    // From here on the loading screen is gone; only the handle knows, and nothing touches it.
    double waitStart = Time::realtimeSinceStartup();
    bool reported = false;
    auto controller = WaitUntil([&] {
        if (isMatchControllerReady && isMatchControllerReady()) return true;
        if (!reported && Time::realtimeSinceStartup() - waitStart >= kMissingControllerReport) {
            reported = true;
            FG_LOG_ERROR("the home scene has shown no match controller for {} s; still waiting",
                         kMissingControllerReport);
        }
        return false;
    });
    co_await controller;

    if (FirebaseManager* fm = FirebaseManager::instance.Get())
        fm->LogEvent("Open_Game");
    else
        FG_LOG_WARNING("no analytics manager; the opening is not reported");
}

}  // namespace fg

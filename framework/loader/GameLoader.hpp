#pragma once
// The loading screen: sets the frame rate, starts the ads, animates the loading text, loads the
// home scene in the background with activation held back, draws the progress bar once the design
// data is ready, activates the home scene, waits for its match controller and reports the opening.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Cancellation.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Task.hpp"

namespace fg {

class UIImage;
class UILabel;

class GameLoader : public Component {
public:
    /// Full width and height of the progress bar, in canvas pixels.
    static constexpr float kBarWidth = 612;
    static constexpr float kBarHeight = 41;
    /// How long the match controller may be missing before the wait says so in the log.
    static constexpr double kMissingControllerReport = 10.0;

    Ref<UILabel> text;
    std::unique_ptr<CancellationTokenSource> canToken;
    Ref<UIImage> progressImg;
    std::string loadingText = "Loading";
    bool isShowedOpenAd = false;
    bool isLoggedIn = false;
    bool isLoggingIn = false;
    /// App-open ads this loader asked the facade for (each answers that nothing was shown).
    int appOpenRequests = 0;

    /// Whether the design data is ready (the sheet data manager's flag) and whether the home
    /// scene's match controller exists. The game sets them; the loader sits below the game.
    static std::function<bool()> isDesignDataReady;
    static std::function<bool()> isMatchControllerReady;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetShowedOpenAd();
    void PlayNow();

    /// The loading-text animation; ends when `token` is cancelled or the component is disabled.
    Task<void> Interface(CancellationToken token);
    /// The loading routine. It outlives this component (the home scene replaces the loading
    /// scene before it ends), so it reaches the component only through a handle.
    static Task<void> Load(Ref<GameLoader> self);

private:
    static Task<void> StartUp(Ref<GameLoader> self);
    static Task<void> LogIn(Ref<GameLoader> self);
    void DrawBar(float loadProgress);
};

}  // namespace fg

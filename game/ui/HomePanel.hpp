#pragma once
// The screen between battles: one buy button per unit kind, the play button and the replay
// button. A kind is bought with coins when the coins exceed its price (the price then moves to
// the next entry of the price list), otherwise with a rewarded ad that grants twice the units.
// On the first run after installation the home screen starts the first tutorial that wants to
// start, once the match set-up has finished (the merge tutorial rearranges the rebuilt board).
#include <memory>
#include <vector>

#include "engine/core/Signal.hpp"
#include "engine/core/Task.hpp"
#include "engine/core/Vec.hpp"
#include "framework/core/Panel.hpp"
#include "framework/core/TypeAttack.hpp"
#include "game/data/PackReward.hpp"

namespace fg {

class LevelProgress;
class NoticeDailyReward;
class TutSO;
class UIButton;
class UILabel;

class HomePanel : public Panel {
public:
    static inline Ref<HomePanel> instance;
    static constexpr const char* kFirstPlayKey = "FirstPlay";

    Ref<UIButton> buyRangeBtn;
    Ref<UIButton> buyMeleeBtn;
    /// The play button's object (its button on it).
    Ref<GameObject> startBtn;
    Ref<GameObject> adsRangePrice;
    Ref<GameObject> coinRangePrice;
    Ref<GameObject> adsMeleePrice;
    Ref<GameObject> coinMeleePrice;
    Ref<UILabel> rangePriceTmp;
    Ref<UILabel> meleePriceTmp;
    std::vector<std::shared_ptr<TutSO>> tutSOs;
    Ref<GameObject> tutFilter;
    Ref<GameObject> tutBuyRange;
    Ref<GameObject> tutDrag;
    /// The merge tutorial's own melee buy button (its button on it).
    Ref<GameObject> buyMeleeTutBtn;
    /// True in the first run after installation, until the app closes.
    bool isFirstPlay = false;
    PackReward rangeReward;
    PackReward meleeReward;
    /// Decorative objects turned by `speed` degrees (z) every frame.
    std::vector<Ref<GameObject>> auraTrans;
    Vec3 speed{0, 0, 0};
    /// The level strip, set up each time the screen is shown and closed by Play.
    Ref<LevelProgress> levelProgress;
    /// The badge on the daily reward button; the scene lists it with the notice controller.
    Ref<NoticeDailyReward> dailyNotice;

    void PostInit() override;
    /// Starts the match set-up without waiting for it, then shows the screen.
    void SetUp() override;
    /// Waits for the match set-up, then shows the screen.
    Task<void> SetUpAsync();
    void UpdateBuyButton();
    void Update() override;

    void BuyMelee();
    void BuyRange();
    void BuyMeleeTut();
    void Play();
    void ReplayBtn();
    /// The buttons of the other screens: each ignored while closing, else the click sound and
    /// that screen's SetUp. ShowUnitPanel opens the new unit screen on kind 5, silently.
    void Setting();
    void Skill();
    void Gacha();
    void DailyReward();
    void Library();
    void Shop();
    void ShowUnitPanel();
    Task<void> OnBuy(TypeAttack type, int multi);
    Task<void> OnBuyMeleeTut();

    /// The tutorial that started in this run, while it runs.
    const std::shared_ptr<TutSO>& RunningTutorial() const { return runningTut; }

private:
    /// The purchase of `type`, by coins or by a rewarded ad; `tutButton` places the tutorial unit.
    void Buy(TypeAttack type, bool tutButton);
    /// Awaits the match set-up, then asks the tutorials (first run only).
    Task<void> SetUpThenTutorial();
    void CheckTutorials();
    void Refresh(TypeAttack type);
    /// Shows the screen, then sets the level strip up.
    void ShowWithStrip();
    /// The click sound and `screen`'s SetUp, unless this screen is closing.
    void OpenScreen(Panel* screen);

    std::shared_ptr<TutSO> runningTut;
    ScopedConnection walletRefresh;
    ScopedConnection slotsRefresh;
};

}  // namespace fg

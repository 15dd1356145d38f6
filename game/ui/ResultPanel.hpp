#pragma once
// The result screen: the win or loss banner, the coins the level paid and the coin-multiplier
// wheel. The player claims the multiplied coins for a rewarded ad, or goes home. A result has
// exactly one outcome: Home drops a claim still waiting for its ad, and a claim that comes back
// after the result was left does nothing.
#include <cstdint>
#include <string>

#include "engine/core/Task.hpp"
#include "framework/core/Panel.hpp"

namespace fg {

class LuckyWheel;
class UIButton;
class UIImage;
class UILabel;

class ResultPanel : public Panel {
public:
    static inline Ref<ResultPanel> instance;
    static constexpr double kClaimDelay = 0.3;

    Ref<UIImage> bannerImg;
    std::string winSprite = "banner_win";
    std::string loseSprite = "banner_lose";
    Ref<LuckyWheel> luckyWheel;
    Ref<UIButton> claimRewardBtn;
    Ref<UILabel> coinText;
    Ref<UILabel> coinBonusText;
    bool isWin = false;

    void PostInit() override;
    void SetUp(bool win);
    void SetCoinBonusText();
    /// The claim button: stops the wheel, then after 0.3 s asks for a rewarded ad.
    void ClaimReward();
    /// The ad was watched: pays the bonus and goes home.
    void OnClaimReward();
    /// The home button.
    void ToHome();
    void OnGoHome();

    /// Whether this result's outcome (a claim or home) is decided.
    bool OutcomeTaken() const { return outcomeTaken; }

private:
    void SetUp() override { SetUp(isWin); }
    /// Leaves the result: the rate prompt's place, the interstitial's close action, then home.
    void Leave();
    Task<void> ClaimRoutine(uint32_t result);

    uint32_t resultSerial = 0;
    bool outcomeTaken = false;
};

}  // namespace fg

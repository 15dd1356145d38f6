#pragma once
// One day cell of the seven-day calendar: future (faded), claimable from its day on with no end,
// then claimed for good. Some cells ask for a rewarded ad first.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/data/PackReward.hpp"

namespace fg {

class CanvasGroup;
class GameObject;
class UIImage;
class UILabel;

class DailyRewardItemUI : public Component {
public:
    /// Day index 0 to 6.
    int id = 0;
    bool canClaim = false;
    Ref<UIImage> bg;
    Ref<UIImage> polygon;
    Ref<GameObject> tickObj;
    /// What the day grants.
    PackReward reward;
    Ref<UILabel> valueText;
    Ref<CanvasGroup> cg;
    /// The claim needs a rewarded ad.
    bool isAds = false;

    /// Shows the cell for the calendar's `currentDay`.
    void SetUp(int currentDay);
    /// The cell's button.
    void OnClick();

private:
    /// Marks the day claimed (saved before anything is granted), then grants the reward. A second
    /// arrival for a day already claimed (two ads for one cell) grants nothing.
    void Claim();
};

}  // namespace fg

#pragma once
// The daily reward screen: the seven-day calendar counted from the first start, and the mission
// rows of both unit kinds. Opens on the daily page.
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "framework/core/Panel.hpp"

namespace fg {

class DailyRewardItemUI;
class GameObject;
class MissionItemUI;
class UIButton;

class DailyRewardPanel : public Panel {
public:
    static inline Ref<DailyRewardPanel> instance;

    Ref<UIButton> dailyBtn;
    Ref<UIButton> misssionsBtn;
    Ref<GameObject> dailyObj;
    Ref<GameObject> missionsObj;
    /// Mission row backgrounds: open, claimed.
    std::string claimSprite;
    std::string claimedSprite;
    /// Day cell backgrounds and corner marks: normal, today.
    std::string normalSprite;
    std::string currentSprite;
    std::string polygonNormal;
    std::string polygonCurrent;
    std::vector<Ref<DailyRewardItemUI>> dailyItems;
    std::vector<Ref<MissionItemUI>> missionItems;

    void PostInit() override;
    /// The daily page, then shown.
    void SetUp() override;
    /// 0 the daily page, 1 the missions page.
    void Tab(int id);
    void OnDisable() override;
};

}  // namespace fg

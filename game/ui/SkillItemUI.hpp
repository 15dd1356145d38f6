#pragma once
// One skill row: the skill's level and value, and the price of its next level in coins or in
// watched rewarded ads. At the top level (the last value, or no further cost) it shows its value
// and "MAX" and ignores presses.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace fg {

class GameObject;
class UIImage;
class UILabel;

class SkillItemUI : public Component {
public:
    /// Matches the skill's design record and its saved record.
    std::string skillName;
    Ref<UILabel> skillNameText;
    Ref<UILabel> skillLevelText;
    Ref<UILabel> valueText;
    Ref<UILabel> priceText;
    Ref<UILabel> priceAdsText;
    Ref<UILabel> buttonText;
    Ref<UIImage> valueIcon;
    Ref<UIImage> icon;
    Ref<UIImage> buttonImg;
    Ref<UIImage> fillAdsImg;
    Ref<GameObject> priceObj;
    Ref<GameObject> adsPriceObj;

    /// Shows the saved level; a row without a saved record stays as laid out.
    void SetUp();
    /// The row's button (no sound): pays the level's cost.
    void OnClick();

    /// A value in its shortest decimal form: 50, 2.5, 25.
    static std::string FormatValue(float value);
    /// The ad progress: watched / needed, full when nothing is needed.
    static float AdsFill(int watched, int needed);

private:
    /// One watched ad toward the next level.
    void OnAdWatched();
};

}  // namespace fg

#pragma once
// The skill screen: a row per player skill on its active or passive page.
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "framework/core/Panel.hpp"

namespace fg {

class GameObject;
class SkillItemUI;
class UIButton;

class SkillPanel : public Panel {
public:
    static inline Ref<SkillPanel> instance;

    /// The row button's look at level 0 and above.
    std::string unlockSprite;
    std::string upgradeSprite;
    Ref<UIButton> activeBtn;
    Ref<UIButton> passiveBtn;
    Ref<GameObject> activeTab;
    Ref<GameObject> passiveTab;
    std::vector<Ref<SkillItemUI>> items;

    void PostInit() override;
    /// The active page, then shown.
    void SetUp() override;
    /// 0 the active page, anything else the passive one; then every row is refreshed.
    void Tab(int type);
    /// SetUp on every row.
    void UpdateItem();
    void OnDisable() override;
};

}  // namespace fg

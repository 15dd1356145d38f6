#pragma once
// The collection: one icon per unit level of one kind, unlocked below the best level reached of
// that kind, with a tab per kind. Opens on the melee tab.
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "framework/core/Panel.hpp"

namespace fg {

class UIButton;
class UIImage;

class LibraryPanel : public Panel {
public:
    static inline Ref<LibraryPanel> instance;

    /// One per unit level.
    std::vector<Ref<UIImage>> icons;
    Ref<UIButton> monsterBtn;
    Ref<UIButton> cyberBtn;
    /// Sprite names by level: unlocked and locked looks of each kind.
    std::vector<std::string> monsterIcons;
    std::vector<std::string> monsterIconLocks;
    std::vector<std::string> cyberIcons;
    std::vector<std::string> cyberIconLocks;

    void PostInit() override;
    /// The melee tab, then shown.
    void SetUp() override;
    /// 0 melee, anything else ranged.
    void Tab(int index);
    void OnDisable() override;
};

}  // namespace fg

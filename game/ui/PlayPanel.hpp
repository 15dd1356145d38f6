#pragma once
// The battle screen: shown while a battle runs, with the way back home. Its two skill buttons
// are set from the saved skill levels and then hidden: the battle shows no skill buttons.
#include "framework/core/Panel.hpp"

namespace fg {

class UIButton;
class UIImage;

class PlayPanel : public Panel {
public:
    static inline Ref<PlayPanel> instance;

    Ref<UIButton> callDownBtn;
    Ref<UIButton> freezingBtn;
    Ref<UIImage> callDownIcon;
    Ref<UIImage> freezingIcon;
    /// Set from the saved skill levels when a battle starts; nothing reads them.
    bool canUseCallDown = false;
    bool canUseFreezing = false;

    void PostInit() override;
    void SetUp() override;
    /// The skill buttons' handler, while a battle runs: greys the button (0 call down, any other
    /// id freezing field), then casts the skill through the player team.
    void Skill(int id);
    /// Quits the battle: no coins, the level stays.
    void ToHome();
};

}  // namespace fg

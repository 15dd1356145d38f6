#pragma once
// The shop: its coin page with the rewarded coin offer.
#include "engine/core/Object.hpp"
#include "framework/core/Panel.hpp"

namespace fg {

class GameObject;
class UIButton;

class ShopPanel : public Panel {
public:
    static inline Ref<ShopPanel> instance;

    Ref<GameObject> coinTab;
    Ref<UIButton> coinBtn;

    void PostInit() override;
    /// The coin page selected, then shown.
    void SetUp() override;
};

}  // namespace fg

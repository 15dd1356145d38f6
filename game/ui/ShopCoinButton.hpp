#pragma once
// The shop's rewarded coin offer: each watched ad pays the first coin amount of the design data,
// with no limit.
#include "engine/core/Component.hpp"

namespace fg {

class ShopCoinButton : public Component {
public:
    /// The offer's button.
    void BuyWithAds();
};

}  // namespace fg

#pragma once
// The coin fly-in: every icon of `coins` flies from `fromTrans` to the display of the given
// currency; each arrival makes the display icon play "Active", tells the displays to refresh
// (the wallet's change callback with 0) and plays a coin sound. The icons are reused by every
// fly-in; one started while icons are in flight relaunches them and the old flights never arrive.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Signal.hpp"
#include "game/data/CurrencyType.hpp"

namespace fg {

class Animator;
class FlyItem;

class CoinFly : public Component {
public:
    static inline Ref<CoinFly> instance;

    std::vector<Ref<FlyItem>> coins;
    /// Not read.
    CurrencyType type = CurrencyType::coin;
    Ref<GameObject> fromTrans;
    /// By CurrencyType: the display icon that plays "Active" on each arrival.
    std::array<Ref<Animator>, 4> anims;
    /// By CurrencyType: the picture the icons take (sprite names).
    std::array<std::string, 4> currencySprites;
    /// By CurrencyType: where the icons fly.
    std::array<Ref<GameObject>, 4> toTranss;

    void Start() override;
    void SetUp(CurrencyType t);

private:
    ScopedConnection saveFly;
};

}  // namespace fg

/*
 * Sends a set of reused icons flying to a currency's display and reacts as each one lands. Start
 * registers the instance and subscribes to the save manager's signal; SetUp, called directly or
 * through that signal, launches the icons with the same arrival callback.
 */
#include "game/ui/CoinFly.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/Sprite.hpp"
#include "framework/core/SceneInstance.hpp"
#include "framework/sound/SoundManager.hpp"
#include "game/save/CurrencyManager.hpp"
#include "game/save/SaveManager.hpp"
#include "game/ui/FlyItem.hpp"

namespace fg {

void CoinFly::Start() {
    ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
    // A reward pack paid through the save manager flies its coins in too.
    if (SaveManager* save = SaveManager::instance.Get()) {
        // Held as a Ref, so a signal raised after this component is gone does nothing.
        Ref<CoinFly> self(this);
        saveFly = save->startCoinFly.Connect([self](CurrencyType t) {
            if (CoinFly* fly = self.Get()) fly->SetUp(t);
        });
    }
}

void CoinFly::SetUp(CurrencyType t) {
    const size_t i = static_cast<size_t>(t);
    // This one check covers all three arrays, which share the size 4.
    if (i >= toTranss.size()) return;
    std::shared_ptr<Sprite> picture =
        currencySprites[i].empty() ? nullptr : SpriteRegistry::Get(currencySprites[i]);
    Ref<CoinFly> self(this);
    // Runs after SetUp has returned, so it captures by value and looks the component up again.
    auto arrived = [self, t, i](FlyItem*) {
        CoinFly* fly = self.Get();
        if (!fly) return;
        if (Animator* anim = fly->anims[i].Get()) anim->Play("Active");
        if (CurrencyManager* wallet = CurrencyManager::Instance.Get()) wallet->AnnounceChange(t, 0);
        if (SoundManager* sound = SoundManager::Instance())
            if (sound->soundPrefab) sound->PlaySFX(sound->soundPrefab->GetCoinClip(), 0.7f, 0);
    };
    for (const Ref<FlyItem>& ref : coins)
        if (FlyItem* item = ref.Get())
            item->SetUp(fromTrans.Get(), toTranss[i].Get(), Random::Range(2.0f, 6.0f), picture, arrived);
}

}  // namespace fg

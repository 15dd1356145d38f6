#pragma once
// The status effects listed on a unit, and the stun. A listed effect only blocks a second entry
// of its type: every quarter second the durations of the listed entries count down (stopping at
// their first negative value), but nothing removes an entry or runs its end action except
// Clear (at the next set-up). A stun stops the unit's thinking for its duration; each stun ends
// the crowd control when its own wait ends, so the shortest remaining stun ends it for all.
#include <functional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Task.hpp"
#include "game/battle/BattleEffectType.hpp"

namespace fg {

class Creature;
class Objector;

class CharacterEffectHandler : public Component {
public:
    struct BattleEffectData {
        BattleEffectType key = BattleEffectType::None;
        /// Seconds left.
        float duration = 0;
        std::function<void()> onEnded;
        bool IsNull() const { return key == BattleEffectType::None; }
    };

    class BattleEffectList {
    public:
        BattleEffectList() = default;
        explicit BattleEffectList(std::vector<BattleEffectData> l) : list(std::move(l)) {}
        std::vector<BattleEffectData> list;

        int Count() const { return static_cast<int>(list.size()); }
        BattleEffectData Get(int index) const { return list[static_cast<size_t>(index)]; }
        void Set(int index, BattleEffectData entry) { list[static_cast<size_t>(index)] = std::move(entry); }
        void Add(BattleEffectType type, float duration, std::function<void()> onEnded) {
            list.push_back({type, duration, std::move(onEnded)});
        }
        /// The first entry of `key`, or an empty entry.
        BattleEffectData Contains(BattleEffectType key) const;
        BattleEffectData Get(BattleEffectType key) const { return Contains(key); }
        void Remove(BattleEffectType type);
    };

    BattleEffectList battleEffects;
    float timer = 0;
    int burnCount = 0;

    Objector* GetObjector() const;

    /// Finds the creature on this object the first time; later calls change nothing.
    void Init();
    /// Lists (type, duration, onEnded) unless the type is None or already listed.
    void ApplyEffect(BattleEffectType type, float duration, std::function<void()> onEnded);
    bool IsEffectApplied(BattleEffectType type) const;
    void RemoveEffect(BattleEffectType type);
    /// Runs every listed end action, empties the list and restarts the tick timer.
    void Clear();
    void ApplyStun(float duration);
    /// Burns the unit every `timeBetweenBurn` seconds for `duration` seconds (two at most at once).
    void ApplyBurnDamage(Objector* attacker, float duration, float timeBetweenBurn, int dmg);

    void FixedUpdate() override;

private:
    Task<void> Stun(float duration);
    Task<void> Burn(Ref<Objector> attacker, float duration, float timeBetweenBurn, int dmg);
    Creature* o = nullptr;
    bool initialised = false;
};

}  // namespace fg

#pragma once
// What a health bar needs of the unit it shows: the hit points, whether the unit is dead, the
// transform the bar hangs under, and the unit's hit-point change notice. The battle's units
// implement it, so the shared bars stay below the game's battle code.
#include <functional>

#include "engine/core/Signal.hpp"

namespace fg {

class Component;
class Transform;

class HealthBarTarget {
public:
    virtual ~HealthBarTarget() = default;
    virtual int CurrentHp() const = 0;
    /// The hit points at full health.
    virtual int GetMaxHealth() const = 0;
    virtual bool IsDead() const = 0;
    virtual Transform& BarParent() = 0;
    /// The unit as a component, so a bar can tell whether it still exists.
    virtual Component& TargetComponent() = 0;
    /// Drops every listener of the hit-point change notice.
    virtual void ClearHpListeners() = 0;
    /// Adds a listener of the hit-point change notice, kept until ClearHpListeners.
    virtual void ListenHp(std::function<void(HealthBarTarget&)> listener) = 0;
};

}  // namespace fg

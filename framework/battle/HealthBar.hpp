#pragma once
// A unit's health bar in the world: the main bar's width follows the hit points at once, a
// trailing bar behind it follows it down over 0.15 s, and every change shakes the bar for
// 0.1 s. Bars come from the HealthBarSpawner and go back to it when their unit dies or leaves.
#include <functional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Task.hpp"
#include "engine/core/Vec.hpp"
#include "framework/battle/HealthBarTarget.hpp"

namespace fg {

class SpriteRenderer;
class UIImage;

class HealthBar : public Component {
public:
    static constexpr float kFullWidth = 2.25f;
    static constexpr float kHeight = 0.32f;

    /// The unit shown; none while free.
    HealthBarTarget* o = nullptr;
    Transform* trans = nullptr;
    /// The size the main bar is to show (width, height), in world units.
    Vec2 current{};
    SpriteRenderer* healthImg = nullptr;
    SpriteRenderer* fakeHealthImg = nullptr;
    std::vector<UIImage*> srs;
    std::vector<Color> colors;
    bool isUpdating = false;
    float last = 1;
    bool isShaking = false;
    float yOffset = 0;
    float maxWidth = 0;
    /// Set by the spawner at hand-out: puts the bar back on the free list.
    std::function<void()> actionOnDeactive;

    /// Prepares the bar for `objector`: colour, full width, placed `offsetY` above it, and
    /// the only listener of its hit-point changes.
    void SetUp(HealthBarTarget* objector, Color color, float offsetY);
    void OnUpdateBar(HealthBarTarget& unit);
    void Active();
    /// Back to the spawner, hidden.
    void Deactive();
    void Hide();
    void BatchUpdate();

    void OnDisable() override;

    /// The main bar's width for `hp` of `maxHp`: 0 for a unit without hit points to lose.
    static float WidthFor(float fullWidth, int hp, int maxHp);

private:
    HealthBarTarget* Target() const { return oAlive ? o : nullptr; }
    Task<void> Shake();
    Task<void> TrailDown(Vec2 start);
    Ref<Component> oAlive;
    bool collected = false;
};

}  // namespace fg

/*
 * Keeps a health bar in step with the unit it is attached to. SetUp binds the bar and registers
 * OnUpdateBar as the unit's health listener; each change then resizes the fill at once and may
 * start a shake and a slower trail. The flags isShaking and isUpdating keep one routine of each
 * kind running, and disabling the bar drops the listener and the unit.
 */
#include "framework/battle/HealthBar.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/UIImage.hpp"
#include "framework/battle/HealthBarSpawner.hpp"

namespace fg {

float HealthBar::WidthFor(float fullWidth, int hp, int maxHp) {
    // Avoids dividing by zero. Otherwise 30 of 120 health on a width of 200 gives 50, and health
    // outside the range is clamped.
    if (maxHp <= 0) return 0;
    return fullWidth * std::clamp(static_cast<float>(hp) / static_cast<float>(maxHp), 0.0f, 1.0f);
}

void HealthBar::SetUp(HealthBarTarget* objector, Color color, float offsetY) {
    if (!trans) trans = &transform();
    if (!collected) {
        collected = true;
        srs = gameObject().GetComponentsInChildren<UIImage>(true);
        colors.clear();
        for (UIImage* img : srs) colors.push_back(img->color);
    } else {
        // On reuse the recorded colours come back first; the health colour is set after this, or
        // it would be overwritten.
        for (size_t i = 0; i < srs.size() && i < colors.size(); ++i) srs[i]->color = colors[i];
    }
    maxWidth = kFullWidth;
    current = {kFullWidth, kHeight};
    if (healthImg) {
        healthImg->color = color;
        healthImg->SetSize(current);
    }
    last = 1;
    yOffset = offsetY;
    if (!objector) return;
    trans->SetParent(&objector->BarParent(), true);
    trans->SetLocalPosition({0, offsetY, 0});
    o = objector;
    oAlive = &objector->TargetComponent();
    // The listener captures this bar, so OnDisable has to clear it again.
    objector->ClearHpListeners();
    objector->ListenHp([this](HealthBarTarget& unit) { OnUpdateBar(unit); });
    // Hide leaves isUpdating set, and without this reset a reused bar would never start its trail.
    isUpdating = false;
    isShaking = false;
}

void HealthBar::OnUpdateBar(HealthBarTarget& unit) {
    if (!gameObject().activeSelf() && !unit.IsDead()) gameObject().SetActive(true);
    const float width = WidthFor(maxWidth, unit.CurrentHp(), unit.GetMaxHealth());
    current = {width, current.y};
    const bool running = gameObject().activeInHierarchy();
    if (width != last && !isShaking && running) {
        isShaking = true;
        StartRoutine(Shake());
    }
    last = width;
    // The old size must be read before the fill is resized, as the trail starts from it.
    Vec2 before = healthImg ? healthImg->size() : current;
    if (healthImg) healthImg->SetSize(current);
    if (width > 0 && !unit.IsDead() && !isUpdating && running) {
        isUpdating = true;
        StartRoutine(TrailDown(before));
    }
}

void HealthBar::Active() {
    gameObject().SetActive(true);
}

void HealthBar::Deactive() {
    // Called while the bar still has its unit, because OnDisable clears it.
    if (HealthBarSpawner* spawner = HealthBarSpawner::Instance.Get()) spawner->Recal(this);
    gameObject().SetActive(false);
}

void HealthBar::Hide() {
    if (actionOnDeactive) {
        // Moved out before the call, so it runs once and may set a new callback.
        auto done = std::move(actionOnDeactive);
        actionOnDeactive = nullptr;
        done();
    }
    isUpdating = true;
    Deactive();
}

void HealthBar::BatchUpdate() {
    transform().SetRotation(0);
}

void HealthBar::OnDisable() {
    if (HealthBarTarget* unit = Target()) unit->ClearHpListeners();
    o = nullptr;
    oAlive.Reset();
}

Task<void> HealthBar::Shake() {
    float time = 0.1f;
    Vec2 offset{0, yOffset};
    while (time >= 0) {
        trans->SetLocalPosition({offset.x, offset.y, 0});
        Vec2 p = Random::InsideUnitCircle();
        // The radius shrinks with the time left: 0.15 at the start, 0.075 after 0.05 s.
        offset = p * (time * 0.15f / 0.1f) + Vec2{0, yOffset};
        time -= Time::deltaTime();
        co_await NextFrame();
    }
    trans->SetLocalPosition({0, yOffset, 0});
    isShaking = false;
}

Task<void> HealthBar::TrailDown(Vec2 start) {
    float timer = 0;
    while (timer <= 0.15f) {
        float k = std::clamp(timer / 0.15f, 0.0f, 1.0f);
        // Reads `current` anew each frame, so a hit during the trail redirects it without a second
        // routine.
        if (fakeHealthImg) fakeHealthImg->SetSize(start + (current - start) * k);
        timer += Time::deltaTime();
        co_await NextFrame();
    }
    // The loop can end before k reaches 1, so the exact final size is set here.
    if (fakeHealthImg) fakeHealthImg->SetSize(current);
    isUpdating = false;
}

}  // namespace fg

/*
 * Moves an icon along a curve, one step per frame, and reports its arrival. SetUp fixes the start
 * and control point and stores the target; Update works as long as that target is set, and clears
 * it on arrival.
 */
#include "game/ui/FlyItem.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/UIImage.hpp"
#include "framework/core/GameUtility.hpp"

namespace fg {

void FlyItem::SetUp(GameObject* from, GameObject* to, float flySpeed, std::shared_ptr<Sprite> picture,
                    std::function<void(FlyItem*)> arrived) {
    onArrived = std::move(arrived);
    speed = flySpeed;
    if (UIImage* image = img.Get(); image && picture) image->SetSprite(std::move(picture));
    gameObject().SetActive(true);
    const Vec3 start = from ? from->transform().position() : transform().position();
    const Vec3 end = to ? to->transform().position() : start;
    transform().SetPosition(start);
    startPoint = start;
    const float dx = end.x - start.x, dy = end.y - start.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    // Half the distance, varied by 30 percent: for a flight of 200 the radius falls between 70 and
    // 130, and the control point lies within that radius of the midpoint.
    const float r = Random::Range(0.7f * d * 0.5f, 1.3f * d * 0.5f);
    const Vec2 u = Random::InsideUnitCircle();
    middlePoint = start + (end - start) * 0.5f + Vec3{u.x * r, u.y * r, 0};
    target = to;
    t = 0;
    a = 0.1f;
}

void FlyItem::Update() {
    if (!target) return;
    if (t >= 1) {
        target.Reset();
        // Taken out first: the callback may launch this icon again.
        std::function<void(FlyItem*)> arrived = std::exchange(onArrived, nullptr);
        if (arrived) arrived(this);
        // A target set by the callback means a new flight has begun, so the icon must stay active.
        if (!target) gameObject().SetActive(false);
        return;
    }
    transform().SetPosition(
        GameUtility::CalculatePoint(t, startPoint, middlePoint, target->transform().position()));
    const float dt = Time::deltaTime();
    // Progress grows with the square of `a`: at speed 1 the rate is 0.01 per second at launch and
    // 16 at the cap of 4.
    t += speed * a * a * dt;
    a = std::min(a + dt, 4.0f);
}

}  // namespace fg

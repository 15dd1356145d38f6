#include "framework/battle/HealText.hpp"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/WorldText.hpp"

namespace fg {

EffectAbstract* HealText::SetColor(Color c) {
    color = c;
    return this;
}

EffectAbstract* HealText::Active(Vec3 pos, int amount, bool /*isCritical*/) {
    if (!trans) trans = &transform();
    if (!text) {
        Log::Errorf("{}: damage number has no text", gameObject().name());
        return this;
    }
    char digits[16];
    auto end = std::to_chars(digits, digits + sizeof digits, amount).ptr;
    text->text.assign(digits, end);
    text->color = color;
    trans->SetLocalPosition(pos);
    gameObject().SetActive(true);
    StartRoutine(Pop());
    return this;
}

bool HealText::IsUsing() {
    return gameObject().activeSelf();
}

Task<void> HealText::Pop() {
    Transform& child = text->transform();
    child.SetLocalPosition({0, 0, 0});
    Color c = text->color;
    c.a = 1;
    text->color = c;
    float timer = 0;
    const float step = Time::fixedDeltaTime();
    do {
        timer += step;
        child.SetLocalPosition({0, 0.5f * std::clamp(timer / 0.2f, 0.0f, 1.0f), 0});
        co_await WaitForFixedUpdate();
    } while (timer < 0.2f);
    co_await Delay(0.15);
    float alpha = 1;
    while (text->color.a > 0.02f) {
        alpha -= 5 * step;
        c.a = alpha;
        text->color = c;
        co_await WaitForFixedUpdate();
    }
    gameObject().SetActive(false);
}

}  // namespace fg

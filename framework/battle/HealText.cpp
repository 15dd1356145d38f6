/*
 * Shows a damage number and animates it with one routine. Active fills in the text, shows the
 * object and starts Pop, which hides the object at the end; since IsUsing reads just that active
 * state, hiding is what frees the number.
 */
#include "framework/battle/HealText.hpp"

#include <algorithm>
#include <charconv>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/WorldText.hpp"

namespace fg {

namespace {
constexpr LogTag kLogTag{"battle"};
}  // namespace

EffectAbstract* HealText::SetColor(Color c) {
    color = c;
    return this;
}

EffectAbstract* HealText::Active(Vec3 pos, int amount, bool /*isCritical*/) {
    if (!trans) trans = &transform();
    FG_FAIL_IF_RETURN(!text, this, "{}: damage number has no text", gameObject().name());
    // Room for any 32-bit int, at most 11 characters with the sign. No terminator is written, so
    // the text is taken by range.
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
    // Any alpha given through SetColor is replaced, so the number starts opaque.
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
    // With a step of 0.02 s alpha drops by 0.1 a round; the 0.02 threshold absorbs rounding error.
    while (text->color.a > 0.02f) {
        alpha -= 5 * step;
        c.a = alpha;
        text->color = c;
        co_await WaitForFixedUpdate();
    }
    gameObject().SetActive(false);
}

}  // namespace fg

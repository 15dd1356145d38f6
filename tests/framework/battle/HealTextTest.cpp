/*
 * Follows one HealText through its life in steps of 0.02 s: Active() shows a number at a position,
 * its child text rises, holds and fades, and IsUsing() turns false once it can be used again.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/render/WorldText.hpp"
#include "framework/battle/HealText.hpp"
#include "tests/testkit/EngineHarness.hpp"

namespace fg {
namespace {

TEST(HealTextTest, RisesHoldsFadesAndFreesItself) {
    test::EngineHarness h{0.02};
    auto* go = GameObject::Create("number");
    auto* number = go->AddComponent<HealText>();
    number->text = GameObject::Create("Text", go)->AddComponent<WorldText>();
    go->SetActive(false);
    EXPECT_FALSE(number->IsUsing());
    number->SetColor(Color{1, 0.5f, 0, 0.3f});
    number->Active({2, 3, 0}, 42, true);
    EXPECT_TRUE(number->IsUsing());
    EXPECT_EQ(number->text->text, "42");
    EXPECT_EQ(go->transform().localPosition(), (Vec3{2, 3, 0}));
    EXPECT_FLOAT_EQ(number->text->color.a, 1.0f);  // full opacity whatever the colour had
    Transform& child = number->text->transform();
    int frames = 0;
    float peak = 0;
    // The limit of 100 frames, or 2 s, ends the loop if the number never frees itself.
    while (number->IsUsing() && frames < 100) {
        h.Step();
        ++frames;
        peak = std::max(peak, child.localPosition().y);
    }
    EXPECT_FLOAT_EQ(peak, 0.5f);
    // 11 rising steps, 0.15 s held, 10 fading steps: about 0.57 s.
    EXPECT_GE(frames, 27);
    EXPECT_LE(frames, 31);
    EXPECT_LT(number->text->color.a, 0.02f);
    // The same object is used a second time after its fade, and a negative number keeps its sign.
    number->Active({0, 0, 0}, -7, false);
    EXPECT_EQ(number->text->text, "-7");
}

}  // namespace
}  // namespace fg

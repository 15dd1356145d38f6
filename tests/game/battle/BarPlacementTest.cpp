// Where a unit's health bar and its damage numbers show: just above the unit's own picture, as
// our art draws it, for every kind of either side and for a boss; and narrow enough that the
// bars of units on neighbouring tiles never touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Image.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/WorldText.hpp"
#include "framework/art/ArtFactory.hpp"
#include "framework/art/UnitArt.hpp"
#include "framework/battle/HealText.hpp"
#include "framework/battle/HealthBar.hpp"
#include "framework/pool/EffectAddressable.hpp"
#include "game/merge/BoardSceneSetup.hpp"
#include "tests/game/battle/BattleWorld.hpp"

namespace fg::test {
namespace {

// Most this far (world units) between the picture's top and the bar, and the bar and a number.
constexpr float kMostGap = 0.2f;

class BarPlacementTest : public ::testing::Test {
protected:
    void SetUp() override { ArtFactory::RegisterAll(); }
    void TearDown() override { SpriteRegistry::Clear(); }

    /// The highest visible row of a kind's picture, as a fraction of the picture's height from
    /// its top, read from the art itself.
    static float TopRow(int kind) {
        const Image img =
            kind >= 10 ? art::UnitArt::Robot(kind - 10, false) : art::UnitArt::Monster(kind, false);
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (img.Pixel(x, y)[3] >= 40) return static_cast<float>(y) / static_cast<float>(img.height);
        return 1;
    }
    /// The world height of the top of the creature's drawn picture.
    static float PictureTop(Creature& c) {
        const SpriteRenderer* picture = c.gameObject().GetComponent<SpriteRenderer>();
        const float height = picture->size().y * std::abs(c.transform().lossyScale().y);
        return c.transform().position().y + (0.5f - TopRow(c.id)) * height;
    }
    struct Extent {
        float bottom, top, width;
    };
    /// The bar as drawn: its frame is its widest and tallest piece.
    static Extent BarExtent(HealthBar& bar) {
        float w = 0, h = 0;
        for (SpriteRenderer* sr : bar.gameObject().GetComponentsInChildren<SpriteRenderer>(true)) {
            w = std::max(w, sr->size().x);
            h = std::max(h, sr->size().y);
        }
        const Vec3 s = bar.transform().lossyScale();
        const float y = bar.transform().position().y;
        h *= std::abs(s.y);
        return {y - h / 2, y + h / 2, w * std::abs(s.x)};
    }
    static HealText* ShownNumber() {
        for (auto& ref : EffectAddressable::Instance->stack[0])
            if (ref && ref->gameObject().activeSelf()) return dynamic_cast<HealText*>(ref.Get());
        return nullptr;
    }
};

TEST_F(BarPlacementTest, EveryKindsBarSitsJustAboveItsHeadAndItsNumbersJustAboveTheBar) {
    struct Case {
        int kind;
        bool enemy;
        float size;
    };
    std::vector<Case> cases;
    for (int kind = 0; kind < kUnitKindCount; ++kind) cases.push_back({kind, kind % 2 == 1, 1});
    cases.push_back({5, true, 2});  // a boss: twice the picture, the same gaps
    cases.push_back({17, true, 2});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << c.kind << (c.enemy ? " enemy" : " ally") << " size " << c.size);
        BattleWorld w;
        Creature* unit = w.Spawn(c.kind, c.enemy, {0, 0}, c.size);
        ASSERT_TRUE(unit);
        w.StartFight();
        HealthBar* bar = unit->hb.Get();
        ASSERT_TRUE(bar);
        const Extent e = BarExtent(*bar);
        const float head = PictureTop(*unit);
        EXPECT_GE(e.bottom, head);
        EXPECT_LE(e.bottom - head, kMostGap);
        // Neighbouring board tiles' bars keep a gap between them.
        EXPECT_LT(e.width, BoardSceneSetup::kTileSize.x - 0.2f);

        unit->Hurt(1, nullptr);
        w.Step(2);
        HealText* number = ShownNumber();
        ASSERT_TRUE(number);
        const float numberBottom = number->transform().position().y - number->text->size / 2;
        EXPECT_GE(numberBottom, e.top);
        EXPECT_LE(numberBottom - e.top, kMostGap);
    }
}

TEST_F(BarPlacementTest, AfterAShakeTheBarRestsWhereItStarted) {
    BattleWorld w;
    Creature* unit = w.Spawn(12, true, {1, 2});
    w.StartFight();
    HealthBar* bar = unit->hb.Get();
    ASSERT_TRUE(bar);
    const Vec3 rest = bar->transform().localPosition();
    EXPECT_EQ(rest, (Vec3{0, unit->BarOffset(), 0}));
    unit->Hurt(5, nullptr);
    w.Step(10);
    EXPECT_EQ(bar->transform().localPosition(), rest);
}

}  // namespace
}  // namespace fg::test

// What the frame shows while a unit is dragged, read from the frame's draw list: the drop marker
// over the can-merge highlight of the cell it marks, so its verdict colour fills the cell, and
// the dragged unit over the unit it hovers; once released the unit is drawn among the others.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Image.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "framework/art/ArtFactory.hpp"
#include "game/battle/BattleTemplates.hpp"
#include "game/battle/Creature.hpp"
#include "game/merge/TileTick.hpp"
#include "tests/game/merge/BoardWorld.hpp"

namespace fg {
namespace {

using test::BoardWorld;
using test::Unit;

constexpr TypeAttack M = TypeAttack::normal;
constexpr TypeAttack R = TypeAttack::range;

class BoardDrawOrderTest : public ::testing::Test {
protected:
    void SetUp() override { ArtFactory::RegisterAll(); }
    void TearDown() override { SpriteRegistry::Clear(); }

    struct Drawn {
        std::vector<DrawCommand> list;
        /// Positions in the list of the sprite `name` drawn within `radius` canvas pixels of `near`.
        std::vector<size_t> Find(const std::string& name, Vec2 near, float radius) const {
            std::vector<size_t> at;
            const uint32_t id = SpriteRegistry::Get(name)->id;
            for (size_t i = 0; i < list.size(); ++i) {
                const DrawCommand& c = list[i];
                const Vec2 centre{c.dest.x + c.dest.width / 2, c.dest.y + c.dest.height / 2};
                if (c.kind == DrawCommand::Kind::Sprite && c.spriteId == id &&
                    (centre - near).Length() < radius)
                    at.push_back(i);
            }
            return at;
        }
    };
    static Drawn Frame() {
        RenderList list;
        RenderSystem::Build(list);
        return {list.Commands()};
    }
    /// The drop marker's command.
    static size_t Marker(const Drawn& d, Vec2& centre, Color& color) {
        const uint32_t id = SpriteRegistry::Get("tile_marker")->id;
        for (size_t i = 0; i < d.list.size(); ++i) {
            const DrawCommand& c = d.list[i];
            if (c.spriteId == id) {
                centre = {c.dest.x + c.dest.width / 2, c.dest.y + c.dest.height / 2};
                color = c.color;
                return i;
            }
        }
        ADD_FAILURE() << "no drop marker drawn";
        return 0;
    }
};

TEST_F(BoardDrawOrderTest, TheMarkerCoversTheHoveredHighlightAndTheDraggedUnitIsOnTop) {
    // Two equal monsters and two equal robots: all four are highlighted.
    BoardWorld w({Unit(0, 0, 2, M), Unit(0, 1, 2, M), Unit(0, 2, 0, R), Unit(1, 2, 0, R)});
    w.Step(5);  // the creatures arrive
    Mergable* dragged = w.board->GetMergable(0, 0);
    ASSERT_TRUE(dragged && dragged->creature);
    const float tile = w.board->tileSize.x * 100;  // canvas pixels: 100 a world unit
    auto& h = w.Harness();

    struct Case {
        const char* what;
        int col;
        const char* hovered;  // the picture of the unit under the dragged one; none: the robot
        Color verdict;
    };
    const Case cases[] = {
        {"over a highlighted robot: swap", 2, nullptr, w.gc->nothingColor},
        {"over its highlighted equal: merge", 1, "monster_2", w.gc->mergeColor},
    };
    h.PointerDown(w.ScreenOf(0, 0));
    h.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.PointerMove(w.ScreenOf(0, c.col));
        h.Step(2);
        const Drawn d = Frame();
        Vec2 cell;
        Color color;
        const size_t marker = Marker(d, cell, color);
        EXPECT_EQ(color, c.verdict);
        // Both highlights on that cell (the hovered unit's and the dragged unit's own) are under it.
        const std::vector<size_t> lit = d.Find("tile_highlight", cell, tile / 4);
        ASSERT_EQ(lit.size(), 2u);
        for (size_t i : lit) EXPECT_LT(i, marker);
        // The dragged monster is drawn after the unit it hovers.
        const std::vector<size_t> under =
            d.Find(c.hovered ? std::string(c.hovered) : ArtFactory::RobotName(0), cell, tile / 2);
        const std::vector<size_t> monsters = d.Find(ArtFactory::MonsterName(2), cell, tile / 2);
        ASSERT_FALSE(under.empty());
        ASSERT_FALSE(monsters.empty());
        EXPECT_GT(monsters.back(), under.front());
    }
    h.PointerMove(w.ScreenOf(1, 0));  // an empty cell: a move, not a merge
    h.Step(2);
    h.PointerUp(w.ScreenOf(1, 0));
    h.Step(2);
    const SpriteRenderer* picture = dragged->creature->gameObject().GetComponent<SpriteRenderer>();
    EXPECT_EQ(picture->sortingOrder, BattleTemplates::kUnitOrder);
}

}  // namespace
}  // namespace fg

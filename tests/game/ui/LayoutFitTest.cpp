// Layouts at the portrait canvas: texts clear of the buttons and tags beside them, and no pop-up
// card edge running through a home screen text. A text's extent is estimated from its length and
// font size with a bound wider than the game's font draws (0.62 of the size per character).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/UILabel.hpp"
#include "engine/ui/UINode.hpp"
#include "framework/core/Panel.hpp"
#include "game/ui/DailyRewardItemUI.hpp"
#include "game/ui/DailyRewardPanel.hpp"
#include "game/ui/HomePanel.hpp"
#include "game/ui/MissionItemUI.hpp"
#include "game/ui/ScreenOpener.hpp"
#include "game/ui/SkillItemUI.hpp"
#include "game/ui/SkillPanel.hpp"
#include "tests/game/ui/ScreenWorld.hpp"

namespace fg::test {
namespace {

constexpr float kCharWidth = 0.62f;

Rect BoxOf(const GameObject& go) {
    return go.GetComponent<UINode>()->CanvasRect();
}
/// Where a centred label's text is drawn.
Rect TextBox(const UILabel& label) {
    const Rect r = BoxOf(label.gameObject());
    const float w = static_cast<float>(label.text.size()) * kCharWidth * label.fontSize;
    return {r.x + (r.width - w) / 2, r.y + (r.height - label.fontSize) / 2, w, label.fontSize};
}
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
bool Inside(const Rect& in, const Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.width <= out.x + out.width &&
           in.y + in.height <= out.y + out.height;
}
GameObject* Child(const GameObject& go, const std::string& name) {
    for (Transform* t : go.transform().Children())
        if (t->gameObject().name() == name) return &t->gameObject();
    return nullptr;
}
UILabel* LabelIn(const GameObject& go, const std::string& name) {
    GameObject* c = Child(go, name);
    return c ? c->GetComponent<UILabel>() : nullptr;
}

TEST(LayoutFitTest, MissionRowsKeepTitleTagAndTickApart) {
    ScreenWorld s;
    ASSERT_TRUE(ScreenOpener::Open("missions"));
    s.Step(3);
    auto& rows = DailyRewardPanel::instance->missionItems;
    ASSERT_EQ(rows.size(), 16u);
    for (const Ref<MissionItemUI>& ref : rows) {
        MissionItemUI& row = *ref;
        SCOPED_TRACE(row.detailText->text);
        const Rect title = TextBox(*row.detailText);
        for (const Ref<GameObject>& look : {row.canClaimObj, row.cantClaimObj, row.claimedObj}) {
            const Rect tag = BoxOf(*look);
            EXPECT_LT(title.x + title.width, tag.x);  // the level digit and the tag do not meet
        }
        // A claimed row: the tick sits clear of the amount it was paid.
        EXPECT_FALSE(Overlap(BoxOf(*row.tickObj), TextBox(*row.claimedValueText)));
    }
}

TEST(LayoutFitTest, AnAdTagStaysClearOfItsDaysTitle) {
    ScreenWorld s;
    ASSERT_TRUE(ScreenOpener::Open("daily"));
    s.Step(3);
    int tagged = 0;
    for (const Ref<DailyRewardItemUI>& cell : DailyRewardPanel::instance->dailyItems) {
        GameObject* tag = Child(cell->gameObject(), "AdTag");
        if (!tag) continue;
        ++tagged;
        EXPECT_FALSE(Overlap(BoxOf(*tag), TextBox(*LabelIn(cell->gameObject(), "Day")))) << cell->id;
    }
    EXPECT_GE(tagged, 1);
}

TEST(LayoutFitTest, ASkillsNameEndsBeforeItsButton) {
    ScreenWorld s;
    ASSERT_TRUE(ScreenOpener::Open("skill"));
    s.Step(3);
    for (const Ref<SkillItemUI>& row : SkillPanel::instance->items) {
        SCOPED_TRACE(row->skillNameText->text);
        const Rect name = TextBox(*row->skillNameText);
        const Rect button = BoxOf(*Child(row->gameObject(), "Upgrade"));
        EXPECT_LT(name.x + name.width, button.x);
    }
}

TEST(LayoutFitTest, NoPopUpEdgeRunsThroughAHomeText) {
    ScreenWorld s;
    // The home screen's texts: the side buttons' captions, Replay, the level, the buy buttons.
    std::vector<UILabel*> texts;
    for (const char* button : {"DailyReward", "Gacha", "Library", "Shop", "Skill", "Setting"})
        texts.push_back(LabelIn(*GameObject::Find(button), "Caption"));
    texts.push_back(LabelIn(*GameObject::Find("Replay"), "Text"));
    texts.push_back(LabelIn(*GameObject::Find("LevelProgress"), "Level"));
    // Play and the tutorial's hints, shown or not.
    HomePanel* home = s.world->Home();
    for (const Ref<GameObject>& go : {home->startBtn, home->tutBuyRange, home->tutDrag})
        texts.push_back(LabelIn(*go, "Text"));
    for (const char* buy : {"BuyMelee", "BuyRange"})
        if (GameObject* b = GameObject::Find(buy))
            for (const char* label : {"Title", "Price"}) texts.push_back(LabelIn(*b, label));
    for (UILabel* t : texts) ASSERT_TRUE(t);
    for (const std::string& screen : ScreenOpener::Names()) {
        SCOPED_TRACE(screen);
        ASSERT_TRUE(ScreenOpener::Open(screen));
        s.Step(3);
        GameObject* card = GameObject::Find("Panel");
        ASSERT_TRUE(card);
        const Rect panel = BoxOf(*card);
        for (UILabel* t : texts) {
            const Rect text = TextBox(*t);
            EXPECT_TRUE(Inside(text, panel) || !Overlap(text, panel)) << "'" << t->text << "'";
        }
        if (Panel* p = card->transform().parent()->gameObject().GetComponent<Panel>()) p->Deactive();
        s.Step(3);
    }
}

}  // namespace
}  // namespace fg::test

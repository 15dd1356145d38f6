/*
 * Turns the stored level number into the look of the home strip. SetUp reads the level, has
 * CalculateBigID search the design data for the group's boss, paints the dots from both, then
 * shows the panel and starts DoHover. The three share currentIndex: SetUp writes it, DoHover
 * scales that dot every frame and OnDisable restores its scale.
 */
#include "game/ui/LevelProgress.hpp"

#include <cmath>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "engine/ui/UINode.hpp"
#include "game/data/LevelDataSO.hpp"
#include "game/sheet/SheetDataManager.hpp"

namespace fg {
namespace {

constexpr LogTag kLogTag{"screen"};

constexpr int kGroup = 7;

// Gives null for an index outside the list as well as for an empty reference, so callers test only
// the pointer. The initial currentIndex of -1 is covered too.
UIImage* Dot(const std::vector<Ref<UIImage>>& items, int i) {
    if (i < 0 || i >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<size_t>(i)].Get();
}

void SetLook(UIImage* dot, const std::string& sprite) {
    if (!dot) return;
    dot->SetSprite(sprite);
    dot->SetNativeSize();
}

}  // namespace

void LevelProgress::PostInit() {}

void LevelProgress::SetUp() {
    const int level = Prefs::GetInt("CurrentLevel", 1);
    if (UILabel* t = levelText.Get()) t->text = "LEVEL " + std::to_string(level);
    CalculateBigID(level);
    // A stored level of 0 or less still names a dot.
    currentIndex = static_cast<int>(((static_cast<long long>(level) - 1) % kGroup + kGroup) % kGroup);
    // Level 9 makes this dot 1, from (9 - 1) % 7; level 0 makes it dot 6, from (-1 + 7) % 7.
    if (UIImage* dot = Dot(items, currentIndex)) dot->transform().SetLocalScale({1, 1, 1});
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        SetLook(Dot(items, i), i < currentIndex ? finishSprite : lockSprite);
    if (bigId != -1) {
        if (bigId != currentIndex) SetLook(Dot(items, currentIndex), currentSprite);
        if (UIImage* boss = Dot(items, bigId)) {
            if (UINode* node = boss->gameObject().GetComponent<UINode>()) node->SetSizeDelta({90, 90});
            if (bigUnitId >= 0 && bigUnitId < static_cast<int>(iconBoss.size()))
                SetLook(boss, iconBoss[static_cast<size_t>(bigUnitId)]);
            else
                FG_LOG_ERROR("no boss icon for unit kind {}", bigUnitId);
        }
    }
    Panel::SetUp();
    // DoHover tests that the object is active before its first frame wait, so the strip has to be
    // shown before the routine starts.
    StartRoutine(DoHover());
}

// Stops at the first spawner of size 2, which marks the boss level. For level 9, first is ((9 - 1)
// / 7) * 7 = 7, so layouts 7 to 13 are searched, and a hit in layout 13 gives bigId 6.
void LevelProgress::CalculateBigID(int currentLevel) {
    // In 64 bits: a stored level near the int limit must not wrap the group's bounds.
    const long long first = ((static_cast<long long>(currentLevel) - 1) / kGroup) * kGroup;
    SheetDataManager* sheets = SheetDataManager::Instance.Get();
    auto levels = sheets ? sheets->levelDatas() : nullptr;
    const int count = levels ? static_cast<int>(levels->levelDatas.size()) : 0;
    // Without level data count is 0, so the body never runs and the null pointer is not used.
    for (long long j = first < 0 ? 0 : first; j < first + kGroup && j < count; ++j) {
        for (const SpawnerData& spawner : levels->levelDatas[static_cast<size_t>(j)].spawnerDatas) {
            if (spawner.size == 2) {
                bigUnitId = spawner.id;
                bigId = static_cast<int>(j % kGroup);
                return;
            }
        }
    }
    bigId = -1;
}

Task<void> LevelProgress::DoHover() {
    const int generation = ++hoverGeneration;
    UIImage* dot = Dot(items, currentIndex);
    if (!dot) co_return;
    // A reference is kept across the frame waits, so a dot destroyed meanwhile ends the routine.
    Ref<GameObject> target(&dot->gameObject());
    while (generation == hoverGeneration && gameObject().activeInHierarchy()) {
        GameObject* go = target.Get();
        if (!go) co_return;
        // Swings between 0.9 and 1.1, repeating each time the clock advances by 2 pi / 8, about
        // 0.79.
        const float s = 1.0f + 0.1f * std::sin(8.0f * static_cast<float>(Time::time()));
        go->transform().SetLocalScale({s, s, s});
        co_await NextFrame();
    }
}

void LevelProgress::OnDisable() {
    // The pulse stops with the strip's object; the dot goes back to its size here.
    if (UIImage* dot = Dot(items, currentIndex)) dot->transform().SetLocalScale({1, 1, 1});
}

}  // namespace fg

/*
 * Assembles the level strip: a root carrying the LevelProgress component, its label, a line and a
 * row of dots, plus the sprite names the component switches between.
 */
#include "game/ui/LevelProgressLayout.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "framework/art/ArtFactory.hpp"
#include "game/ui/LevelProgress.hpp"
#include "game/ui/UiKit.hpp"

namespace fg {

LevelProgress* LevelProgressLayout::Build(GameObject* parent) {
    GameObject* root = ui::Node("LevelProgress", parent, {540, 1720}, {1000, 220});
    auto* strip = root->AddComponent<LevelProgress>();
    strip->levelText = ui::Label("Level", root, {500, 170}, {600, 80}, "LEVEL 1", 64);
    strip->lockSprite = "dot_locked";
    strip->finishSprite = "dot_finished";
    strip->currentSprite = "dot_current";
    // The line the dots sit on.
    ui::Image("Line", root, {500, 70}, {780, 14}, "progress_back")->raycastTarget = false;
    for (int i = 0; i < kDots; ++i) {
        // Centres run from x 140 to 140 + 6 * 120 = 860, evenly about the line's centre at 500.
        // The push order is the index LevelProgress uses.
        auto* dot =
            ui::Image("Dot", root, {140.0f + 120.0f * static_cast<float>(i), 70}, {64, 64}, "dot_locked");
        dot->raycastTarget = false;
        strip->items.push_back(dot);
    }
    // Pushed in kind order, because the strip looks icons up by unit kind.
    for (int kind = 0; kind < 20; ++kind) strip->iconBoss.push_back(ArtFactory::BossIconName(kind));
    root->SetActive(false);
    return strip;
}

}  // namespace fg

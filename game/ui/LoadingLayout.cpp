/*
 * Builds the loading canvas and returns it with the two elements that start out empty, the bar's
 * fill and the text.
 */
#include "game/ui/LoadingLayout.hpp"

#include "engine/ui/UIBuilder.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "framework/loader/GameLoader.hpp"

namespace fg {

LoadingLayout LoadingLayout::Build() {
    using L = UILayout;
    LoadingLayout out;
    out.canvas = UIBuilder::Canvas("LoadingCanvas", 0);
    UIBuilder::Image("Backdrop", out.canvas, L::Stretch(), "bg_home");
    UIBuilder::Label("Title", out.canvas, L::FromBottomLeft({540, 1240}, {1000, 160}), "Fangs & Gears", 120)->outline =
        true;
    UIBuilder::Image("Monster", out.canvas, L::FromBottomLeft({380, 900}, {260, 260}), "monster_4");
    UIBuilder::Image("Robot", out.canvas, L::FromBottomLeft({700, 900}, {260, 260}), "robot_4");
    const float w = GameLoader::kBarWidth, h = GameLoader::kBarHeight;
    // Sharing the bar's centre and 16 larger each way, the back leaves a rim of 8 around it.
    UIBuilder::Image("BarBack", out.canvas, L::FromBottomLeft({540, 560}, {w + 16, h + 16}), "progress_back");
    // The fill grows from the bar's left end: its pivot is on the left.
    L fillAt = L::FromBottomLeft({540 - w / 2, 560}, {0, h});
    // With a centred pivot, half of any width given later would fall to the left of the bar.
    fillAt.pivot = {0, 0.5f};
    out.progressFill = UIBuilder::Image("BarFill", out.canvas, fillAt, "progress_fill");
    out.progressFill->fillMethod = FillMethod::Horizontal;
    // The rect also starts with zero width, so no fill shows until both the width and this amount
    // have grown.
    out.progressFill->fillAmount = 0;
    out.loadingText = UIBuilder::Label("LoadingText", out.canvas, L::FromBottomLeft({540, 470}, {700, 80}), "", 56);
    out.loadingText->outline = true;
    out.loadingText->alignment = TextAlign::Center;
    return out;
}

}  // namespace fg

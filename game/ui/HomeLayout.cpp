#include "game/ui/HomeLayout.hpp"

#include "engine/ui/UIBuilder.hpp"
#include "engine/ui/UILabel.hpp"

namespace fg {

HomeLayout HomeLayout::Build() {
    using L = UILayout;
    HomeLayout out;
    out.canvas = UIBuilder::Canvas("HomeCanvas", 0);
    UIBuilder::Image("Backdrop", out.canvas, L::Stretch(), "bg_home");
    UIBuilder::Image("Board", out.canvas, L::FromBottomLeft({540, 760}, {960, 620}), "board");
    UIBuilder::Image("Monster", out.canvas, L::FromBottomLeft({330, 760}, {220, 220}), "monster_0");
    UIBuilder::Image("Robot", out.canvas, L::FromBottomLeft({750, 760}, {220, 220}), "robot_0");
    out.level = UIBuilder::Label("Level", out.canvas, L::FromBottomLeft({540, 1580}, {800, 140}), "Level 1", 96);
    out.level->outline = true;
    return out;
}

}  // namespace fg

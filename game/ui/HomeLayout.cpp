#include "game/ui/HomeLayout.hpp"

#include "engine/ui/UIBuilder.hpp"
#include "engine/ui/UILabel.hpp"

namespace fg {

HomeLayout HomeLayout::Build() {
    using L = UILayout;
    HomeLayout out;
    out.canvas = UIBuilder::Canvas("HomeCanvas", 0);
    out.level = UIBuilder::Label("Level", out.canvas, L::FromBottomLeft({540, 1580}, {800, 140}), "Level 1", 96);
    out.level->outline = true;
    return out;
}

}  // namespace fg

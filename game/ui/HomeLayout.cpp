#include "game/ui/HomeLayout.hpp"

#include "engine/ui/UIBuilder.hpp"
#include "engine/ui/UILabel.hpp"

namespace fg {

HomeLayout HomeLayout::Build() {
    using L = UILayout;
    HomeLayout out;
    // The backdrop and the board are world objects of the board's scene part; the canvas holds
    // the level number above the enemies' field.
    out.canvas = UIBuilder::Canvas("HomeCanvas", 0);
    out.level =
        UIBuilder::Label("Level", out.canvas, L::FromBottomLeft({540, 1860}, {500, 90}), "Level 1", 64);
    out.level->outline = true;
    return out;
}

}  // namespace fg

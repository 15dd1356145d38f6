/*
 * Builds one fixed frame as a list of draw commands, added from the background forward. The
 * helpers turn a sprite name into its registry id at the moment a command is made, so the art has
 * to be registered before the first of them runs. BuildTestScreen sees to that, empties the list,
 * then adds the header, board, units, effects, wheel, skills and buttons with hard-coded
 * positions. Nothing depends on time or chance, which keeps the frame the same from call to call.
 */
#include "game/art/TestScreen.hpp"

#include <cmath>
#include <string>

#include "engine/render/Sprite.hpp"
#include "game/art/ArtFactory.hpp"
#include "game/art/UnitArt.hpp"

namespace fg {
namespace {

// An unregistered name yields id 0 instead of failing, so a misspelt sprite name goes unreported
// here.
uint32_t Id(const std::string& name) {
    auto s = SpriteRegistry::Get(name);
    return s ? s->id : 0;
}

DrawCommand SpriteCmd(const std::string& name, Rect dest, Color tint = Color::White()) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Sprite;
    c.spriteId = Id(name);
    c.dest = dest;
    c.color = tint;
    return c;
}

DrawCommand Label(std::string text, Rect dest, float size, Color color = Color::White(), bool outline = true,
                  TextAlign align = TextAlign::Center) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.text = std::move(text);
    c.dest = dest;
    c.fontSize = size;
    c.color = color;
    c.outline = outline;
    c.outlineColor = Color::Rgb(34, 30, 52);
    c.align = align;
    return c;
}

/// A unit standing on a tile: its sprite drawn at native size, feet on the tile's lower part.
void Unit(RenderList& list, const std::string& name, float cx, float tileY, int level) {
    // The side is 0.62 of the image size: 99.2 at level 0 and about 188.5 at level 9. The box's
    // bottom stays at tileY + 150, so larger units grow upward and may rise above a 160-high tile.
    const float s = static_cast<float>(art::UnitArt::UnitSize(level)) * 0.62f;
    list.Add(SpriteCmd(name, {cx - s * 0.5f, tileY + 150 - s, s, s}));
}

void HealthBar(RenderList& list, float cx, float y, float amount, Color color) {
    // Backing and fill share one rectangle, so fillAmount alone sets how much of the bar reads as
    // full.
    list.Add(SpriteCmd("health_back", {cx - 64, y, 128, 20}));
    DrawCommand fill = SpriteCmd("health_fill", {cx - 64, y, 128, 20}, color);
    fill.fill = FillMethod::Horizontal;
    fill.fillAmount = amount;
    list.Add(fill);
}

}  // namespace

void BuildTestScreen(RenderList& list) {
    // One name stands in for the whole generated set, so repeated calls skip the costly drawing.
    if (!SpriteRegistry::Has("monster_0")) ArtFactory::RegisterAll();
    list.Clear();
    list.clearColor = Color::Rgb(40, 44, 62);

    list.Add(SpriteCmd("bg_home", {0, 0, kCanvasWidth, kCanvasHeight}));
    list.Add(Label("Fangs & Gears", {0, 40, 1080, 120}, 115, Color::Rgb(255, 226, 90)));
    list.Add(Label("renderer test screen", {0, 150, 1080, 50}, 46, Color::White(), true));

    // Coin display and a progress bar at 60 %.
    list.Add(SpriteCmd("icon_coin", {60, 226, 96, 96}));
    list.Add(Label("12.5k", {168, 236, 300, 76}, 72, Color::White(), true, TextAlign::Left));
    list.Add(SpriteCmd("progress_back", {440, 254, 580, 41}));
    DrawCommand progress = SpriteCmd("progress_fill", {440, 254, 580, 41});
    // The fill keeps the full rectangle and is cut by fillAmount; narrowing dest instead would
    // squash the sprite.
    progress.fill = FillMethod::Horizontal;
    progress.fillAmount = 0.6f;
    list.Add(progress);
    list.Add(Label("60%", {440, 250, 580, 48}, 41, Color::White(), true));

    // The board: allies on the lower rows, enemies (facing left) on the top row.
    const Rect board{140, 380, 800, 700};
    list.Add(SpriteCmd("board", board));
    const float tile = 160, gap = 12;
    // Four tiles and three gaps take 676 of the board's 800 units, leaving a margin of 62 on each
    // side, so x0 is 202.
    const float x0 = board.x + (board.width - (4 * tile + 3 * gap)) * 0.5f;
    const float y0 = board.y + 40;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            list.Add(SpriteCmd(r == 2 && c == 1 ? "tile_highlight" : "tile",
                               {x0 + c * (tile + gap), y0 + r * (tile + gap), tile, tile}));
    // Levels count from zero here; the labels under the robots add one, so level 9 reads "Lv 10".
    const int enemyLevels[4] = {1, 4, 6, 8};
    const int monsterLevels[4] = {0, 3, 6, 9};
    const int robotLevels[4] = {1, 4, 7, 9};
    for (int c = 0; c < 4; ++c) {
        float cx = x0 + c * (tile + gap) + tile * 0.5f;
        // Columns 1 and 3 get enemy robots, 0 and 2 enemy monsters. Units fill rows 0, 2 and 3;
        // row 1 stays free for the shots.
        bool robot = c % 2 == 1;
        std::string enemy = robot ? ArtFactory::RobotName(enemyLevels[c], true)
                                  : ArtFactory::MonsterName(enemyLevels[c], true);
        Unit(list, enemy, cx, y0, enemyLevels[c]);
        // Amounts run 0.35, 0.50, 0.65 and 0.80 across the row, showing the partial fill at
        // several widths.
        HealthBar(list, cx, y0 + 4, 0.35f + 0.15f * static_cast<float>(c), Color::Rgb(236, 70, 70));
        Unit(list, ArtFactory::MonsterName(monsterLevels[c]), cx, y0 + 2 * (tile + gap), monsterLevels[c]);
        Unit(list, ArtFactory::RobotName(robotLevels[c]), cx, y0 + 3 * (tile + gap), robotLevels[c]);
        list.Add(Label("Lv " + std::to_string(robotLevels[c] + 1),
                       {cx - 80, y0 + 3 * (tile + gap) + 118, 160, 40}, 36));
    }
    HealthBar(list, x0 + tile * 0.5f, y0 + 2 * (tile + gap) + 2, 0.8f, Color::Rgb(90, 220, 90));
    // A shot on its way up to the enemy row, turned to face its flight.
    for (int i = 0; i < 3; ++i) {
        DrawCommand shot =
            SpriteCmd(ArtFactory::ProjectileName(3 + 3 * i), {x0 + 70 + 200 * i, y0 + tile + 30, 70, 70});
        // The projectile art points right and positive angles turn counterclockwise, so 60, 70 and
        // 80 degrees aim the shots up, each steeper than the last.
        shot.rotation = 60 + 10 * i;
        list.Add(shot);
    }

    // A burst of dots, as a merge effect leaves it: a golden-angle spiral fading outward.
    const Vec2 burst{x0 + 3 * (tile + gap) + tile * 0.5f, y0 + 2 * (tile + gap) + tile * 0.5f};
    for (int i = 0; i < 48; ++i) {
        float t = static_cast<float>(i) / 48.0f;
        // 2.39996 radians is the golden angle, about 137.5 degrees; successive dots never line up
        // into spokes.
        float a = static_cast<float>(i) * 2.39996f;
        // The square root spreads the dots more evenly over the area; a radius linear in t would
        // crowd them near the centre.
        float r = 30 + 120 * std::sqrt(t);
        float s = 30 - 18 * t;
        Color col = (i % 3 == 0)   ? Color::Rgb(255, 230, 90)
                    : (i % 3 == 1) ? Color::Rgb(255, 140, 200)
                                   : Color::Rgb(140, 230, 255);
        col.a = 1.0f - 0.7f * t;
        // Subtracting half of s centres each dot on its spiral point, since dest is given by its
        // top left corner.
        list.Add(SpriteCmd(
            "dot", {burst.x + std::cos(a) * r - s * 0.5f, burst.y + std::sin(a) * r - s * 0.5f, s, s}, col));
    }

    // The coin wheel: eight segments turned about their tip, one selected, and the pointer.
    const Vec2 hub{290, 1330};
    const float radius = 190;
    // 0.785 is about pi / 4, so the width matches the arc of a 45 degree segment: 149.15 for
    // radius 190.
    const float segW = radius * 0.785f;
    for (int i = 0; i < 8; ++i) {
        DrawCommand seg = SpriteCmd(i == 2 ? "wheel_segment_selected" : "wheel_segment",
                                    {hub.x - segW * 0.5f, hub.y - radius, segW, radius},
                                    i % 2 ? Color::Rgb(170, 220, 255) : Color::White());
        // The pivot is the middle of the bottom edge, which dest places exactly on the hub.
        // Another pivot would make the segments swing off the wheel's centre.
        seg.pivot = {0.5f, 1.0f};
        seg.rotation = -45.0f * static_cast<float>(i);
        list.Add(seg);
    }
    for (int i = 0; i < 8; ++i) {
        // Segment i points up turned clockwise by 45 * i degrees.
        float a = 45.0f * static_cast<float>(i) * 3.14159265f / 180.0f;
        // Sine goes to x and negative cosine to y because angles start at the top and y points
        // down. Segment 2, at 90 degrees, puts its label 125.4 to the right of the hub. The text
        // itself stays upright.
        Vec2 at{hub.x + std::sin(a) * radius * 0.66f, hub.y - std::cos(a) * radius * 0.66f};
        list.Add(Label("X" + std::to_string(1 + i % 4), {at.x - 50, at.y - 24, 100, 48}, 41,
                       Color::Rgb(60, 50, 90), false));
    }
    // Added after the segments so that the coin covers the point where their tips meet.
    list.Add(SpriteCmd("icon_coin", {hub.x - 40, hub.y - 40, 80, 80}));
    list.Add(SpriteCmd("wheel_pointer", {hub.x - 30, hub.y - radius - 50, 60, 75}));

    // Skill icons: a radial cooldown sweep over a darkened copy, and a chest filling upward.
    for (int i = 0; i < 2; ++i) {
        const std::string icon = i == 0 ? "skill_call_down" : "skill_freezing_field";
        Rect r{560.0f + 170.0f * i, 1160, 150, 150};
        // The dark copy goes in whole first; the bright one above it is cut to the ready share,
        // leaving the rest looking unavailable.
        list.Add(SpriteCmd(icon, r, Color::Rgb(90, 90, 110)));
        DrawCommand ready = SpriteCmd(icon, r);
        ready.fill = FillMethod::Radial360;
        ready.fillAmount = i == 0 ? 0.7f : 0.3f;
        list.Add(ready);
        list.Add(Label(i == 0 ? "CALL\nDOWN" : "FREEZING\nFIELD", {r.x - 20, r.y + 150, 190, 70}, 31));
    }
    list.Add(SpriteCmd("icon_chest", {900, 1170, 130, 130}, Color::Rgb(80, 80, 96)));
    DrawCommand chest = SpriteCmd("icon_chest", {900, 1170, 130, 130});
    chest.fill = FillMethod::Vertical;
    chest.fillAmount = 0.5f;
    list.Add(chest);
    list.Add(SpriteCmd("notice_dot", {1000, 1160, 40, 40}));

    // Buttons with their labels.
    list.Add(SpriteCmd("button_green", {80, 1580, 440, 150}));
    // The label's box ends 14 units above the button's bottom, so the text is laid out clear of
    // the lower edge.
    list.Add(Label("PLAY", {80, 1580, 440, 136}, 77));
    list.Add(SpriteCmd("button_blue", {560, 1580, 440, 150}));
    list.Add(Label("BUY  100", {560, 1580, 440, 136}, 67));

    // A row of icons, one of them mirrored.
    const char* icons[] = {"icon_gift",  "icon_shop",  "icon_library", "icon_settings",
                           "icon_sound", "icon_music", "icon_lock"};
    // The bound has to follow the array's length. The last icon spans 900 to 1016, still inside
    // the 1080 wide canvas.
    for (int i = 0; i < 7; ++i) {
        DrawCommand ic = SpriteCmd(icons[i], {60.0f + 140.0f * i, 1770, 116, 116});
        ic.flipX = i == 4;
        list.Add(ic);
    }
    DrawCommand rect;
    // The one command here that is neither sprite nor text, so it covers the plain rectangle path,
    // with a translucent colour.
    rect.kind = DrawCommand::Kind::Rect;
    rect.dest = {0, 1750, 1080, 4};
    rect.color = Color::Rgb(255, 255, 255, 90);
    list.Add(rect);
}

}  // namespace fg

/*
 * Draws each icon by name as a stack of filled shapes. Icon makes a square Painter and a Grid for
 * the requested size, then hands both to the one drawing function that matches the name. Those
 * functions keep no state and work in 128-unit coordinates, which Grid turns into pixels. They
 * paint from back to front, usually a dark outline, then the body, then highlights, so moving a
 * call changes what is hidden. Kinds lists the names that Icon understands.
 */
#include "game/art/IconArt.hpp"

#include <cmath>

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "game/art/ArtColor.hpp"
#include "game/art/Painter.hpp"

namespace fg::art {

namespace {

constexpr LogTag kLogTag{"art"};

using namespace sdf;

constexpr float kPi = 3.14159265f;
const Color kInk = Color::Rgb(34, 30, 52);
const Color kGoldLight = Color::Rgb(255, 240, 140);
const Color kGold = Color::Rgb(255, 190, 40);
const Color kGoldDark = Color::Rgb(214, 128, 20);

/// Icons are drawn on a 128-unit grid and scaled to the requested size.
struct Grid {
    // Pixels per grid unit. Points go through P and lengths through L; a bare number would stay
    // the same pixel size at every icon size. At 256 pixels k is 2, so P(64, 64) is (128, 128) and
    // L(5) is 10.
    float k;
    Vec2 P(float x, float y) const { return {x * k, y * k}; }
    float L(float v) const { return v * k; }
};

void Coin(Painter& p, Grid g) {
    Vec2 c = g.P(64, 64);
    p.Fill(Circle{c, g.L(56)}, kInk);
    p.Fill(Circle{c, g.L(51)}, Paint::Vertical(g.L(14), kGold, g.L(114), kGoldDark));
    p.Fill(Circle{c, g.L(40)}, Paint::Vertical(g.L(24), kGoldLight, g.L(104), kGold));
    p.Stroke(Circle{c, g.L(40)}, Shade(kGoldDark, -0.1f), g.L(3));
    p.Fill(Star(c, g.L(11), g.L(26)), Shade(kGoldDark, 0.05f));
    // Smaller and shifted 1.5 units up and left, so the darker star beneath stays visible as an
    // edge along the lower right.
    p.Fill(Star({c.x - g.L(1.5f), c.y - g.L(1.5f)}, g.L(10), g.L(24)), Color::Rgb(255, 250, 200));
    p.Fill(Ellipse{g.P(46, 36), g.L(14), g.L(7)}, Color::Rgb(255, 255, 255, 120));
}

void StarIcon(Painter& p, Grid g) {
    Vec2 c = g.P(64, 68);
    p.FillOutlined(Star(c, g.L(26), g.L(56)), Paint::Vertical(g.L(12), kGoldLight, g.L(118), kGoldDark), kInk,
                   g.L(5));
    p.Fill(Star({c.x - g.L(4), c.y - g.L(6)}, g.L(10), g.L(22)), Color::Rgb(255, 255, 230, 120));
}

void Gift(Painter& p, Grid g) {
    const Color red = Color::Rgb(230, 64, 90), ribbon = Color::Rgb(255, 214, 70);
    RoundBox box{g.L(18), g.L(58), g.L(92), g.L(60), g.L(8)};
    RoundBox lid{g.L(10), g.L(40), g.L(108), g.L(24), g.L(8)};
    // Bow loops behind the lid.
    p.FillOutlined(Ellipse{g.P(46, 30), g.L(18), g.L(12)}, ribbon, kInk, g.L(4));
    p.FillOutlined(Ellipse{g.P(82, 30), g.L(18), g.L(12)}, ribbon, kInk, g.L(4));
    p.FillOutlined(box, Paint::Vertical(box.y, red, box.y + box.h, Shade(red, -0.3f)), kInk, g.L(4));
    p.FillOutlined(lid, Paint::Vertical(lid.y, Shade(red, 0.2f), lid.y + lid.h, red), kInk, g.L(4));
    // Runs from the lid's top at 40 to the box's bottom at 118 as one strip. It has to follow both
    // outlined boxes, whose outlines would otherwise cut across it, and come before the knot.
    p.Fill(RoundBox{g.L(56), g.L(40), g.L(16), g.L(78), 0}, ribbon);
    p.FillOutlined(Circle{g.P(64, 36), g.L(9)}, ribbon, kInk, g.L(3));
    p.Fill(RoundBox{g.L(22), g.L(44), g.L(30), g.L(6), g.L(3)}, Color::Rgb(255, 255, 255, 90));
}

void Lock(Painter& p, Grid g) {
    const Color steel = Color::Rgb(176, 186, 204);
    // The rectangle keeps the part of the ring above y = 56. The ring is 12 thick around radius
    // 26, so its left side spans x 32 to 44, just where the straight leg below continues it; the
    // right side mirrors this at 84 to 96.
    auto shackle = And(Ring{g.P(64, 52), g.L(26), g.L(12)}, RoundBox{0, 0, g.L(128), g.L(56), 0});
    // All three ink shapes are laid down before any steel. Outlining piece by piece would draw the
    // legs' ink across the finished arch.
    p.Fill(Grow(shackle, g.L(4)), kInk);
    p.Fill(Grow(RoundBox{g.L(32), g.L(50), g.L(12), g.L(14), 0}, g.L(4)), kInk);
    p.Fill(Grow(RoundBox{g.L(84), g.L(50), g.L(12), g.L(14), 0}, g.L(4)), kInk);
    p.Fill(shackle, steel);
    p.Fill(RoundBox{g.L(32), g.L(50), g.L(12), g.L(14), 0}, steel);
    p.Fill(RoundBox{g.L(84), g.L(50), g.L(12), g.L(14), 0}, steel);
    // Starts at 58, above the legs' lower ends at 64, so the body hides them.
    RoundBox body{g.L(20), g.L(58), g.L(88), g.L(60), g.L(12)};
    p.FillOutlined(body, Paint::Vertical(body.y, kGoldLight, body.y + body.h, kGoldDark), kInk, g.L(4));
    p.Fill(Or(Circle{g.P(64, 82), g.L(9)}, Triangle(g.P(58, 84), g.P(70, 84), g.P(64, 104))), kInk);
}

void Settings(Painter& p, Grid g) {
    Vec2 c = g.P(64, 64);
    Polygon gear = Gear(c, g.L(40), g.L(56), 8, 22.5f);
    p.Fill(Grow(gear, g.L(4)), kInk);
    p.Fill(gear, Paint::Vertical(g.L(8), Color::Rgb(200, 212, 230), g.L(120), Color::Rgb(110, 124, 150)));
    p.FillOutlined(Circle{c, g.L(20)}, Color::Rgb(70, 80, 104), kInk, g.L(4));
    p.Fill(Circle{{c.x - g.L(5), c.y - g.L(5)}, g.L(6)}, Color::Rgb(255, 255, 255, 60));
}

void Sound(Painter& p, Grid g) {
    const Color body = Color::Rgb(90, 170, 240);
    Polygon speaker{{g.P(16, 46), g.P(40, 46), g.P(70, 20), g.P(70, 108), g.P(40, 82), g.P(16, 82)}};
    p.FillOutlined(speaker, Paint::Vertical(g.L(20), Shade(body, 0.3f), g.L(108), Shade(body, -0.2f)), kInk,
                   g.L(5));
    for (float r : {24.0f, 44.0f}) {
        // The wedge starts at -48 degrees and sweeps 96, so it opens evenly about the rightward
        // direction and cuts each ring down to a sound wave.
        auto arc = And(Ring{g.P(62, 64), g.L(r), g.L(9)}, Pie{g.P(62, 64), g.L(70), -48, 96});
        // Outlining inside the loop works because the waves stay apart: the inner one with its ink
        // ends at radius 32.5, and the outer one's ink begins at 35.5.
        p.Fill(Grow(arc, g.L(4)), kInk);
        p.Fill(arc, Color::White());
    }
}

void Music(Painter& p, Grid g) {
    const Color note = Color::Rgb(250, 110, 170);
    Polygon beam{{g.P(46, 22), g.P(106, 10), g.P(106, 28), g.P(46, 40)}};
    Capsule stemA{g.P(48, 30), g.P(48, 92), g.L(5)}, stemB{g.P(104, 18), g.P(104, 80), g.L(5)};
    Ellipse headA{g.P(36, 96), g.L(16), g.L(12)}, headB{g.P(92, 84), g.L(16), g.L(12)};
    // One union gives the note a single outline and one continuous gradient; outlining the parts
    // separately would leave ink lines at the joints.
    auto all = Or(Or(Or(beam, stemA), Or(stemB, headA)), headB);
    p.Fill(Grow(all, g.L(5)), kInk);
    p.Fill(all, Paint::Vertical(g.L(10), Shade(note, 0.3f), g.L(110), Shade(note, -0.2f)));
    p.Fill(Ellipse{g.P(32, 92), g.L(6), g.L(3)}, Color::Rgb(255, 255, 255, 140));
}

void Shop(Painter& p, Grid g) {
    const Color bag = Color::Rgb(90, 196, 120);
    // Cut off at y = 46, just below the bag's top edge at 44, so the bag painted afterwards covers
    // the open ends.
    auto handle = And(Ring{g.P(64, 46), g.L(22), g.L(8)}, RoundBox{0, 0, g.L(128), g.L(46), 0});
    p.Fill(Grow(handle, g.L(4)), kInk);
    p.Fill(handle, Color::Rgb(240, 230, 210));
    Polygon body{{g.P(22, 44), g.P(106, 44), g.P(114, 118), g.P(14, 118)}};
    p.FillOutlined(body, Paint::Vertical(g.L(44), Shade(bag, 0.25f), g.L(118), Shade(bag, -0.25f)), kInk,
                   g.L(5));
    p.Fill(RoundBox{g.L(22), g.L(44), g.L(84), g.L(10), 0}, Shade(bag, -0.35f));
    Vec2 c = g.P(64, 84);
    p.FillOutlined(Circle{c, g.L(18)}, Paint::Vertical(c.y - g.L(18), kGoldLight, c.y + g.L(18), kGoldDark),
                   kInk, g.L(3));
    p.Fill(Star(c, g.L(5), g.L(11)), Color::Rgb(255, 250, 210));
}

void Chest(Painter& p, Grid g) {
    const Color wood = Color::Rgb(176, 102, 52);
    RoundBox body{g.L(12), g.L(58), g.L(104), g.L(58), g.L(8)};
    // The upper half of an ellipse, cut flat at y = 60. The body begins at 58 and is painted
    // later, so the cut never shows, and the gold band from 56 to 64 then covers the joint.
    auto lid = And(Ellipse{g.P(64, 60), g.L(52), g.L(34)}, RoundBox{g.L(12), 0, g.L(104), g.L(60), 0});
    p.Fill(Grow(lid, g.L(4)), kInk);
    p.Fill(lid, Paint::Vertical(g.L(26), Shade(wood, 0.25f), g.L(60), wood));
    p.FillOutlined(body, Paint::Vertical(body.y, wood, body.y + body.h, Shade(wood, -0.35f)), kInk, g.L(4));
    for (float x : {26.0f, 92.0f}) p.Fill(RoundBox{g.L(x), g.L(26), g.L(10), g.L(90), 0}, kGold);
    p.Fill(RoundBox{g.L(12), g.L(56), g.L(104), g.L(8), 0}, kGoldDark);
    RoundBox plate{g.L(52), g.L(52), g.L(24), g.L(28), g.L(5)};
    p.FillOutlined(plate, Paint::Vertical(plate.y, kGoldLight, plate.y + plate.h, kGoldDark), kInk, g.L(3));
    p.Fill(Circle{g.P(64, 64), g.L(4)}, kInk);
    p.Glow(g.P(64, 46), g.L(30), Color::Rgb(255, 255, 200, 90));
}

void Library(Painter& p, Grid g) {
    const Color cover = Color::Rgb(96, 110, 220);
    RoundBox pages{g.L(28), g.L(20), g.L(82), g.L(94), g.L(6)};
    p.FillOutlined(pages, Color::Rgb(250, 244, 228), kInk, g.L(4));
    for (int i = 0; i < 4; ++i)
        p.Fill(RoundBox{g.L(100), g.L(30.0f + 20.0f * static_cast<float>(i)), g.L(8), g.L(3), 0},
               Color::Rgb(200, 190, 170));
    // Set up and to the left of the pages, and painted over them. Its right edge at 98 leaves the
    // pages visible as far as 110, which is the strip where the short page lines lie.
    RoundBox front{g.L(18), g.L(14), g.L(80), g.L(96), g.L(8)};
    p.FillOutlined(front,
                   Paint::Vertical(front.y, Shade(cover, 0.25f), front.y + front.h, Shade(cover, -0.25f)),
                   kInk, g.L(4));
    p.Fill(RoundBox{g.L(18), g.L(14), g.L(14), g.L(96), g.L(6)}, Shade(cover, -0.35f));
    p.Fill(Star(g.P(62, 56), g.L(8), g.L(18)), kGold);
    p.Fill(Polygon{{g.P(74, 100), g.P(88, 100), g.P(88, 124), g.P(81, 116), g.P(74, 124)}},
           Color::Rgb(230, 64, 90));
}

/// A round dark badge the skill icons sit in.
void SkillBadge(Painter& p, Grid g, Color rim, Color inner) {
    // Call this before drawing the symbol, since its opaque discs cover the middle of the icon.
    // The inner disc has a radius of 48 units, the room a symbol has before it reaches the rim.
    Vec2 c = g.P(64, 64);
    p.Fill(Circle{c, g.L(62)}, kInk);
    p.Fill(Circle{c, g.L(57)}, Paint::Vertical(g.L(8), Shade(rim, 0.3f), g.L(120), Shade(rim, -0.3f)));
    p.Fill(Circle{c, g.L(48)},
           Paint::Radial(g.P(54, 50), g.L(60), Shade(inner, 0.25f), Shade(inner, -0.35f)));
}

void CallDown(Painter& p, Grid g) {
    SkillBadge(p, g, Color::Rgb(255, 150, 60), Color::Rgb(90, 40, 60));
    // A meteor diving from the upper right, with a fiery trail and an impact glow.
    p.Glow(g.P(50, 86), g.L(34), Color::Rgb(255, 200, 80, 200));
    Polygon trail{{g.P(96, 18), g.P(110, 32), g.P(60, 98), g.P(32, 70)}};
    // The gradient runs along the trail, from fully transparent at the middle of its narrow end to
    // nearly opaque at the meteor. The trail's two wide corners lie exactly 20 units from the
    // meteor's centre, so the head painted last meets them at its edge.
    p.Fill(trail, Paint::Linear(g.P(103, 25), Color::Rgb(255, 120, 40, 0), g.P(50, 80),
                                Color::Rgb(255, 130, 40, 240)));
    Polygon core{{g.P(98, 24), g.P(104, 30), g.P(56, 88), g.P(42, 74)}};
    p.Fill(core, Paint::Linear(g.P(101, 27), Color::Rgb(255, 250, 180, 0), g.P(50, 80),
                               Color::Rgb(255, 240, 150, 255)));
    p.FillOutlined(Circle{g.P(48, 82), g.L(20)},
                   Paint::Radial(g.P(42, 76), g.L(24), Color::Rgb(255, 250, 210), Color::Rgb(240, 90, 30)),
                   kInk, g.L(3));
}

// Here c and r are already in pixels, scaled by the caller; g is needed only for the outline
// width.
void Snowflake(Painter& p, Grid g, Vec2 c, float r, Color col) {
    auto arm = [&](float a) {
        Vec2 d{std::cos(a), std::sin(a)};
        // A right angle to the arm. Adding or subtracting it from d gives two side twigs at 45
        // degrees, which leave the arm at 55% of its length and end level with 83%.
        Vec2 n{-d.y, d.x};
        Vec2 tip = c + d * r;
        Vec2 mid = c + d * (r * 0.55f);
        p.Fill(Capsule{c, tip, r * 0.08f}, col);
        p.Fill(Capsule{mid, mid + (d + n) * (r * 0.28f), r * 0.07f}, col);
        p.Fill(Capsule{mid, mid + (d - n) * (r * 0.28f), r * 0.07f}, col);
    };
    // An outline pass in ink under the white pass reads on any background.
    for (int i = 0; i < 6; ++i) {
        // Steps of 60 degrees, starting at -90 so that the first arm points straight up. This pass
        // repeats the geometry of the arm lambda with 3 units more on each capsule, so a changed
        // proportion has to be changed in both places. Finishing all the ink first keeps one arm's
        // outline off its neighbours near the centre.
        float a = kPi / 3 * static_cast<float>(i) - kPi / 2;
        Vec2 d{std::cos(a), std::sin(a)};
        Vec2 n{-d.y, d.x};
        Vec2 mid = c + d * (r * 0.55f);
        p.Fill(Capsule{c, c + d * r, r * 0.08f + g.L(3)}, kInk);
        p.Fill(Capsule{mid, mid + (d + n) * (r * 0.28f), r * 0.07f + g.L(3)}, kInk);
        p.Fill(Capsule{mid, mid + (d - n) * (r * 0.28f), r * 0.07f + g.L(3)}, kInk);
    }
    for (int i = 0; i < 6; ++i) arm(kPi / 3 * static_cast<float>(i) - kPi / 2);
    p.Fill(Circle{c, r * 0.14f}, col);
}

void FreezingField(Painter& p, Grid g) {
    SkillBadge(p, g, Color::Rgb(120, 210, 255), Color::Rgb(30, 70, 130));
    p.Glow(g.P(64, 64), g.L(46), Color::Rgb(160, 230, 255, 160));
    Snowflake(p, g, g.P(64, 64), g.L(38), Color::Rgb(235, 250, 255));
}

void Freeze(Painter& p, Grid g) {
    Snowflake(p, g, g.P(64, 64), g.L(54), Color::Rgb(150, 220, 255));
}

void Attack(Painter& p, Grid g) {
    // A sword leaning to the upper right.
    Polygon blade{{g.P(46, 74), g.P(100, 20), g.P(112, 16), g.P(108, 28), g.P(54, 82)}};
    // The gradient runs across the blade, not along it: x + y is 120 on the upper edge and 136 on
    // the lower, and the colour goes from white at 120 to grey-blue at 140.
    p.FillOutlined(blade, Paint::Linear(g.P(60, 60), Color::White(), g.P(70, 70), Color::Rgb(170, 186, 210)),
                   kInk, g.L(4));
    // The guard's midpoint (50, 78) is also the middle of the blade's base. Grip, pommel and blade
    // tip all keep x + y = 128, so moving one part off that diagonal bends the sword.
    p.FillOutlined(Capsule{g.P(34, 62), g.P(66, 94), g.L(7)}, kGold, kInk, g.L(4));
    p.FillOutlined(Capsule{g.P(40, 88), g.P(22, 106), g.L(7)}, Color::Rgb(140, 80, 50), kInk, g.L(4));
    p.FillOutlined(Circle{g.P(18, 110), g.L(8)}, kGold, kInk, g.L(3));
}

void Heart(Painter& p, Grid g) {
    const Color red = Color::Rgb(240, 60, 80);
    // The triangle's upper corners nearly touch the circles' edges: at y = 58 the left circle
    // reaches x = 15.85 and the corner is at 16. That keeps the sides free of a step.
    auto heart = Or(Or(Circle{g.P(42, 48), g.L(28)}, Circle{g.P(86, 48), g.L(28)}),
                    Polygon{{g.P(16, 58), g.P(112, 58), g.P(64, 114)}});
    p.Fill(Grow(heart, g.L(5)), kInk);
    p.Fill(heart, Paint::Vertical(g.L(20), Shade(red, 0.3f), g.L(114), Shade(red, -0.25f)));
    p.Fill(Ellipse{g.P(38, 40), g.L(11), g.L(7)}, Color::Rgb(255, 255, 255, 150));
}

void Close(Painter& p, Grid g) {
    const Color red = Color::Rgb(230, 70, 70);
    Vec2 c = g.P(64, 64);
    p.Fill(Circle{c, g.L(58)}, kInk);
    p.Fill(Circle{c, g.L(52)}, Paint::Vertical(g.L(12), Shade(red, 0.3f), g.L(116), Shade(red, -0.25f)));
    p.Fill(Capsule{g.P(42, 42), g.P(86, 86), g.L(9)}, Color::White());
    p.Fill(Capsule{g.P(86, 42), g.P(42, 86), g.L(9)}, Color::White());
}

void Vibration(Painter& p, Grid g) {
    RoundBox phone{g.L(40), g.L(14), g.L(48), g.L(100), g.L(10)};
    p.FillOutlined(phone, Color::Rgb(80, 90, 120), kInk, g.L(4));
    p.Fill(RoundBox{g.L(46), g.L(24), g.L(36), g.L(74), g.L(4)},
           Paint::Vertical(g.L(24), Color::Rgb(150, 220, 255), g.L(98), Color::Rgb(60, 140, 220)));
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 2; ++i) {
            // Gives x = 98 and 110 on the right, 30 and 18 on the left. Each mark bends 6 units
            // outward at mid-height, since side carries the sign for both the position and the
            // bend.
            float x = 64 + side * (34.0f + 12.0f * static_cast<float>(i));
            p.Fill(Capsule{g.P(x, 44), g.P(x + side * 6, 64), g.L(3.5f)}, kInk);
            p.Fill(Capsule{g.P(x + side * 6, 64), g.P(x, 84), g.L(3.5f)}, kInk);
        }
}

void Notice(Painter& p, Grid g) {
    Vec2 c = g.P(64, 64);
    p.Fill(Circle{c, g.L(60)}, Color::White());
    p.Fill(Circle{c, g.L(50)},
           Paint::Vertical(g.L(14), Color::Rgb(255, 100, 90), g.L(114), Color::Rgb(210, 30, 40)));
    p.Fill(Capsule{g.P(64, 34), g.P(64, 72), g.L(9)}, Color::White());
    p.Fill(Circle{g.P(64, 94), g.L(9)}, Color::White());
}

}  // namespace

// Must list the same names as the branches in Icon: a name added only here would log an error and
// get an image with nothing drawn. The list is built on the first call and lives until the program
// ends, so the reference stays valid.
const std::vector<std::string_view>& IconArt::Kinds() {
    static const std::vector<std::string_view> kinds = {
        "coin",   "star", "gift",   "lock",    "settings",  "sound",
        "music",  "shop", "chest",  "library", "call_down", "freezing_field",
        "attack", "hp",   "freeze", "close",   "vibration", "notice"};
    return kinds;
}

// An unknown kind is logged and still returns an image of the requested size, with nothing painted
// on it.
Image IconArt::Icon(std::string_view kind, int size) {
    Painter p(size, size);
    // The cast comes before the division because whole-number division would give 0 for sizes
    // under 128; a size of 64 gives 0.5.
    Grid g{static_cast<float>(size) / 128.0f};
    if (kind == "coin")
        Coin(p, g);
    else if (kind == "star")
        StarIcon(p, g);
    else if (kind == "gift")
        Gift(p, g);
    else if (kind == "lock")
        Lock(p, g);
    else if (kind == "settings")
        Settings(p, g);
    else if (kind == "sound")
        Sound(p, g);
    else if (kind == "music")
        Music(p, g);
    else if (kind == "shop")
        Shop(p, g);
    else if (kind == "chest")
        Chest(p, g);
    else if (kind == "library")
        Library(p, g);
    else if (kind == "call_down")
        CallDown(p, g);
    else if (kind == "freezing_field")
        FreezingField(p, g);
    else if (kind == "attack")
        Attack(p, g);
    else if (kind == "hp")
        Heart(p, g);
    else if (kind == "freeze")
        Freeze(p, g);
    else if (kind == "close")
        Close(p, g);
    else if (kind == "vibration")
        Vibration(p, g);
    else if (kind == "notice")
        Notice(p, g);
    else
        FG_LOG_ERROR("no icon of kind '{}'", kind);
    return p.Take();
}

}  // namespace fg::art

/*
 * Draws the unit and projectile pictures from code, layer upon layer, from back to front. The
 * public functions clamp the level, then a draw function picks a colour row by level and team,
 * derives its shades and paints shapes through Painter. Positions are fractions of the image side,
 * so the same drawing works at each unit size. Higher levels add or swap parts through level
 * tests. Units are drawn facing right, and enemies are mirrored as the very last step.
 */
#include "game/art/UnitArt.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/art/ArtColor.hpp"
#include "game/art/Painter.hpp"

namespace fg::art {
namespace {

using namespace sdf;

constexpr float kPi = 3.14159265f;

// Levels index the ten-row colour tables below, so kLevels must not exceed ten; an index past the
// end would be undefined behaviour.
int ClampLevel(int level) {
    return std::clamp(level, 0, UnitArt::kLevels - 1);
}

/// Unit-square coordinates to pixels, so every drawing below reads the same at any size.
struct Frame {
    float s;
    // For a 160 pixel image P(0.5, 0.6) is pixel (80, 96). Both axes use the same factor, as unit
    // images are square.
    Vec2 P(float x, float y) const { return {x * s, y * s}; }
    float L(float v) const { return v * s; }
};

/// A friendly cartoon eye looking toward +x: white, iris, pupil and a highlight.
void Eye(Painter& p, Vec2 c, float r, Color outline, Color iris, bool angry) {
    p.FillOutlined(Ellipse{c, r * 0.9f, r}, Color::White(), outline, std::max(1.5f, r * 0.16f));
    // The iris sits 0.28 r forward, which makes the eye look toward +x. With its radius of 0.58 r
    // it reaches 0.86 r, just inside the white's 0.9 r.
    Vec2 ic{c.x + r * 0.28f, c.y + r * 0.08f};
    p.Fill(Circle{ic, r * 0.58f},
           Paint::Radial({ic.x - r * 0.15f, ic.y - r * 0.2f}, r * 0.7f, Shade(iris, 0.35f), iris));
    p.Fill(Circle{ic, r * 0.30f}, Color::Rgb(20, 18, 30));
    p.Fill(Circle{{ic.x - r * 0.18f, ic.y - r * 0.22f}, r * 0.16f}, Color::White());
    // Painted last so the tint falls over pupil and highlight too; before them it would be partly
    // hidden.
    if (angry) p.Glow(ic, r * 1.1f, WithAlpha(iris, 0.35f));
}

// ---------------------------------------------------------------------------------------------
// Monsters

struct MonsterLook {
    // The hue is in degrees, the other two run from 0 to 1.
    float hue, sat, val;
};
// One row per level, starting at 0. A new level needs a row in this table, the enemy table and
// both robot tables.
constexpr std::array<MonsterLook, 10> kMonsterAlly = {{{100, 0.62f, 0.86f},
                                                       {165, 0.58f, 0.82f},
                                                       {195, 0.60f, 0.92f},
                                                       {265, 0.45f, 0.90f},
                                                       {315, 0.48f, 0.93f},
                                                       {28, 0.70f, 0.97f},
                                                       {355, 0.62f, 0.90f},
                                                       {222, 0.62f, 0.88f},
                                                       {282, 0.62f, 0.78f},
                                                       {46, 0.78f, 1.00f}}};
constexpr std::array<MonsterLook, 10> kMonsterEnemy = {{{80, 0.45f, 0.55f},
                                                        {10, 0.55f, 0.62f},
                                                        {330, 0.42f, 0.55f},
                                                        {280, 0.40f, 0.50f},
                                                        {0, 0.60f, 0.58f},
                                                        {20, 0.55f, 0.50f},
                                                        {345, 0.65f, 0.52f},
                                                        {300, 0.45f, 0.45f},
                                                        {260, 0.45f, 0.40f},
                                                        {0, 0.75f, 0.45f}}};

// Expects a level already clamped, because it indexes the tables directly. Paint order is depth
// order: shadow, glow, wings, tail, spikes and feet come before the body, which hides their roots,
// and the face and arm come after it.
Image DrawMonster(int level, bool enemy) {
    const int size = UnitArt::UnitSize(level);
    Painter p(size, size);
    Frame f{static_cast<float>(size)};
    const MonsterLook look =
        enemy ? kMonsterEnemy[static_cast<size_t>(level)] : kMonsterAlly[static_cast<size_t>(level)];
    const Color body = Hsv(look.hue, look.sat, look.val);
    const Color light = Shade(body, 0.35f);
    const Color dark = Shade(body, -0.30f);
    // The outline is a very dark tone of the body's own hue, so it suits each row without a colour
    // of its own.
    const Color ink = Shade(body, -0.72f);
    const Color belly = Mix(light, Color::Rgb(255, 244, 214), 0.45f);
    const Color horn = enemy ? Color::Rgb(70, 60, 66) : Color::Rgb(255, 240, 206);
    // Allies get the complementary hue, half a turn away. The sum may pass 360, as 195 + 180 = 375
    // does, so Hsv is relied on to wrap it.
    const Color iris = enemy ? Color::Rgb(235, 30, 40) : Hsv(look.hue + 180, 0.55f, 0.65f);
    // Outlines scale with the image: 3.52 pixels at 160. The floor of 2 would matter just below
    // about 91 pixels.
    const float lw = std::max(2.0f, f.L(0.022f));
    // Growth factor, 0 at level 0 and 1 at level 9. Sizes add a share of it, so proportions change
    // smoothly between levels.
    const float t = static_cast<float>(level) / 9.0f;

    const Vec2 c = f.P(0.5f, 0.60f);
    // The body's half width goes from 0.27 to 0.32 of the side. At level 9 its bottom is at 0.60 +
    // 0.28 = 0.88, still above the shadow's centre at 0.93.
    const float rx = f.L(0.27f + 0.05f * t), ry = f.L(0.24f + 0.04f * t);

    p.Fill(Ellipse{f.P(0.5f, 0.93f), f.L(0.30f), f.L(0.045f)}, Color::Rgb(0, 0, 0, 70));
    if (level >= 7) p.Glow(c, f.L(0.48f), WithAlpha(enemy ? Color::Rgb(255, 60, 60) : light, 0.30f));

    if (level >= 8) {
        // Bat wings on the back (left) side, behind everything else.
        for (int side = 0; side < 2; ++side) {
            // The second wing is lower and drawn at 0.82 of the reach, over the first, so the pair
            // reads as two overlapping wings instead of one.
            float dy = side == 0 ? 0.0f : 0.06f;
            float sx = side == 0 ? 1.0f : 0.82f;
            Polygon wing{{f.P(0.42f, 0.50f + dy), f.P(0.5f - 0.44f * sx, 0.22f + dy),
                          f.P(0.5f - 0.36f * sx, 0.40f + dy), f.P(0.5f - 0.45f * sx, 0.46f + dy),
                          f.P(0.5f - 0.33f * sx, 0.55f + dy), f.P(0.5f - 0.40f * sx, 0.64f + dy),
                          f.P(0.40f, 0.64f + dy)}};
            p.FillOutlined(wing,
                           Paint::Vertical(f.L(0.2f), Shade(dark, 0.1f), f.L(0.65f), Shade(dark, -0.25f)),
                           ink, lw);
        }
    }
    if (level >= 6) {
        // A curled tail with a spade tip.
        Vec2 a = f.P(0.30f, 0.74f), b = f.P(0.14f, 0.70f), tip = f.P(0.08f, 0.56f);
        // Both widened ink capsules go down before either coloured one. Finishing one segment at a
        // time would leave an outline cutting across the bend at b.
        p.Fill(Capsule{a, b, f.L(0.045f) + lw}, ink);
        p.Fill(Capsule{b, tip, f.L(0.035f) + lw}, ink);
        p.Fill(Capsule{a, b, f.L(0.045f)}, dark);
        p.Fill(Capsule{b, tip, f.L(0.035f)}, dark);
        Polygon spade{{f.P(0.08f, 0.44f), f.P(0.14f, 0.56f), f.P(0.08f, 0.60f), f.P(0.02f, 0.56f)}};
        p.FillOutlined(spade, horn, ink, lw);
    }
    if (level >= 5) {
        // Back spikes along the upper-left arc of the body.
        int n = level >= 9 ? 5 : 3 + (level - 5) / 2;
        // Three spikes at levels 5 and 6, four at 7 and 8, five at 9.
        for (int i = 0; i < n; ++i) {
            // With y down, pi points left and 1.5 pi straight up, so the angles run from just
            // above the left side to the top. The max keeps the division defined for a single
            // spike.
            float a = kPi * (1.05f + 0.45f * static_cast<float>(i) / static_cast<float>(std::max(1, n - 1)));
            // The base lies at 0.92 of the radius, inside the body, so the body painted later
            // covers it and no gap shows.
            Vec2 base{c.x + std::cos(a) * rx * 0.92f, c.y + std::sin(a) * ry * 0.92f};
            Vec2 out{c.x + std::cos(a) * (rx + f.L(0.11f)), c.y + std::sin(a) * (ry + f.L(0.11f))};
            // A vector at right angles to the spike's direction; adding and subtracting it gives
            // the two base corners, 0.1 of the side apart.
            Vec2 side{-std::sin(a) * f.L(0.05f), std::cos(a) * f.L(0.05f)};
            p.FillOutlined(Triangle(base + side, out, base - side), horn, ink, lw);
        }
    }
    if (level >= 2) {
        // The feet rise above the body's lower edge on purpose: the body covers their tops and
        // seems to stand on them.
        for (float fx : {0.38f, 0.62f}) {
            p.FillOutlined(Ellipse{f.P(fx, 0.86f), f.L(0.085f), f.L(0.055f)}, dark, ink, lw);
            // Three toe marks, moved 0.03 forward of the foot's centre so the foot points the way
            // the monster faces.
            for (float k : {-0.035f, 0.0f, 0.035f})
                p.Fill(Circle{f.P(fx + 0.03f + k, 0.895f), f.L(0.012f)}, Shade(dark, -0.25f));
        }
    }

    // Body: a soft radial light from the upper front.
    const Paint bodyPaint = Paint::Radial(f.P(0.56f, 0.44f), rx * 1.35f, light, dark);
    // The two smallest levels use a taller silhouette, and later parts that rest on the head have
    // to allow for its height.
    if (level <= 1) {
        // The little ones are droplet-shaped blobs.
        auto blob = Or(Ellipse{c, rx, ry}, Ellipse{{c.x, c.y - ry * 0.35f}, rx * 0.75f, ry * 0.9f});
        // Joining the ellipses before outlining gives one contour. Outlined separately, the second
        // would draw an ink line through the first.
        p.FillOutlined(blob, bodyPaint, ink, lw);
    } else {
        p.FillOutlined(Ellipse{c, rx, ry}, bodyPaint, ink, lw);
    }
    p.Fill(Ellipse{{c.x + rx * 0.18f, c.y + ry * 0.35f}, rx * 0.55f, ry * 0.50f}, belly, 0.9f);
    if (level >= 3) {
        // Spots clipped to the body.
        Ellipse bodyShape{c, rx - lw, ry - lw};
        // The clip ellipse is smaller than the body by the outline's width, so a spot near the
        // edge can't paint over the ink. The three spots run down the back, with radii of 0.035,
        // 0.029 and 0.023.
        for (int i = 0; i < 3; ++i) {
            Vec2 sc{c.x - rx * (0.55f - 0.12f * static_cast<float>(i)),
                    c.y - ry * (0.25f - 0.30f * static_cast<float>(i))};
            p.Fill(And(Circle{sc, f.L(0.035f - 0.006f * static_cast<float>(i))}, bodyShape),
                   Shade(body, -0.15f));
        }
    }
    p.Fill(Ellipse{{c.x - rx * 0.25f, c.y - ry * 0.60f}, rx * 0.28f, ry * 0.14f},
           Color::Rgb(255, 255, 255, 110));

    // Ears for the young, horns from level 4.
    const float top = c.y - ry * (level <= 1 ? 1.25f : 1.0f);
    // For levels 0 and 1 the top is 1.25 ry above the centre: the upper ellipse is raised by 0.35
    // ry and 0.9 ry tall. Using 1.0 there would sink the ears into the head. Level 0 gets neither
    // ears nor horns.
    if (level >= 1 && level <= 3) {
        for (float ex : {-0.32f, 0.32f}) {
            Vec2 base{c.x + rx * ex, top + f.L(0.04f)};
            // The tip is shifted by ex times a length, and ex carries the side's sign, so each ear
            // leans outward: 0.32 * 0.12, about 0.038 of the side.
            p.FillOutlined(Triangle({base.x - f.L(0.07f), base.y + f.L(0.03f)},
                                    {base.x + ex * f.L(0.12f), base.y - f.L(0.13f)},
                                    {base.x + f.L(0.07f), base.y + f.L(0.03f)}),
                           body, ink, lw);
            p.Fill(Triangle({base.x - f.L(0.035f), base.y + f.L(0.01f)},
                            {base.x + ex * f.L(0.09f), base.y - f.L(0.08f)},
                            {base.x + f.L(0.035f), base.y + f.L(0.01f)}),
                   Shade(belly, -0.05f));
        }
    } else if (level >= 4) {
        // Horns grow from about 0.147 of the side at level 4 to 0.18 at level 9.
        float hl = f.L(0.12f + 0.06f * t);
        for (float ex : {-0.45f, 0.40f}) {
            Vec2 base{c.x + rx * ex, top + f.L(0.06f)};
            // Mirrors the curve for the left horn. The corner offsets without lean stay as they
            // are, so the two horns aren't exact mirror images.
            float lean = ex < 0 ? -1.0f : 1.0f;
            Polygon hornShape{{{base.x - f.L(0.05f), base.y + f.L(0.02f)},
                               {base.x + lean * hl * 0.25f - f.L(0.02f), base.y - hl * 0.6f},
                               {base.x + lean * hl * 0.55f, base.y - hl},
                               {base.x + lean * hl * 0.25f + f.L(0.03f), base.y - hl * 0.45f},
                               {base.x + f.L(0.05f), base.y + f.L(0.02f)}}};
            p.FillOutlined(hornShape,
                           Paint::Vertical(base.y - hl, Shade(horn, 0.2f), base.y, Shade(horn, -0.15f)), ink,
                           lw);
        }
    }

    // Front arm hanging at the side, a round fist, claws from level 7.
    if (level >= 3) {
        Vec2 shoulder{c.x + rx * 0.62f, c.y + ry * 0.42f};
        Vec2 hand{c.x + rx * 0.98f, c.y + ry * 0.72f};
        // Ink first, slightly thicker, then the limb over it: the difference of lw is the visible
        // outline. The fist comes last and covers the round end of the arm.
        p.Fill(Capsule{shoulder, hand, f.L(0.04f) + lw}, ink);
        p.Fill(Capsule{shoulder, hand, f.L(0.04f)}, Shade(body, -0.08f));
        p.FillOutlined(Circle{hand, f.L(0.05f)}, Shade(body, 0.05f), ink, lw);
        // The claw tips spread by 1.4 k while their roots sit at k, which fans them out.
        if (level >= 7)
            for (float k : {-0.035f, 0.0f, 0.035f})
                p.FillOutlined(Triangle({hand.x + f.L(k - 0.013f), hand.y + f.L(0.035f)},
                                        {hand.x + f.L(k * 1.4f + 0.01f), hand.y + f.L(0.095f)},
                                        {hand.x + f.L(k + 0.013f), hand.y + f.L(0.035f)}),
                               Color::White(), ink, std::max(1.0f, lw * 0.5f));
    }

    // Face, toward the front.
    const float er = f.L(0.065f + 0.01f * t) * (level == 0 ? 1.25f : 1.0f);
    const float ey = c.y - ry * 0.30f;
    // Level 0 has a single eye, a quarter larger than its level would give: 0.065 * 1.25 * 160 =
    // 13 pixels in radius.
    if (level == 0) {
        Eye(p, {c.x + rx * 0.30f, ey}, er, ink, iris, enemy);
    } else {
        Eye(p, {c.x + rx * 0.05f, ey}, er, ink, iris, enemy);
        // The front eye is a little smaller, suggesting a head turned partly away from the viewer.
        Eye(p, {c.x + rx * 0.52f, ey}, er * 0.92f, ink, iris, enemy);
    }
    // Enemies have brows from level 0 on, allies from level 5.
    if (level >= 5 || enemy) {
        // Brows: determined on allies, frowning on enemies.
        float tilt = enemy ? 0.05f : 0.025f;
        for (float ex : {0.05f, 0.52f}) {
            // The rear end is raised by the tilt and the front end lowered, so brows slope down
            // toward the front. Enemies use twice the allies' tilt, which turns resolve into a
            // frown.
            Vec2 a{c.x + rx * ex - er * 0.9f, ey - er * 1.25f - f.L(tilt)};
            Vec2 b{c.x + rx * ex + er * 0.9f, ey - er * 1.25f + f.L(tilt)};
            // With one eye there is no pair to slope, so both ends meet above it. Capsule accepts
            // equal ends and becomes a round dot.
            if (level == 0) a = b = Vec2{c.x + rx * 0.30f, ey - er * 1.25f};
            p.Fill(Capsule{a, b, std::max(1.5f, f.L(0.014f))}, ink);
        }
    }
    // Mouth with fangs.
    const Vec2 m{c.x + rx * 0.38f, c.y + ry * 0.22f};
    const float mw = f.L(0.09f + 0.03f * t), mh = f.L(0.045f + 0.02f * t);
    // The box begins at m.y, so the intersection keeps the ellipse's lower half: a grin with a
    // flat top. The extra 2 pixels stop the box from trimming its sides or bottom.
    auto mouth = And(Ellipse{m, mw, mh}, RoundBox{m.x - mw - 2, m.y, mw * 2 + 4, mh + 2, 0});
    p.FillOutlined(mouth, Color::Rgb(90, 24, 40), ink, std::max(1.5f, lw * 0.7f));
    // Clipped to the mouth's ellipse so the tongue can't spill over the lip. Its top lies 0.35 mh
    // below the flat edge, so the box isn't needed again.
    p.Fill(And(Ellipse{{m.x, m.y + mh * 0.8f}, mw * 0.5f, mh * 0.45f}, Ellipse{m, mw, mh}),
           Color::Rgb(230, 90, 110));
    const int fangs = level >= 6 ? 4 : 2;
    for (int i = 0; i < fangs; ++i) {
        // Two fangs sit at -0.55 and 0.45 of the half width; four sit at -0.70, -0.25, 0.20 and
        // 0.65.
        float u = fangs == 2 ? (i == 0 ? -0.55f : 0.45f) : -0.7f + 0.45f * static_cast<float>(i);
        float fw = mw * 0.18f, fh = mh * (0.7f + 0.3f * t);
        // Half a pixel below the lip line, so the fangs hang from inside the mouth.
        Vec2 b{m.x + mw * u, m.y + 0.5f};
        p.FillOutlined(Triangle({b.x - fw, b.y}, {b.x + fw, b.y}, {b.x, b.y + fh}), Color::White(), ink,
                       std::max(1.0f, lw * 0.4f));
    }
    // A blush for allies of levels 0 to 4, the ones drawn without brows.
    if (!enemy && level < 5)
        p.Fill(Ellipse{{c.x + rx * 0.78f, c.y + ry * 0.05f}, f.L(0.035f), f.L(0.02f)},
               Color::Rgb(255, 120, 150, 150));

    // A gem on the brow at level 8 alone; from level 9 the crown takes that spot.
    if (level == 8)
        p.FillOutlined(Polygon{{{c.x + rx * 0.28f, top + f.L(0.05f)},
                                {c.x + rx * 0.36f, top + f.L(0.10f)},
                                {c.x + rx * 0.28f, top + f.L(0.15f)},
                                {c.x + rx * 0.20f, top + f.L(0.10f)}}},
                       Color::Rgb(120, 240, 255), ink, lw * 0.6f);
    if (level >= 9) {
        // A crown between the horns.
        const Color gold = enemy ? Color::Rgb(150, 150, 160) : Color::Rgb(255, 206, 60);
        // Here w is half the crown's width, while h is the height of its outer points; the middle
        // point rises to 1.25 h.
        float cx = c.x + rx * 0.1f, cy = top + f.L(0.02f), w = f.L(0.13f), h = f.L(0.10f);
        Polygon crown{{{cx - w, cy},
                       {cx - w, cy - h},
                       {cx - w * 0.5f, cy - h * 0.55f},
                       {cx, cy - h * 1.25f},
                       {cx + w * 0.5f, cy - h * 0.55f},
                       {cx + w, cy - h},
                       {cx + w, cy}}};
        p.FillOutlined(crown, Paint::Vertical(cy - h, Shade(gold, 0.3f), cy, Shade(gold, -0.2f)), ink, lw);
        p.Fill(Circle{{cx, cy - h * 0.35f}, f.L(0.022f)},
               enemy ? Color::Rgb(220, 30, 40) : Color::Rgb(230, 40, 90));
    }
    // Comes after the last shape, so the parts above needn't know about facing. Anything painted
    // later would keep facing right and land on the wrong side.
    if (enemy) p.FlipX();
    return p.Take();
}

// ---------------------------------------------------------------------------------------------
// Robots

struct RobotLook {
    float hue, sat, val;
    // Colours the lights of allied robots, and the projectile of the same level reads it too, so
    // shots match the robot that shares their level.
    float glowHue;
};
constexpr std::array<RobotLook, 10> kRobotAlly = {{{210, 0.08f, 0.86f, 190},
                                                   {208, 0.35f, 0.85f, 185},
                                                   {188, 0.55f, 0.85f, 170},
                                                   {150, 0.45f, 0.75f, 120},
                                                   {225, 0.55f, 0.75f, 200},
                                                   {28, 0.65f, 0.95f, 50},
                                                   {355, 0.60f, 0.85f, 30},
                                                   {270, 0.45f, 0.80f, 300},
                                                   {215, 0.25f, 0.55f, 180},
                                                   {45, 0.70f, 0.98f, 55}}};
constexpr std::array<RobotLook, 10> kRobotEnemy = {{{0, 0.05f, 0.50f, 0},
                                                    {10, 0.25f, 0.50f, 0},
                                                    {340, 0.30f, 0.45f, 0},
                                                    {20, 0.35f, 0.48f, 0},
                                                    {0, 0.45f, 0.45f, 0},
                                                    {300, 0.25f, 0.40f, 0},
                                                    {355, 0.55f, 0.50f, 0},
                                                    {270, 0.25f, 0.35f, 0},
                                                    {0, 0.10f, 0.30f, 0},
                                                    {350, 0.60f, 0.40f, 0}}};

// Works like DrawMonster: the level must be clamped beforehand, and later shapes hide the joints
// of earlier ones. Torso and head rectangles are worked out up front, as most other parts are
// placed relative to them.
Image DrawRobot(int level, bool enemy) {
    const int size = UnitArt::UnitSize(level);
    Painter p(size, size);
    Frame f{static_cast<float>(size)};
    const RobotLook look =
        enemy ? kRobotEnemy[static_cast<size_t>(level)] : kRobotAlly[static_cast<size_t>(level)];
    const Color metal = Hsv(look.hue, look.sat, look.val);
    const Color light = Shade(metal, 0.40f);
    const Color dark = Shade(metal, -0.35f);
    // Brightness is fixed at 0.25 before shading, not taken from the metal, so pale and dark
    // robots get equally dark outlines. Saturation is raised but capped at 1.
    const Color ink = Shade(Hsv(look.hue, std::min(1.0f, look.sat + 0.2f), 0.25f), -0.3f);
    const Color glow = enemy ? Color::Rgb(255, 40, 40) : Hsv(look.glowHue, 0.75f, 1.0f);
    const Color joint = Color::Rgb(70, 76, 92);
    const float lw = std::max(2.0f, f.L(0.02f));
    const float t = static_cast<float>(level) / 9.0f;
    // Each part passes its own top and bottom, so the highlight starts afresh on each instead of
    // running down the whole robot.
    auto metalPaint = [&](float y0, float y1) { return Paint::Vertical(y0, light, y1, dark); };

    p.Fill(Ellipse{f.P(0.5f, 0.93f), f.L(0.28f), f.L(0.045f)}, Color::Rgb(0, 0, 0, 70));

    const float bw = f.L(0.36f + 0.08f * t), bh = f.L(0.28f + 0.05f * t);
    // The torso's bottom is fixed at 0.80, so taller bodies grow upward: by is 0.52 at level 0 and
    // 0.47 at level 9. The legs and wheel can count on that edge.
    const float bx = f.L(0.5f) - bw * 0.5f, by = f.L(0.80f) - bh;
    const float hw = f.L(0.30f + 0.04f * t), hh = f.L(0.20f + 0.03f * t);
    // The head overlaps the torso by 0.02, and its centre is at 0.52, slightly toward the front.
    // Level 0 gives 0.52 - 0.20 + 0.02 = 0.34.
    const float hx = f.L(0.52f) - hw * 0.5f, hy = by - hh + f.L(0.02f);

    if (level >= 7) {
        // Jetpack with flames behind the back.
        RoundBox pack{bx - f.L(0.10f), by + f.L(0.02f), f.L(0.14f), bh * 0.8f, f.L(0.03f)};
        // The flame's centre is 0.05 below the pack, so the triangle's flat top meets the pack's
        // lower edge. The pack is painted after it and hides the part of the glow reaching upward.
        Vec2 flame{pack.x + pack.w * 0.5f, pack.y + pack.h + f.L(0.05f)};
        p.Glow(flame, f.L(0.10f), Color::Rgb(255, 170, 40, 220));
        p.Fill(Triangle({flame.x - f.L(0.035f), flame.y - f.L(0.05f)},
                        {flame.x + f.L(0.035f), flame.y - f.L(0.05f)}, {flame.x, flame.y + f.L(0.06f)}),
               Color::Rgb(255, 240, 150));
        p.FillOutlined(pack, metalPaint(pack.y, pack.y + pack.h), ink, lw);
    }

    // Locomotion: a wheel for the small ones, legs from level 2.
    if (level < 2) {
        // The wheel's top is at 0.765, above the torso's bottom at 0.80; the torso is painted
        // later and covers the overlap like an axle housing.
        Vec2 wc = f.P(0.5f, 0.84f);
        float wr = f.L(0.075f);
        p.FillOutlined(Circle{wc, wr}, Color::Rgb(60, 64, 78), ink, lw);
        p.Fill(Circle{wc, wr * 0.45f}, light);
        p.Fill(Circle{wc, wr * 0.18f}, ink);
    } else {
        for (float lx : {0.40f, 0.60f}) {
            // The hip starts 0.02 inside the torso, which is drawn over it, so no gap opens when
            // the body changes size.
            Vec2 hip{f.L(lx), by + bh - f.L(0.02f)};
            Vec2 foot{f.L(lx), f.L(0.87f)};
            p.Fill(Capsule{hip, foot, f.L(0.035f) + lw}, ink);
            p.Fill(Capsule{hip, foot, f.L(0.035f)}, joint);
            // The boot reaches 0.07 behind the leg and 0.09 ahead of it, giving it a toe that
            // points forward.
            RoundBox boot{f.L(lx) - f.L(0.07f), f.L(0.85f), f.L(0.14f) + f.L(0.02f), f.L(0.06f), f.L(0.025f)};
            p.FillOutlined(boot, metalPaint(boot.y, boot.y + boot.h), ink, lw);
        }
    }

    // Back arm.
    Vec2 backShoulder{bx + f.L(0.03f), by + f.L(0.06f)};
    // Painted before the torso so the shoulder disappears behind it and the arm reads as the far
    // one.
    p.Fill(Capsule{backShoulder, {backShoulder.x - f.L(0.05f), backShoulder.y + f.L(0.14f)}, f.L(0.03f) + lw},
           ink);
    p.Fill(Capsule{backShoulder, {backShoulder.x - f.L(0.05f), backShoulder.y + f.L(0.14f)}, f.L(0.03f)},
           joint);

    // Body.
    RoundBox torso{bx, by, bw, bh, f.L(0.05f)};
    p.FillOutlined(torso, metalPaint(by, by + bh), ink, lw);
    RoundBox plate{bx + bw * 0.15f, by + bh * 0.18f, bw * 0.7f, bh * 0.62f, f.L(0.03f)};
    p.Fill(plate, Shade(metal, -0.12f));
    p.Stroke(plate, Shade(metal, 0.25f), std::max(1.0f, lw * 0.5f));
    Vec2 chest{plate.x + plate.w * 0.5f, plate.y + plate.h * 0.5f};
    // The chest shows the tier: three lamps at levels 0 to 3, a gear at 4 to 7 and a glowing core
    // from 8.
    if (level >= 8) {
        p.Glow(chest, plate.h * 0.75f, WithAlpha(glow, 0.6f));
        p.FillOutlined(Circle{chest, plate.h * 0.28f},
                       Paint::Radial(chest, plate.h * 0.28f, Color::White(), glow), ink, lw * 0.6f);
    } else if (level >= 4) {
        float gr = plate.h * 0.40f;
        // The teeth stand between 0.72 gr and gr. The dark hub painted next covers the centre out
        // to 0.32 gr.
        p.FillOutlined(Gear(chest, gr * 0.72f, gr, 8), Shade(metal, 0.30f), ink, lw * 0.5f);
        p.Fill(Circle{chest, gr * 0.32f}, ink);
    } else {
        // Lamps at 25, 50 and 75 percent of the plate's width; just the middle one is lit.
        for (int i = 0; i < 3; ++i)
            p.Fill(Circle{{plate.x + plate.w * (0.25f + 0.25f * static_cast<float>(i)), chest.y},
                          plate.h * 0.12f},
                   i == 1 ? glow : Shade(metal, 0.3f));
    }
    if (level >= 8)
        for (float rx : {0.08f, 0.92f})
            for (float ry : {0.12f, 0.88f})
                p.Fill(Circle{{bx + bw * rx, by + bh * ry}, f.L(0.012f)}, Shade(metal, 0.5f));
    if (level >= 3) {
        // The pads go over the torso's upper corners and hide where the back arm joins.
        for (float sx : {bx + f.L(0.01f), bx + bw - f.L(0.01f)})
            p.FillOutlined(Ellipse{{sx, by + f.L(0.03f)}, f.L(0.07f), f.L(0.045f)},
                           metalPaint(by - f.L(0.04f), by + f.L(0.07f)), ink, lw);
    }

    // Neck and head.
    p.Fill(RoundBox{f.L(0.47f), hy + hh - f.L(0.02f), f.L(0.08f), f.L(0.05f), 0}, joint);
    RoundBox head{hx, hy, hw, hh, f.L(0.045f + 0.02f * t)};
    // Antennas first, so they sit behind the head's outline.
    int antennas = level >= 5 ? 2 : 1;
    for (int i = 0; i < antennas; ++i) {
        // A single antenna stands at 45 percent of the head's width, a pair at 30 and 70 percent.
        // The foot is 0.01 inside the head, which is painted afterwards.
        Vec2 a{hx + hw * (antennas == 1 ? 0.45f : 0.3f + 0.4f * static_cast<float>(i)), hy + f.L(0.01f)};
        // The first antenna leans back and the second forward, so a pair forms a V.
        Vec2 b{a.x + f.L(i == 0 ? -0.03f : 0.03f), hy - f.L(0.09f + 0.03f * t)};
        p.Fill(Capsule{a, b, f.L(0.012f) + lw * 0.6f}, ink);
        p.Fill(Capsule{a, b, f.L(0.012f)}, joint);
        p.Glow(b, f.L(0.05f), WithAlpha(glow, 0.5f));
        p.FillOutlined(Circle{b, f.L(0.025f)}, glow, ink, lw * 0.6f);
    }
    p.FillOutlined(head, metalPaint(hy, hy + hh), ink, lw);
    if (level >= 9) {
        const Color gold = enemy ? Color::Rgb(150, 150, 160) : Color::Rgb(255, 215, 80);
        Polygon crest{{{hx + hw * 0.25f, hy + f.L(0.01f)},
                       {hx + hw * 0.35f, hy - f.L(0.07f)},
                       {hx + hw * 0.5f, hy - f.L(0.02f)},
                       {hx + hw * 0.65f, hy - f.L(0.08f)},
                       {hx + hw * 0.8f, hy + f.L(0.01f)}}};
        p.FillOutlined(crest, Paint::Vertical(hy - f.L(0.08f), Shade(gold, 0.3f), hy, Shade(gold, -0.25f)),
                       ink, lw);
    }
    // Visor with glowing eyes, toward the front.
    RoundBox visor{hx + hw * 0.22f, hy + hh * 0.25f, hw * 0.70f, hh * 0.45f, hh * 0.2f};
    // The visor runs from 22 to 92 percent of the head's width; that forward shift is what makes
    // the face look to the right.
    p.FillOutlined(
        visor, Paint::Vertical(visor.y, Color::Rgb(30, 36, 56), visor.y + visor.h, Color::Rgb(12, 14, 24)),
        ink, lw * 0.5f);
    float er = visor.h * 0.28f;
    for (float ex : {0.45f, 0.78f}) {
        Vec2 ec{visor.x + visor.w * ex, visor.y + visor.h * 0.5f};
        p.Glow(ec, er * 2.2f, WithAlpha(glow, 0.55f));
        if (enemy)
            p.Fill(Polygon{{{ec.x - er, ec.y - er * 0.7f},
                            {ec.x + er, ec.y - er * 0.1f},
                            {ec.x + er, ec.y + er * 0.7f},
                            {ec.x - er, ec.y + er * 0.7f}}},
                   glow);
        else
            p.Fill(Circle{ec, er}, Paint::Radial(ec, er, Color::White(), glow));
    }
    p.Fill(RoundBox{visor.x + visor.w * 0.1f, visor.y + visor.h * 0.12f, visor.w * 0.35f, visor.h * 0.15f,
                    visor.h * 0.07f},
           Color::Rgb(255, 255, 255, 70));
    // Ear bolt.
    p.FillOutlined(Circle{{hx + hw * 0.1f, hy + hh * 0.5f}, f.L(0.025f)}, Shade(metal, 0.2f), ink, lw * 0.6f);

    // Front arm cannon, larger with each level; twin barrels from level 6.
    if (level >= 1) {
        Vec2 shoulder{bx + bw - f.L(0.04f), by + f.L(0.07f)};
        Vec2 elbow{shoulder.x + f.L(0.06f), shoulder.y + f.L(0.08f)};
        p.Fill(Capsule{shoulder, elbow, f.L(0.03f) + lw}, ink);
        p.Fill(Capsule{shoulder, elbow, f.L(0.03f)}, joint);
        float cl = f.L(0.14f + 0.08f * t), ch = f.L(0.065f + 0.03f * t);
        // The casing starts 0.03 behind the elbow and is centred on its height, so it hides the
        // joint.
        RoundBox cannon{elbow.x - f.L(0.03f), elbow.y - ch * 0.5f, cl, ch, ch * 0.3f};
        int barrels = level >= 6 ? 2 : 1;
        for (int i = 0; i < barrels; ++i) {
            // Twin barrels sit 0.25 ch above and below the axis. Each is 0.36 ch high, which
            // leaves 0.14 ch between them for the outlines.
            float off = barrels == 1 ? 0.0f : (i == 0 ? -0.25f : 0.25f) * ch;
            // A barrel begins at 70 percent of the casing and ends at 115, so the casing painted
            // later leaves about 15 percent showing. At level 9 the muzzle is near 0.963 of the
            // image; longer barrels would soon be cut off at the edge.
            RoundBox barrel{cannon.x + cl * 0.7f, elbow.y + off - ch * 0.18f, cl * 0.45f, ch * 0.36f,
                            ch * 0.1f};
            p.FillOutlined(barrel, Shade(metal, -0.2f), ink, lw * 0.7f);
            p.Fill(Circle{{barrel.x + barrel.w, barrel.y + barrel.h * 0.5f}, barrel.h * 0.32f}, glow);
        }
        p.FillOutlined(cannon, metalPaint(cannon.y, cannon.y + cannon.h), ink, lw);
        p.Fill(RoundBox{cannon.x + cl * 0.2f, cannon.y + ch * 0.2f, cl * 0.12f, ch * 0.6f, 1}, glow, 0.85f);
    } else {
        // Level 0 carries no cannon and gets a plain hand instead.
        Vec2 shoulder{bx + bw - f.L(0.03f), by + f.L(0.07f)};
        Vec2 hand{shoulder.x + f.L(0.07f), shoulder.y + f.L(0.10f)};
        p.Fill(Capsule{shoulder, hand, f.L(0.03f) + lw}, ink);
        p.Fill(Capsule{shoulder, hand, f.L(0.03f)}, joint);
        p.FillOutlined(Circle{hand, f.L(0.04f)}, light, ink, lw);
    }
    if (enemy) p.FlipX();
    return p.Take();
}

// The side grows from 48 pixels at level 0 to 102 at level 9. The bolt points right, so whoever
// places it has to rotate it toward its target.
Image DrawProjectile(int level) {
    const int size = 48 + 6 * level;
    Painter p(size, size);
    const float s = static_cast<float>(size);
    const Color core = Hsv(kRobotAlly[static_cast<size_t>(level)].glowHue, 0.8f, 1.0f);
    // Ahead of the middle, to leave room for the trail, which starts at 0.04 of the side.
    Vec2 c{s * 0.62f, s * 0.5f};
    p.Glow(c, s * 0.38f, WithAlpha(core, 0.7f));
    // A fading trail behind the bolt.
    Polygon trail{{{s * 0.04f, s * 0.5f}, {c.x, c.y - s * 0.16f}, {c.x, c.y + s * 0.16f}}};
    // Both gradient points have y 0, so the colour changes along x alone: clear at the tail, 0.8
    // opaque at the bolt.
    p.Fill(trail, Paint::Linear({s * 0.04f, 0}, WithAlpha(core, 0), {c.x, 0}, WithAlpha(core, 0.8f)));
    p.Fill(Ellipse{c, s * 0.22f, s * 0.16f},
           Paint::Radial({c.x + s * 0.05f, c.y}, s * 0.22f, Color::White(), core));
    if (level >= 5)
        for (int i = 0; i < 4; ++i) {
            // Angles of 45, 135, 225 and 315 degrees make a diagonal cross of sparks that doesn't
            // run along the trail.
            float a = kPi * 0.5f * static_cast<float>(i) + kPi * 0.25f;
            p.Fill(Capsule{c, {c.x + std::cos(a) * s * 0.30f, c.y + std::sin(a) * s * 0.30f}, s * 0.02f},
                   WithAlpha(Color::White(), 0.8f));
        }
    return p.Take();
}

}  // namespace

// Clamps for itself, so layout code may pass a raw level: -3 gives 160, as level 0 does. The draw
// functions take their canvas size from here, which keeps layout and image in step.
int UnitArt::UnitSize(int level) {
    return 160 + 16 * ClampLevel(level);
}

Image UnitArt::Monster(int level, bool enemy) {
    // The clamp belongs here, before the draw function uses the level as a table index.
    // Out-of-range levels get the nearest valid look instead of an error.
    return DrawMonster(ClampLevel(level), enemy);
}

Image UnitArt::Robot(int level, bool enemy) {
    return DrawRobot(ClampLevel(level), enemy);
}

Image UnitArt::Projectile(int level) {
    return DrawProjectile(ClampLevel(level));
}

}  // namespace fg::art

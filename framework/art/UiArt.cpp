/*
 * Paints the interface images in code. Each public method makes its own Painter of a fixed pixel
 * size, lays shapes on it from back to front and hands the result over with Take, so the calls
 * share no state and may come in any order. Coordinates are canvas pixels with y running down, and
 * gradient ends are given as canvas positions too, so a box that is moved or resized needs its
 * gradient ends changed with it. Button leaves its live colours to ButtonFace, and Banner writes
 * its outcome through Word, which turns the strokes from Glyph into thick segments.
 */
#include "framework/art/UiArt.hpp"

#include <cmath>
#include <string_view>
#include <vector>

#include "framework/art/ArtColor.hpp"
#include "framework/art/Painter.hpp"

namespace fg::art {
namespace {

using namespace sdf;

// The common outline colour. Outlines are mostly made by filling a grown copy of a shape with it
// and then painting the shape itself on top, so the ink has to be filled first or it would cover
// the shape.
const Color kInk = Color::Rgb(34, 30, 52);

/// A chunky button face: dark outline, a darker lip below, a gradient body and a gloss band.
void ButtonFace(Painter& p, Color base, float radius, float outline, float lip) {
    const float w = p.W(), h = p.H();
    // The box is inset by `outline` so that the grown copy still fits the canvas: 320 by 128 with
    // an outline of 5 gives a box of 310 by 118 at (5, 5).
    RoundBox shape{outline, outline, w - 2 * outline, h - 2 * outline, radius};
    p.Fill(Grow(shape, outline), kInk);
    p.Fill(shape, Shade(base, -0.35f));
    // The face is shorter than the shape by `lip`, and the dark fill below it stays visible as the
    // lip. In the 320 by 128 button with a lip of 12 the face is 106 high, leaving 12 dark rows
    // under it.
    RoundBox face{outline, outline, w - 2 * outline, h - 2 * outline - lip, radius};
    p.Fill(face, Paint::Vertical(face.y, Shade(base, 0.30f), face.y + face.h, Shade(base, -0.08f)));
    // The gloss is inset by 0.45 of the corner radius on both sides to stay clear of the rounded
    // corners. Its own radius is half its height (0.17 against 0.34), which gives it fully round
    // ends.
    RoundBox gloss{face.x + radius * 0.45f, face.y + face.h * 0.08f, face.w - radius * 0.9f, face.h * 0.34f,
                   face.h * 0.17f};
    p.Fill(gloss, Paint::Vertical(gloss.y, Color::Rgb(255, 255, 255, 120), gloss.y + gloss.h,
                                  Color::Rgb(255, 255, 255, 20)));
}

/// A stroke of a letter: a polyline in the letter's unit box (x right, y down).
using Stroke = std::vector<Vec2>;

/// Points along an elliptic arc from `fromDeg` to `toDeg` (0 = right, 90 = down).
Stroke Arc(Vec2 c, Vec2 r, float fromDeg, float toDeg) {
    // 18 steps give 19 points, both ends included. A full circle therefore turns 20 degrees per
    // segment and a half circle 10; the word drawing hides the corners well enough at its size.
    constexpr int kSteps = 18;
    Stroke s;
    for (int i = 0; i <= kSteps; ++i) {
        // With y down, growing angles turn clockwise on the screen: -90 is the top, 0 the right
        // and 90 the bottom. A `toDeg` below `fromDeg` simply runs the arc the other way.
        float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / kSteps) * 3.14159265f / 180.0f;
        s.push_back({c.x + r.x * std::cos(a), c.y + r.y * std::sin(a)});
    }
    return s;
}

// Appends `b` to a copy of `a`. Nothing marks the seam, so the last point of `a` and the first of
// `b` get joined by a straight segment; where the two coincide that segment has no length and does
// no harm.
Stroke Join(Stroke a, const Stroke& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// Block capitals for the words the art carries; a letter it lacks draws nothing.
std::vector<Stroke> Glyph(char c) {
    // Only capitals are matched, and the cases cover just the letters of VICTORY and DEFEAT.
    // Another word on a banner needs its missing letters added here first.
    switch (c) {
        case 'A':
            return {{{0, 1}, {0.5f, 0}, {1, 1}}, {{0.22f, 0.62f}, {0.78f, 0.62f}}};
        case 'C':
            // Runs backwards from the upper right, through the left side at -180, to -310, which
            // is the same direction as 50. That leaves the 100 degrees around the right side open.
            return {Arc({0.55f, 0.5f}, {0.48f, 0.5f}, -50, -310)};
        case 'D':
            // One closed path from the middle of the stem: up, along the top, round the bowl and
            // back along the bottom. The arc starts at (0.45, 0) and ends at (0.45, 1), so it
            // meets the straight parts exactly.
            return {Join({{0, 0.5f}, {0, 0}, {0.45f, 0}},
                         Join(Arc({0.45f, 0.5f}, {0.55f, 0.5f}, -90, 90), {{0, 1}, {0, 0.5f}}))};
        case 'E':
            return {{{1, 0}, {0, 0}, {0, 1}, {1, 1}}, {{0, 0.5f}, {0.8f, 0.5f}}};
        case 'F':
            return {{{1, 0}, {0, 0}, {0, 1}}, {{0, 0.5f}, {0.8f, 0.5f}}};
        case 'I':
            return {{{0.5f, 0}, {0.5f, 1}}};
        case 'O':
            return {Arc({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 360)};
        case 'R':
            // The bowl's arc is centred at y 0.27 with a radius of 0.27, so it leaves the top edge
            // at 0 and returns at 0.54, the height of the bar back to the stem. The leg is a
            // second stroke starting on that bar.
            return {Join({{0, 1}, {0, 0}, {0.55f, 0}},
                         Join(Arc({0.55f, 0.27f}, {0.42f, 0.27f}, -90, 90), {{0, 0.54f}})),
                    {{0.45f, 0.54f}, {1, 1}}};
        case 'T':
            return {{{0, 0}, {1, 0}}, {{0.5f, 0}, {0.5f, 1}}};
        case 'V':
            return {{{0, 0}, {0.5f, 1}, {1, 0}}};
        case 'Y':
            return {{{0, 0}, {0.5f, 0.5f}, {1, 0}}, {{0.5f, 0.5f}, {0.5f, 1}}};
        default:
            // No strokes, but Word still moves on by a full letter, so a space or an unknown
            // character leaves a blank of normal width.
            return {};
    }
}

/// `word` in outlined block capitals, centred on `centre`, `height` pixels tall: every letter's
/// outline first, then every fill, so no outline cuts into a neighbour.
void Word(Painter& p, std::string_view word, Vec2 centre, float height, const Paint& fill, float outline) {
    // All proportions follow the height. At 60 a letter is 37.2 wide with a gap of 16.8, so each
    // one advances by 54.
    const float w = height * 0.62f, gap = height * 0.28f, thick = height * 0.11f;
    // The last letter has no gap after it, hence the subtraction: VICTORY at height 60 takes 7 *
    // 54 - 16.8 = 361.2 pixels, inside the banner's 480-pixel band. An empty word gives a negative
    // total, which is harmless because nothing is drawn.
    const float total = static_cast<float>(word.size()) * (w + gap) - gap;
    for (float grow : {outline, 0.0f}) {
        // Both passes must start from the same x, or the fills would not lie on their outlines.
        float x = centre.x - total / 2;
        for (char ch : word) {
            for (const Stroke& stroke : Glyph(ch))
                for (size_t i = 1; i < stroke.size(); ++i) {
                    // Maps the unit box to pixels, with u.y of 0.5 landing on centre.y. The height
                    // spans the centre lines of the strokes, so their thickness and outline reach
                    // past it at the top and bottom.
                    auto at = [&](Vec2 u) { return Vec2{x + u.x * w, centre.y + (u.y - 0.5f) * height}; };
                    Capsule segment{at(stroke[i - 1]), at(stroke[i]), thick + grow};
                    if (grow > 0)
                        p.Fill(segment, kInk);
                    else
                        p.Fill(segment, fill);
                }
            x += w + gap;
        }
    }
}

}  // namespace

Image UiArt::Tile(bool highlight) {
    Painter p(160, 160);
    RoundBox outer{4, 4, 152, 152, 26};
    const Color base = Color::Rgb(122, 170, 196);
    // Growing the 4-pixel-inset box by 2 keeps the rim within the canvas.
    p.Fill(Grow(outer, 2), Color::Rgb(40, 62, 88, 220));
    p.Fill(outer, Paint::Vertical(4, Shade(base, 0.15f), 156, Shade(base, -0.25f)));
    RoundBox inner{16, 16, 128, 128, 18};
    p.Fill(inner, Paint::Radial({62, 52}, 130, Shade(base, 0.35f), Shade(base, 0.02f)));
    p.Stroke(inner, Color::Rgb(255, 255, 255, 60), 2);
    // The highlight is painted over the finished normal tile, so both variants keep the same
    // outline and can be swapped in place.
    if (highlight) {
        p.Fill(inner, Color::Rgb(255, 236, 140), 0.35f);
        p.Stroke(outer, Color::Rgb(255, 240, 120), 8);
        p.Stroke(Grow(outer, -6), Color::Rgb(255, 255, 230, 200), 3);
    }
    return p.Take();
}

Image UiArt::TileMarker() {
    Painter p(160, 160);
    // The same box as in Tile, so a marker drawn over a tile at the same size and place lines up
    // with it. Change the two together.
    RoundBox outer{4, 4, 152, 152, 26};
    p.Fill(outer, Color::Rgb(255, 255, 255, 150));
    p.Stroke(Grow(outer, -5), Color::White(), 10);
    return p.Take();
}

Image UiArt::Board() {
    Painter p(800, 640);
    RoundBox frame{6, 6, 788, 628, 48};
    p.Fill(Grow(frame, 4), kInk);
    p.Fill(frame, Paint::Vertical(6, Color::Rgb(120, 84, 58), 634, Color::Rgb(82, 54, 38)));
    // The felt is inset 24 pixels from the frame on all sides, and that uncovered strip is the
    // wooden rim.
    RoundBox felt{30, 30, 740, 580, 32};
    p.Fill(felt, Paint::Radial({400, 250}, 520, Color::Rgb(76, 122, 150), Color::Rgb(44, 72, 100)));
    p.Stroke(felt, Color::Rgb(30, 20, 16, 160), 4);
    // Bolts in the frame's corners.
    for (Vec2 c : {Vec2{20, 20}, Vec2{780, 20}, Vec2{20, 620}, Vec2{780, 620}}) {
        p.Fill(Circle{c, 8}, Color::Rgb(214, 180, 120));
        // The small light spot sits up and to the left of the bolt's centre, which makes the bolt
        // look domed.
        p.Fill(Circle{{c.x - 2, c.y - 2}, 3}, Color::Rgb(255, 236, 190));
    }
    return p.Take();
}

Image UiArt::Button(std::string_view style) {
    if (style == "disabled") {
        // A button that does nothing now: flat and washed out, no gloss and no lip, so it never
        // reads as one of the live colours (the live grey included).
        Painter p(320, 128);
        // The same box that ButtonFace gets from an outline of 5 on this canvas, so a button keeps
        // its silhouette when it is disabled.
        RoundBox shape{5, 5, 310, 118, 40};
        p.Fill(Grow(shape, 5), Color::Rgb(96, 94, 110));
        p.Fill(shape, Color::Rgb(178, 178, 186));
        p.Stroke(Grow(shape, -6), Color::Rgb(200, 200, 206), 3);
        return p.Take();
    }
    // Grey is the fallback: "gray" is not tested for, so an unknown or empty style gives the same
    // image.
    Color base = Color::Rgb(120, 128, 140);
    if (style == "green")
        base = Color::Rgb(92, 196, 76);
    else if (style == "blue")
        base = Color::Rgb(64, 150, 232);
    else if (style == "red")
        base = Color::Rgb(226, 74, 70);
    Painter p(320, 128);
    ButtonFace(p, base, 40, 5, 12);
    return p.Take();
}

Image UiArt::Panel() {
    Painter p(720, 960);
    RoundBox shape{8, 8, 704, 944, 56};
    p.Fill(Grow(shape, 6), kInk);
    p.Fill(shape, Color::Rgb(96, 82, 150));
    // Inset 14 pixels from the shape, which leaves a violet border between the ink and the cream
    // body.
    RoundBox body{22, 22, 676, 916, 44};
    p.Fill(body, Paint::Vertical(22, Color::Rgb(255, 248, 232), 938, Color::Rgb(236, 222, 198)));
    p.Stroke(body, Color::Rgb(180, 160, 130), 3);
    return p.Take();
}

Image UiArt::PanelHeader() {
    Painter p(720, 150);
    // A ribbon: folded ends behind a rounded band.
    const Color base = Color::Rgb(116, 92, 210);
    // The two ends are mirror images, with `side` turning the notch inward: its point lies at x 36
    // on the left and 684 on the right. Their inner edges at 80 and 640 lie under the band, which
    // spans 60 to 660 and is painted afterwards to hide them.
    for (float side : {-1.0f, 1.0f}) {
        float x = side < 0 ? 10.0f : 710.0f;
        float in = side < 0 ? 80.0f : 640.0f;
        Polygon tail{{{in, 40}, {x, 52}, {x + side * -26, 92}, {x, 132}, {in, 124}}};
        p.FillOutlined(tail, Shade(base, -0.3f), kInk, 5);
    }
    RoundBox band{60, 14, 600, 110, 30};
    p.Fill(Grow(band, 5), kInk);
    p.Fill(band, Paint::Vertical(14, Shade(base, 0.25f), 124, Shade(base, -0.15f)));
    p.Fill(RoundBox{86, 24, 548, 34, 17}, Color::Rgb(255, 255, 255, 60));
    return p.Take();
}

Image UiArt::ProgressBack() {
    // The same canvas size as ProgressFill, so the two images can be stacked without an offset.
    Painter p(612, 41);
    RoundBox shape{2, 2, 608, 37, 18};
    p.Fill(Grow(shape, 2), kInk);
    p.Fill(shape, Paint::Vertical(2, Color::Rgb(30, 30, 48), 39, Color::Rgb(60, 60, 86)));
    return p.Take();
}

Image UiArt::ProgressFill() {
    Painter p(612, 41);
    // Inset 2 pixels further than the trough in ProgressBack, so a dark margin remains around the
    // fill.
    RoundBox shape{4, 4, 604, 33, 16};
    p.Fill(shape, Paint::Vertical(4, Color::Rgb(170, 240, 90), 37, Color::Rgb(60, 170, 50)));
    p.Fill(RoundBox{14, 8, 584, 9, 4}, Color::Rgb(255, 255, 255, 110));
    return p.Take();
}

Image UiArt::HealthBack() {
    // Shares its canvas size with HealthFill, whose box is 2 pixels smaller on all sides.
    Painter p(128, 20);
    RoundBox shape{1, 1, 126, 18, 8};
    p.Fill(Grow(shape, 1), kInk);
    p.Fill(shape, Color::Rgb(40, 36, 52));
    return p.Take();
}

Image UiArt::HealthFill() {
    Painter p(128, 20);
    RoundBox shape{3, 3, 122, 14, 6};
    p.Fill(shape, Paint::Vertical(3, Color::White(), 17, Color::Rgb(200, 200, 200)));
    p.Fill(RoundBox{6, 5, 116, 4, 2}, Color::Rgb(255, 255, 255, 160));
    return p.Take();
}

Image UiArt::Toggle(bool on) {
    Painter p(160, 80);
    RoundBox track{4, 4, 152, 72, 36};
    p.Fill(Grow(track, 3), kInk);
    Color base = on ? Color::Rgb(92, 196, 76) : Color::Rgb(150, 150, 164);
    // Darker at the top and lighter at the bottom, the reverse of the raised buttons, so the track
    // looks sunken.
    p.Fill(track, Paint::Vertical(4, Shade(base, -0.2f), 76, Shade(base, 0.15f)));
    // The two positions mirror each other about the middle, 80 plus or minus 36.
    Vec2 knob{on ? 116.0f : 44.0f, 40};
    // The shadow goes down before the knob and 3 pixels lower. Its lowest point, 40 + 3 + 30 = 73,
    // stays within the track, which ends at 76.
    p.Fill(Circle{{knob.x, knob.y + 3}, 30}, Color::Rgb(0, 0, 0, 60));
    p.FillOutlined(Circle{knob, 28},
                   Paint::Radial({knob.x - 8, knob.y - 10}, 36, Color::White(), Color::Rgb(220, 220, 230)),
                   kInk, 3);
    return p.Take();
}

Image UiArt::Tab(bool active) {
    Painter p(240, 110);
    Color base = active ? Color::Rgb(255, 196, 64) : Color::Rgb(120, 112, 160);
    RoundBox shape{5, 5, 230, 120, 30};  // runs off the bottom: a tab is rounded on top only
    p.Fill(Grow(shape, 5), kInk);
    // The gradient ends at the canvas edge, 110, and not at the box's bottom, 125, so its whole
    // range is visible.
    p.Fill(shape, Paint::Vertical(5, Shade(base, 0.3f), 110, Shade(base, -0.1f)));
    p.Fill(RoundBox{24, 14, 192, 24, 12}, Color::Rgb(255, 255, 255, active ? 110 : 50));
    return p.Take();
}

Image UiArt::Banner(bool win) {
    Painter p(640, 200);
    Color base = win ? Color::Rgb(255, 184, 40) : Color::Rgb(110, 120, 150);
    for (float side : {-1.0f, 1.0f}) {
        float x = side < 0 ? 10.0f : 630.0f;
        float in = side < 0 ? 110.0f : 530.0f;
        // Mirrored ribbon ends with the notch at x 40 and 600. They reach 30 pixels under the
        // band, so the band has to be painted after them.
        Polygon tail{{{in, 80}, {x, 92}, {x - side * 30, 132}, {x, 172}, {in, 164}}};
        p.FillOutlined(tail, Shade(base, -0.35f), kInk, 5);
    }
    // The band starts at y 60 to leave room above for the stars or the shield, which are painted
    // later and overlap its top edge.
    RoundBox band{80, 60, 480, 110, 24};
    p.Fill(Grow(band, 5), kInk);
    p.Fill(band, Paint::Vertical(60, Shade(base, 0.3f), 170, Shade(base, -0.15f)));
    if (win) {
        const float xs[3] = {230, 320, 410};
        const float ys[3] = {48, 32, 48};
        const float rs[3] = {30, 40, 30};
        for (int i = 0; i < 3; ++i) {
            // The inner radius is 0.45 of the outer one, so the stars keep their shape at both
            // sizes: 40 gives 18 and 30 gives 13.5.
            p.FillOutlined(Star({xs[i], ys[i]}, rs[i] * 0.45f, rs[i]),
                           Paint::Vertical(ys[i] - rs[i], Color::Rgb(255, 246, 150), ys[i] + rs[i],
                                           Color::Rgb(255, 170, 20)),
                           kInk, 4);
        }
    } else {
        // A broken shield above a grey ribbon.
        Polygon shield{{{280, 10}, {360, 10}, {360, 50}, {320, 80}, {280, 50}}};
        p.FillOutlined(shield, Color::Rgb(150, 160, 180), kInk, 4);
        // The crack is a thin zigzag in the outline colour, painted over the shield after its
        // fill.
        p.Fill(
            Polygon{{{322, 10}, {312, 36}, {328, 46}, {316, 78}, {322, 78}, {336, 44}, {320, 34}, {330, 10}}},
            kInk);
    }
    // The outcome in words on the band.
    const float textY = 120;
    if (win)
        Word(p, "VICTORY", {320, textY}, 60,
             Paint::Vertical(textY - 30, Color::White(), textY + 30, Color::Rgb(255, 236, 170)), 5);
    else
        Word(p, "DEFEAT", {320, textY}, 60,
             Paint::Vertical(textY - 30, Color::Rgb(236, 238, 246), textY + 30, Color::Rgb(190, 196, 214)),
             5);
    return p.Take();
}

Image UiArt::WheelSegment(bool selected) {
    // Radius 360, 45 degrees: the tip sits at the bottom centre so a wheel rotates each copy about
    // the pivot (0.5, 1).
    const float r = 360;
    // The width is the chord of a 45-degree slice, 2 * 360 * sin(22.5) = 275.5, rounded up to 276,
    // plus 8 pixels of margin: 284.
    const int w = static_cast<int>(std::ceil(2 * r * std::sin(22.5f * 3.14159265f / 180.0f))) + 8;
    Painter p(w, static_cast<int>(r) + 4);
    Vec2 tip{p.W() * 0.5f, r + 2};
    // Starts at -112.5 and sweeps 45 degrees, so the slice is centred on -90, straight up. The
    // radius of 356 leaves room for the 3 pixels of ink added around it.
    Pie slice{tip, r - 4, -90 - 22.5f, 45};
    Color base = selected ? Color::Rgb(255, 210, 70) : Color::Rgb(250, 244, 236);
    p.Fill(Grow(slice, 3), kInk);
    // Shading runs outward from the tip, the point the copies turn about, so neighbouring slices
    // match along their shared edges.
    p.Fill(slice, Paint::Radial(tip, r, Shade(base, -0.12f), Shade(base, 0.25f)));
    if (selected) p.Stroke(Grow(slice, -8), Color::Rgb(255, 255, 220, 220), 6);
    return p.Take();
}

Image UiArt::WheelPointer() {
    Painter p(96, 120);
    // The triangle points down, with its tip at (48, 110).
    Polygon arrow{{{10, 14}, {86, 14}, {48, 110}}};
    p.FillOutlined(arrow, Paint::Vertical(14, Color::Rgb(255, 110, 90), 110, Color::Rgb(200, 30, 40)), kInk,
                   6);
    p.Fill(Circle{{48, 34}, 10}, Color::Rgb(255, 240, 220));
    return p.Take();
}

Image UiArt::Dot() {
    Painter p(64, 64);
    // The outer colour is white with zero alpha, so the halo fades out without darkening. The
    // smaller disc on top makes the middle denser.
    p.Fill(Circle{{32, 32}, 30}, Paint::Radial({32, 32}, 31, Color::White(), Color{1, 1, 1, 0.0f}));
    p.Fill(Circle{{32, 32}, 18}, Paint::Radial({32, 32}, 18, Color::White(), Color{1, 1, 1, 0.6f}));
    return p.Take();
}

}  // namespace fg::art

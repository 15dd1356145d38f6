#pragma once
// The pieces of the smaller screens, drawn by code: the level strip's dots, the calendar's day
// cells and corner marks, the mission rows, a tick, an unlit star and the locked look of a unit
// (its silhouette).
#include "engine/render/Image.hpp"

namespace fg::art {

class ScreenArt {
public:
    enum class DotLook { locked, finished, current };
    static Image StripDot(DotLook look);
    static Image DayCell(bool today);
    /// The corner mark of a day cell (a ribbon fold).
    static Image DayCorner(bool today);
    static Image MissionRow(bool claimed);
    static Image Tick();
    static Image StarOff();
    /// The unit picture as a dark silhouette with a faint rim: a level not yet reached.
    static Image Silhouette(const Image& unit);
    /// A boss's mark on the level strip: the enemy's picture on a red disc, 96 pixels square.
    static Image BossIcon(const Image& enemy);
    /// `src` box-filtered down (or sampled up) to `size` x `size`.
    static Image Scaled(const Image& src, int size);
};

}  // namespace fg::art

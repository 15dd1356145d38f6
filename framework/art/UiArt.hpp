#pragma once
// The interface pieces, drawn by code: board tiles and the board, rounded buttons, panels, bars,
// switches, tabs, banners, the wheel's segments and pointer, and the particle dot. Bar and
// health fills are light so that a tint gives them their colour.
#include <string_view>

#include "engine/render/Image.hpp"

namespace fg::art {

class UiArt {
public:
    static Image Tile(bool highlight);
    /// The drop marker: white, so the verdict colour it is tinted with shows as it is; a strong
    /// rim and a lighter middle that lets the unit under it show.
    static Image TileMarker();
    static Image Board();
    /// `style`: "green", "blue", "gray" or "red".
    static Image Button(std::string_view style);
    static Image Panel();
    static Image PanelHeader();
    static Image ProgressBack();
    static Image ProgressFill();
    static Image HealthBack();
    static Image HealthFill();
    static Image Toggle(bool on);
    static Image Tab(bool active);
    static Image Banner(bool win);
    /// One 45-degree slice of an eight-part wheel, its tip at the bottom centre.
    static Image WheelSegment(bool selected);
    static Image WheelPointer();
    /// A soft white disc for particles, tinted when drawn.
    static Image Dot();
};

}  // namespace fg::art

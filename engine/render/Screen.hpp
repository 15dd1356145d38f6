#pragma once
// The window and how the 1080 x 1920 portrait canvas sits in it: scaled uniformly to fit and
// centred, with bars on the two long or two short sides (letterboxing).
//
// Three spaces meet here:
//  - screen: window pixels, origin bottom left, y up (what Input reports);
//  - canvas: reference pixels 1080 x 1920, origin top left, y down (what RenderList holds);
//  - the backend draws canvas pixels at `canvas * CanvasScale() + CanvasOffset()` in window
//    pixels with the origin at the top left.
#include "engine/core/Vec.hpp"

namespace fg {

class Screen {
public:
    /// Window size in pixels; 1080 x 1920 until a backend sets it.
    static int width();
    static int height();
    /// Called by the backend when the window is created or resized. Sizes below 1 become 1.
    static void SetSize(int w, int h);
    /// Window pixels per canvas pixel.
    static float CanvasScale();
    /// Top-left corner of the canvas in window pixels (origin top left).
    static Vec2 CanvasOffset();
    /// The canvas's area in window pixels (origin top left).
    static Rect CanvasViewport();
    /// Screen point (bottom-left origin) to canvas pixels; points in the bars fall outside
    /// 0..1080 / 0..1920.
    static Vec2 ScreenToCanvas(Vec2 screen);
    static Vec2 CanvasToScreen(Vec2 canvas);
};

}  // namespace fg

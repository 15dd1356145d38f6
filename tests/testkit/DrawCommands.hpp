#pragma once
// Draw commands for the drawing tests, as a scene would add them.
#include <cstdint>

#include "engine/render/RenderList.hpp"

namespace fg::test {

/// Sprite `id` drawn upright into `dest` (canvas pixels), tinted.
inline DrawCommand SpriteAt(uint32_t id, Rect dest, Color tint = Color::White()) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Sprite;
    c.spriteId = id;
    c.dest = dest;
    c.color = tint;
    return c;
}

/// A rectangle filled with `color`.
inline DrawCommand RectAt(Rect dest, Color color) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Rect;
    c.dest = dest;
    c.color = color;
    return c;
}

}  // namespace fg::test

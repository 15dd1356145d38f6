#pragma once
// What one frame draws, in canvas pixels of the 1080 x 1920 portrait reference canvas (origin
// top left, y down). The scene side (world sprites through the camera, world text, particles,
// then the UI tree) fills it in draw order; a backend scales it to the window and draws it.
// The headless backend keeps it for tests to inspect.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vec.hpp"

namespace fg {

constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;

enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial360 };
enum class TextAlign : uint8_t { Left, Center, Right };

struct DrawCommand {
    enum class Kind : uint8_t { Sprite, Rect, Text } kind = Kind::Sprite;
    Rect dest;              // canvas pixels, before rotation
    Vec2 pivot{0.5f, 0.5f}; // rotation centre, as a fraction of dest
    float rotation = 0;     // degrees, counter-clockwise on screen
    Color color;            // tint (sprites), fill colour (rects), text colour (text)
    uint32_t spriteId = 0;  // Sprite: the SpriteRegistry id
    bool flipX = false;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;   // 0..1 of the fill method; horizontal fills from the left,
                            // vertical from the bottom, radial360 clockwise from the top
    // Text: one line (breaks only at '\n'), vertically centred in dest; Left starts at dest.x,
    // Center centres on the middle of dest, Right ends at dest.x + dest.width. World text has a
    // zero-width dest, so the line starts at, centres on or ends at that x. fontSize is the
    // line height in canvas pixels.
    std::string text;
    float fontSize = 32;
    TextAlign align = TextAlign::Center;
    bool outline = false;
    Color outlineColor = Color::Black();
};

class RenderList {
public:
    /// Empties the list; the heap buffers of its texts are kept for the next frame's texts.
    void Clear() {
        for (DrawCommand& c : commands)
            if (c.text.capacity() > std::string().capacity()) spareTexts.push_back(std::move(c.text));
        commands.clear();
    }
    void Add(DrawCommand c) { commands.push_back(std::move(c)); }
    /// Appends a command with default settings and returns it.
    DrawCommand& Next() { return commands.emplace_back(); }
    /// Sets a command's text in a buffer kept from an earlier frame, so a steady frame's texts do
    /// not allocate.
    void SetText(DrawCommand& c, const std::string& text) {
        if (text.size() > c.text.capacity() && !spareTexts.empty()) {
            c.text = std::move(spareTexts.back());
            spareTexts.pop_back();
        }
        c.text.assign(text);
    }
    const std::vector<DrawCommand>& Commands() const { return commands; }
    /// Background colour of the frame.
    Color clearColor = Color::Rgb(40, 44, 62);

private:
    std::vector<DrawCommand> commands;
    std::vector<std::string> spareTexts;
};

}  // namespace fg

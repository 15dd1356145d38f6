#pragma once
// Pixel images the game generates at start (sprites, icons, dots) and the registry that names
// them. Backends turn a registered image into a texture the first time they draw it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vec.hpp"

namespace fg {

/// RGBA8, rows top to bottom, straight (not premultiplied) alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0) {}
    uint8_t* Pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4]; }
    const uint8_t* Pixel(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    }
};

/// A named image. `id` is stable for the run; `version` grows when the pixels are replaced so
/// backends know to re-upload.
struct Sprite {
    uint32_t id = 0;
    std::string name;
    std::shared_ptr<const Image> image;
    uint32_t version = 0;
    /// Pixels per world unit when the sprite is drawn at its native size.
    float pixelsPerUnit = 100.0f;
    Vec2 Size() const { return image ? Vec2{float(image->width), float(image->height)} : Vec2{}; }
};

class SpriteRegistry {
public:
    /// Adds or replaces the sprite `name`; returns it. Main thread.
    static std::shared_ptr<Sprite> Register(const std::string& name, Image image, float pixelsPerUnit = 100.0f);
    /// The sprite `name`, or nullptr (logged once per name) when none was registered.
    static std::shared_ptr<Sprite> Get(const std::string& name);
    static std::shared_ptr<Sprite> GetById(uint32_t id);
    static bool Has(const std::string& name);
    static void Clear();
};

}  // namespace fg

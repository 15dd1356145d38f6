#pragma once
// Pixel images the game generates (sprites, icons, dots) and the registry that names them.
// A sprite is registered either with its pixels or with the recipe that draws them: a recipe
// runs the first time anything needs the pixels (its size, a texture), so start-up draws only
// what the first frame shows. Backends turn a sprite into a texture the first time they draw
// it; once a texture holds a recipe's pixels they are freed, and drawn again should anyone ask.
#include <cstdint>
#include <functional>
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

/// Draws a sprite's pixels; the same pixels on every call.
using SpriteRecipe = std::function<Image()>;

/// A named image. `id` is stable for the run; `version` grows when the pixels are replaced.
class Sprite {
public:
    uint32_t id = 0;
    std::string name;
    uint32_t version = 0;
    /// Pixels per world unit when the sprite is drawn at its native size.
    float pixelsPerUnit = 100.0f;

    /// The pixels, drawn now by the recipe when they are not in memory. Main thread.
    std::shared_ptr<const Image> Pixels() const;
    /// Width and height in pixels (the recipe runs once if it never has). Main thread.
    Vec2 Size() const;
    int Width() const { return static_cast<int>(Size().x); }
    int Height() const { return static_cast<int>(Size().y); }
    /// Whether the pixels are in memory now.
    bool HasPixels() const { return image != nullptr; }
    /// Whether a recipe can draw the pixels again.
    bool HasRecipe() const { return static_cast<bool>(recipe); }
    /// Frees the pixels when the recipe can draw them again (a texture holds them now); a
    /// sprite registered with its pixels keeps them. Main thread.
    void ReleasePixels();
    /// Unique in the run for each registration of pixels or recipe, never reused (also across
    /// SpriteRegistry::Clear): backends compare it to know whether their texture is current.
    uint64_t Revision() const { return revision; }

private:
    friend class SpriteRegistry;
    mutable std::shared_ptr<const Image> image;
    mutable int width = -1, height = -1;
    SpriteRecipe recipe;
    uint64_t revision = 0;
};

class SpriteRegistry {
public:
    /// Adds or replaces the sprite `name` with these pixels; returns it. Main thread.
    static std::shared_ptr<Sprite> Register(const std::string& name, Image image, float pixelsPerUnit = 100.0f);
    /// Adds or replaces the sprite `name` with the recipe that draws it; nothing is drawn yet.
    /// Main thread.
    static std::shared_ptr<Sprite> RegisterRecipe(const std::string& name, SpriteRecipe recipe,
                                                  float pixelsPerUnit = 100.0f);
    /// The sprite `name`, or nullptr (logged once per name) when none was registered.
    static std::shared_ptr<Sprite> Get(const std::string& name);
    static std::shared_ptr<Sprite> GetById(uint32_t id);
    static bool Has(const std::string& name);
    /// Grows whenever a name is registered that the registry does not hold, so a holder of a
    /// name not registered yet looks again only then, not on every read.
    static uint64_t NamesVersion();
    /// Recipe sprites whose pixels were never drawn, in registration order, so a backend can
    /// make their textures ahead of need a few at a time. Main thread.
    static std::shared_ptr<Sprite> NextNeverDrawn();
    static void Clear();
};

}  // namespace fg

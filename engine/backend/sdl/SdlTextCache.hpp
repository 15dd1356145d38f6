#pragma once
// Text on SDL2_ttf: one font per line height (and outline width), and a cache of finished text
// textures (or, for the software rasterizer, images) keyed by text, size, colour and outline, so a label that does not change costs one
// texture copy per frame and no allocation. Entries no longer drawn are dropped when the cache grows large
// (floating damage numbers make new strings all the time).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/render/RasterImage.hpp"
#include "engine/render/RenderList.hpp"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace fg {

class SdlTextCache {
public:
    /// Entries beyond this count that were not drawn in the current frame are freed.
    static constexpr size_t kMaxEntries = 384;
    /// Open fonts beyond this count that were not used in the current frame are closed (a size
    /// animation opens a font per size it passes through).
    static constexpr size_t kMaxFonts = 24;

    /// `fontPath` empty: no text is drawn (the lookup has logged why). `renderer` null: the
    /// lines are kept as images for the software rasterizer (LineImage), not as textures.
    SdlTextCache(SDL_Renderer* renderer, std::string fontPath);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    /// Draws a Text command; `scale` and `offset` map canvas pixels to the target.
    void Draw(const DrawCommand& cmd, float scale, Vec2 offset);
    /// Without a renderer: a Text command's line as a premultiplied image in the text's colour,
    /// rasterised for `scale`; nullptr when there is nothing to draw.
    const RasterImage* LineImage(const DrawCommand& cmd, float scale);
    /// Ends a frame: trims the cache.
    void EndFrame();

    /// Whether a font could be opened (false once opening failed or there is no font).
    bool HasFont() const { return !fontPath.empty() && !fontFailed; }
    size_t Count() const { return entries.size(); }
    size_t FontCount() const { return fonts.size(); }
    /// Memory held by the lines kept as images, in bytes.
    size_t ImageBytes() const;

private:
    /// What makes two text textures the same. `Text` is std::string in the map and
    /// std::string_view for a lookup, so finding a label that is drawn already allocates nothing.
    template <class Text>
    struct KeyOf {
        int pixelSize = 0;
        uint32_t color = 0;
        uint32_t outlineColor = 0;
        bool outline = false;
        int align = 0;
        Text text;
    };
    using Key = KeyOf<std::string>;
    using KeyView = KeyOf<std::string_view>;
    struct KeyHash {
        using is_transparent = void;
        template <class Text>
        size_t operator()(const KeyOf<Text>& k) const {
            size_t h = std::hash<std::string_view>{}(std::string_view(k.text));
            for (uint64_t v : {uint64_t(unsigned(k.pixelSize)), uint64_t(k.color), uint64_t(k.outlineColor),
                               uint64_t(k.outline), uint64_t(unsigned(k.align))})
                h = (h ^ v) * 0x100000001B3ull;
            return h;
        }
    };
    struct KeyEqual {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const KeyOf<A>& a, const KeyOf<B>& b) const {
            return a.pixelSize == b.pixelSize && a.color == b.color && a.outlineColor == b.outlineColor &&
                   a.outline == b.outline && a.align == b.align && std::string_view(a.text) == std::string_view(b.text);
        }
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::unique_ptr<RasterImage> image;
        int width = 0, height = 0;
        uint64_t lastFrame = 0;
    };
    /// The font whose lines are `lineHeight` pixels tall, with `outline` pixels of outline.
    TTF_Font* Font(int lineHeight, int outline);
    Entry* Make(const DrawCommand& cmd, int pixelSize, const KeyView& key);
    /// The entry of a Text command at `scale`, made when new; nullptr when nothing is drawn.
    Entry* Find(const DrawCommand& cmd, float scale);

    SDL_Renderer* renderer;
    std::string fontPath;
    bool fontFailed = false;
    bool ttfReady = false;
    float pointsPerPixel = 0;  // measured on first use
    struct OpenFont {
        TTF_Font* font = nullptr;
        uint64_t lastFrame = 0;
    };
    std::map<std::pair<int, int>, OpenFont> fonts;
    std::unordered_map<Key, Entry, KeyHash, KeyEqual> entries;
    uint64_t frame = 1;
};

}  // namespace fg

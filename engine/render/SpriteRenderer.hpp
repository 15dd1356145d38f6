#pragma once
// Draws one sprite in the world, centred on its object, through the main camera. The drawn size
// is in world units (the sprite's native size unless set), scaled by the object's scale and
// rotated with it; a negative x scale mirrors it like flipX. Lower sortingOrder draws first;
// equal orders draw in creation order.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/render/WorldDrawList.hpp"
#include "engine/render/FigurePose.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/SpriteSlot.hpp"

namespace fg {

class SpriteRenderer final : public Component {
public:
    SpriteRenderer();

    Color color = Color::White();
    int sortingOrder = 0;
    bool flipX = false;
    /// The point of the sprite that sits on the object's position, as fractions of the drawn
    /// size from the sprite's left and bottom edges; (0.5, 0.5), the centre, by default. A bar
    /// with its pivot at (0, 0.5) keeps its left end in place when its width changes. It
    /// mirrors with the object (a negative x scale puts the pivot on the right edge).
    Vec2 pivot{0.5f, 0.5f};
    /// Written by an animated figure on the same object (SkeletonAnimation); identity otherwise.
    FigurePose pose;

    void SetSprite(std::shared_ptr<Sprite> s);
    /// Looks the sprite up in the SpriteRegistry; a name registered later is picked up when drawn.
    void SetSprite(const std::string& name);
    /// The sprite drawn, or nullptr (nothing is drawn then).
    const std::shared_ptr<Sprite>& sprite() const { return slot.Get(); }

    /// Drawn size in world units; until SetSize, the sprite's pixels / pixelsPerUnit.
    Vec2 size() const;
    void SetSize(Vec2 worldSize);
    /// Back to the sprite's native size.
    void ResetSize() { hasSize = false; }

    uint64_t sequence() const { return seq; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SpriteSlot slot;
    Vec2 explicitSize{};
    bool hasSize = false;
    uint64_t seq;
    WorldDrawList::Listing listing{*this, WorldDrawList::Kind::Sprite, sortingOrder, seq};
};

}  // namespace fg

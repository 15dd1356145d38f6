#pragma once
// A sprite (or a plain colour rectangle when it has none) filling its UI node's rectangle.
// `preserveAspect` fits the sprite inside the rectangle without stretching. A fill method
// shows only `fillAmount` of it: Horizontal from the left, Radial360 sweeping clockwise from
// the top. The override sprite, when set, is drawn instead of `sprite` (a button's pressed or
// disabled look).
#include <memory>
#include <string>

#include "engine/render/FigurePose.hpp"
#include "engine/render/RenderList.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteSlot.hpp"
#include "engine/ui/UIGraphic.hpp"

namespace fg {

class UIImage final : public UIGraphic {
public:
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    /// Written by an animated figure on the same object (SkeletonGraphic); identity otherwise.
    FigurePose pose;

    std::shared_ptr<Sprite> sprite() const;
    void SetSprite(std::shared_ptr<Sprite> s);
    /// Looks the sprite up in the SpriteRegistry; a name registered later is picked up when drawn.
    void SetSprite(const std::string& name);
    std::shared_ptr<Sprite> overrideSprite;
    /// The sprite drawn: the override when set, else `sprite`.
    std::shared_ptr<Sprite> activeSprite() const { return overrideSprite ? overrideSprite : sprite(); }

    /// Sizes the node to the sprite's pixels (scaled from its pixelsPerUnit to the canvas's
    /// 100 pixels per unit). Needs a UINode on the object; without a sprite nothing changes.
    void SetNativeSize();

private:
    SpriteSlot slot;
};

}  // namespace fg

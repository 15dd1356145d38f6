/*
 * Passes the sprite and the pose to one SpriteRenderer, and does nothing when there is none.
 */
#include "engine/animation/SkeletonAnimation.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace fg {

// The own object wins over its children, and the result is kept, so the search runs again only
// while `target` tests false.
SpriteRenderer* SkeletonAnimation::Target() {
    if (!target) {
        SpriteRenderer* r = gameObject().GetComponent<SpriteRenderer>();
        if (!r) r = gameObject().GetComponentInChildren<SpriteRenderer>(true);
        target = r;
    }
    return target.Get();
}

void SkeletonAnimation::ApplySprite(const std::string& sprite) {
    if (sprite.empty()) return;
    if (SpriteRenderer* r = Target()) r->SetSprite(sprite);
}

void SkeletonAnimation::ApplyPose(const FigurePose& pose) {
    if (SpriteRenderer* r = Target()) r->pose = pose;
}

}  // namespace fg

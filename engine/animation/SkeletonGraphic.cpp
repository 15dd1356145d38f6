/*
 * Passes the sprite and the pose to the UIImage on the same object, looked up at each call, and
 * does nothing when there is none.
 */
#include "engine/animation/SkeletonGraphic.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UIImage.hpp"

namespace fg {

void SkeletonGraphic::ApplySprite(const std::string& sprite) {
    if (sprite.empty()) return;
    if (UIImage* img = gameObject().GetComponent<UIImage>()) img->SetSprite(sprite);
}

void SkeletonGraphic::ApplyPose(const FigurePose& pose) {
    if (UIImage* img = gameObject().GetComponent<UIImage>()) img->pose = pose;
}

}  // namespace fg

#pragma once
// The skeleton stand-in in the world: poses the SpriteRenderer on its object (or, without one,
// the first one below it) from the playing clip. See SkeletonBehaviour.
#include "engine/core/Object.hpp"
#include "engine/animation/SkeletonBehaviour.hpp"

namespace fg {

class SpriteRenderer;

class SkeletonAnimation final : public SkeletonBehaviour {
protected:
    void ApplySprite(const std::string& sprite) override;
    void ApplyPose(const FigurePose& pose) override;

private:
    SpriteRenderer* Target();
    Ref<SpriteRenderer> target;
};

}  // namespace fg

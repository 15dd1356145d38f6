#pragma once
// The skeleton stand-in on a screen: poses the UIImage on its object from the playing clip.
// Its skeleton data can be swapped at any time (then Initialize(true)). See SkeletonBehaviour.
#include "engine/animation/SkeletonBehaviour.hpp"

namespace fg {

class SkeletonGraphic final : public SkeletonBehaviour {
protected:
    void ApplySprite(const std::string& sprite) override;
    void ApplyPose(const FigurePose& pose) override;
};

}  // namespace fg

#pragma once
// What the world skeleton (SkeletonAnimation) and the UI skeleton (SkeletonGraphic) share:
// skeleton data, the skin, the animation state and its update, and the figure's pose.
//
//   skel->SetSkin("enemy");
//   skel->Initialize(true);                      // the skin takes effect; old clips end silently
//   auto e = skel->state().SetAnimation(0, "Attack_01", false);
//   e->Event.Connect(...); e->Complete.Connect(...);
//
// Each Update advances the clips on game time times `timeScale`, raises their notices, then
// poses the figure from the clip on the lowest track. Initialising with data applies the skin's
// (or the data's) sprite and tint to the figure.
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/animation/AnimationState.hpp"
#include "engine/render/FigurePose.hpp"
#include "engine/animation/SkeletonData.hpp"

namespace fg {

class SkeletonBehaviour : public Component {
public:
    /// The figure's clips. Swap it, then Initialize(true).
    std::shared_ptr<const SkeletonData> skeletonData;
    /// The skin applied at the next Initialize ("" for none).
    std::string initialSkinName;
    float timeScale = 1.0f;

    /// Chooses the skin for the next Initialize.
    void SetSkin(const std::string& skinName) { initialSkinName = skinName; }
    /// The skin in effect ("" for none).
    const std::string& skin() const { return appliedSkin; }
    /// Builds the skeleton from `skeletonData` with `initialSkinName`: a fresh animation state
    /// (the old one's entries are dropped without notices) and the skin's look. Without
    /// `overwrite`, an initialised skeleton stays as it is.
    void Initialize(bool overwrite);
    bool IsInitialized() const { return initialized; }

    /// The clips' tracks; initialises first when data was set but not yet initialised.
    AnimationState& state();

    void Awake() override;
    void Update() override;

protected:
    /// Shows `sprite` (a registered name) on the figure; "" leaves the figure's sprite as it is.
    virtual void ApplySprite(const std::string& sprite) = 0;
    virtual void ApplyPose(const FigurePose& pose) = 0;

private:
    void Pose();
    AnimationState animState;
    std::string appliedSkin;
    Color skinTint = Color::White();
    bool initialized = false;
};

}  // namespace fg

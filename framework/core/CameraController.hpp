#pragma once
// The scene's camera holder: records itself in `instance` when its object starts, so that code
// without a scene reference can reach `cam`. Nothing in the game reads it yet.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace fg {

class Camera;

class CameraController : public Component {
public:
    static inline Ref<CameraController> instance;

    /// The camera it holds; set by the scene.
    Ref<Camera> cam;

    void Start() override;
};

}  // namespace fg

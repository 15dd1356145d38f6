#pragma once
// The boot scene's one component: loads the loading scene, replacing the boot scene.
#include "engine/core/Component.hpp"

namespace fg {

class GameInitilizing : public Component {
public:
    void Start() override;
};

}  // namespace fg

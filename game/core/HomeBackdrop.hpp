#pragma once
// The home scene's backdrop with the current level, so the hand-over from the loading screen
// shows on screen until the home screen's panels take over.
#include "engine/core/Component.hpp"

namespace fg {

class UILabel;

class HomeBackdrop : public Component {
public:
    Ref<UILabel> levelLabel;
    void Update() override;
};

}  // namespace fg

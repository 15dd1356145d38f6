#pragma once
// The line that tells the player their progress is not being saved: shown from the frame the save
// stops taking writes (it could not be written at start, or a write failed), above every screen.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace fg {

class GameObject;

class SaveNotice : public Component {
public:
    static constexpr const char* kText = "Progress is not being saved this session";

    /// The object shown while progress is not being saved; hidden otherwise.
    Ref<GameObject> line;

    void Update() override;
};

}  // namespace fg

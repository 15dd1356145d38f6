#pragma once
// Settings for a whole UI subtree: its alpha multiplies every graphic below (and nested groups
// multiply again); `interactable` false makes every button below not clickable; `blocksRaycasts`
// false lets the pointer pass through everything below to what lies beneath.
#include "engine/core/Component.hpp"

namespace fg {

class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace fg

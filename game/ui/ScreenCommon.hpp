#pragma once
// What the screens do alike: the click sound, the tab look and showing a designer-set object
// that may be missing.
#include "engine/core/Object.hpp"

namespace fg {

class ConfigSO;
class GameObject;
class UIButton;

class ScreenCommon {
public:
    /// The button click sound, when the sound manager is up.
    static void Click();
    /// The selected tab gets the match controller's active sprite and is not interactable; the
    /// other one gets the inactive sprite and is interactable. Missing buttons are skipped.
    static void SelectTab(UIButton* selected, UIButton* other);
    /// The design config of the loaded design data, or null before it exists.
    static const ConfigSO* Config();
    /// Activates or deactivates the object when there is one.
    static void Show(const Ref<GameObject>& object, bool shown);
};

}  // namespace fg

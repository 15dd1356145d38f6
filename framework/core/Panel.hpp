#pragma once
// Base of every screen. A screen opens by activating its object and closes either at once or
// through its animator's close animation, whose last event calls Deactive; an optional action
// runs once when the close completes, while the panel is still shown. A close asked for while
// one is under way is ignored, together with its action.
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/animation/Animator.hpp"

namespace fg {

class AudioClip;

class Panel : public Component {
public:
    /// The panel's animator, looked up on the panel's own object by the first close that finds
    /// it unset.
    Ref<Animator> ani;
    /// For screens that move themselves; the base never reads it. It is the panel's own
    /// transform, so it lives exactly as long as the panel.
    Transform* _transform = nullptr;
    /// When true, the back action leaves the panel open. Designer-set.
    bool overrideBack = false;
    /// Designer-set; nothing reads it.
    bool isPersistant = false;
    /// True from the start of a close until the panel is deactivated; screens ignore button
    /// presses meanwhile.
    bool isClosing = false;
    /// Cleared by Show; nothing sets it.
    bool isWaitting = false;
    /// Opens over another screen with its own backdrop; only one such screen is open at a time
    /// (PanelManager::OpenPopUp). Designer-set.
    bool isPopUp = false;
    /// Runs once when the panel is next deactivated, then is forgotten.
    std::function<void()> actionOnClose;

    /// Called by the panel manager when it is destroyed. Nothing in the base.
    virtual void Clear();
    /// Clears the closing and waiting flags and activates the panel. During a close animation it
    /// also stops the animation, so the panel stays shown.
    virtual void Show();
    /// Plays the close animation when the panel has an animator, otherwise deactivates at once.
    virtual void Hide();
    /// Completes a close: runs the stored action, then hides the panel. The close animation
    /// calls it at its end.
    virtual void Deactive();
    /// Activates the panel's object.
    virtual void Active();
    /// Nothing in the base.
    virtual void ShowAfterAd();
    /// Starts a close, unless one is under way.
    virtual void Close();
    /// Starts a close that runs `action` when complete, unless one is under way (the action is
    /// then dropped and the stored one stays).
    virtual void Close(std::function<void()> action);
    /// One-time set-up, called by the panel manager when the scene starts.
    virtual void PostInit() = 0;
    /// The back action: closes unless overrideBack is set.
    virtual void OnBack();
    /// Opens the screen; screens prepare their content, then show.
    virtual void SetUp();

    /// Clears a pending "Close" trigger on the animator.
    void ClearCloseTrigger();
    /// Nothing; kept for screens that pass a click sound.
    void PlaySFX(const AudioClip* clip);
};

}  // namespace fg

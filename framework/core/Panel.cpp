#include "framework/core/Panel.hpp"

#include <utility>

#include "engine/core/GameObject.hpp"

namespace fg {

namespace {
const std::string kCloseTrigger = "Close";
// The state a shown screen rests in.
const std::string kOpenState = "Open";
// The event at the end of the close clip.
const std::string kDeactiveEvent = "Deactive";
}  // namespace

void Panel::Clear() {}

void Panel::Show() {
    // Shown again while its close clip plays: the clip is dropped, or its end would hide the
    // screen that was just opened. The pending action stays for the next deactivation.
    if (isClosing)
        if (Animator* a = ani.Get()) {
            a->ResetTrigger(kCloseTrigger);
            if (a->controller() && a->controller()->Find(kOpenState)) a->Play(kOpenState);
        }
    isClosing = false;
    isWaitting = false;
    Active();
}

void Panel::Hide() {
    if (!ani) ani = gameObject().GetComponent<Animator>();
    if (Animator* a = ani.Get()) {
        // The clip's end event is what completes the close; bind it to this panel's Deactive.
        Ref<Panel> self(this);
        a->SetEventHandler(kDeactiveEvent, [self] {
            if (Panel* p = self.Get()) p->Deactive();
        });
        a->SetTrigger(kCloseTrigger);
        return;
    }
    Deactive();
}

void Panel::Deactive() {
    isClosing = false;
    // Taken out of its slot first: an action that closes this panel again stores its own
    // action, which must survive this deactivation.
    std::function<void()> action = std::exchange(actionOnClose, nullptr);
    if (action) action();
    gameObject().SetActive(false);
}

void Panel::Active() { gameObject().SetActive(true); }

void Panel::ShowAfterAd() {}

void Panel::Close() {
    if (isClosing) return;
    isClosing = true;
    Hide();
}

void Panel::Close(std::function<void()> action) {
    if (isClosing) return;
    isClosing = true;
    actionOnClose = std::move(action);
    Hide();
}

void Panel::OnBack() {
    if (!overrideBack) Close();
}

void Panel::SetUp() { Show(); }

void Panel::ClearCloseTrigger() {
    if (Animator* a = ani.Get()) a->ResetTrigger(kCloseTrigger);
}

void Panel::PlaySFX(const AudioClip* /*clip*/) {}

}  // namespace fg

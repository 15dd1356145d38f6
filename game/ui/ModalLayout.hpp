#pragma once
// The frame the pop-up screens share: a dim backdrop that takes the pointer, the panel card, a
// header with the screen's title and a close button, and the binding of buttons to handlers.
#include <functional>

#include "engine/core/Object.hpp"
#include "engine/core/Vec.hpp"

namespace fg {

class GameObject;
class Panel;
class UIButton;

class ModalLayout {
public:
    /// Every pop-up card is this wide (centred): it covers the home screen's side buttons and
    /// their captions whole, so no caption shows cut at a card's edge. Heights are chosen so that
    /// no card's top or bottom edge runs through a home caption or price either.
    static constexpr float kWidth = 1040;
    template <class P>
    struct Framed {
        P* panel = nullptr;
        GameObject* root = nullptr;
        /// Not bound: BindClose, or the screen's own close handler.
        UIButton* close = nullptr;
    };
    /// The screen's root covering `canvas` with its frame; the panel card's centre is `centre`,
    /// its size `size`.
    template <class P>
    static Framed<P> Frame(GameObject* canvas, const char* name, const char* title, Vec2 centre, Vec2 size);
    /// Gives a pop-up's root its close animation: the panel base finds the animator and plays
    /// "Close", whose clip shrinks and fades the whole screen and hides it at its end. The
    /// screen opens at once.
    static void AnimateClose(GameObject* root);
    /// The dim backdrop that takes the pointer, under everything else of the screen. It
    /// reaches past the canvas so that it still covers it while the close animation shrinks
    /// the screen (drawing is clipped to the canvas).
    static void Backdrop(GameObject* root);
    /// The close button closes the panel.
    static void BindClose(UIButton* close, Panel* panel);
    /// Calls `handler` on the component at every click, for as long as the component lives.
    template <class C>
    static void Bind(UIButton* button, C* component, std::function<void(C&)> handler) {
        Ref<C> self(component);
        Connect(button, [self, handler] {
            if (C* c = self.Get()) handler(*c);
        });
    }
    /// A tab button: the tab image with its caption.
    static UIButton* Tab(const char* name, GameObject* parent, Vec2 pos, const char* caption);

private:
    static void Connect(UIButton* button, std::function<void()> action);
    static UIButton* Decorate(GameObject* root, const char* title, Vec2 centre, Vec2 size);
    static GameObject* Root(GameObject* canvas, const char* name);
};

template <class P>
ModalLayout::Framed<P> ModalLayout::Frame(GameObject* canvas, const char* name, const char* title,
                                          Vec2 centre, Vec2 size) {
    Framed<P> f;
    f.root = Root(canvas, name);
    f.panel = f.root->template AddComponent<P>();
    f.close = Decorate(f.root, title, centre, size);
    return f;
}

}  // namespace fg

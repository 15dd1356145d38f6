/*
 * Shows a signed amount in a pop-up that fades in, stays for a second and fades out. SetUp writes
 * the text and calls Open; after the stay, OpenRoutine calls Close with a callback that
 * deactivates the object. Both routines compare their own copy of `run` with the member after each
 * wait, so a newer Open or Close ends the older routine.
 */
#include "game/ui/CurrencyAddPopUp.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/ui/UIGraphic.hpp"
#include "engine/ui/UILabel.hpp"

namespace fg {

namespace {
// Ten of these steps make the quarter turn, so a loop from 0 runs 11 passes, one a frame.
constexpr float kStep = std::numbers::pi_v<float> / 20;
constexpr float kQuarter = std::numbers::pi_v<float> / 2;
}  // namespace

void CurrencyAddPopUp::SetUp(int amount) {
    if (UILabel* label = amountText.Get())
        label->text = amount >= 0 ? "+" + std::to_string(amount) : std::to_string(amount);
    Open();
}

// Runs once, before the first fade: taken later, it would record the moved position and faded
// alphas as the resting ones.
void CurrencyAddPopUp::Collect() {
    if (collected) return;
    collected = true;
    showPos = transform().localPosition();
    for (UIGraphic* g : gameObject().GetComponentsInChildren<UIGraphic>(true)) {
        graphics.push_back(Ref<UIGraphic>(g));
        alphas.push_back(g->color.a);
    }
}

void CurrencyAddPopUp::SetAlphas(float factor) {
    for (size_t i = 0; i < graphics.size(); ++i)
        if (UIGraphic* g = graphics[i].Get()) g->color.a = alphas[i] * factor;
}

void CurrencyAddPopUp::Open() {
    gameObject().SetActive(true);
    ++run;
    Collect();
    isOpenning = true;
    StartRoutine(OpenRoutine());
}

// Does nothing on an inactive object, and the callback is then dropped without being called.
void CurrencyAddPopUp::Close(std::function<void()> callback) {
    if (!gameObject().activeInHierarchy()) return;
    onClosed = std::move(callback);
    ++run;
    isClosing = true;
    StartRoutine(CloseRoutine());
}

void CurrencyAddPopUp::Deactive() {
    gameObject().SetActive(false);
}

Task<void> CurrencyAddPopUp::OpenRoutine() {
    Ref<CurrencyAddPopUp> self(this);
    const unsigned mine = run;
    transform().SetLocalPosition({0, 0, 0});
    Vec3 scale{0.95f, 0.95f, 0.95f};
    // The margin keeps the final pass, where the sine reaches 1, even if the summed steps round
    // slightly above the quarter turn.
    for (float a = 0; a <= kQuarter + 1e-6f; a += kStep) {
        if (!self || self->run != mine) co_return;
        self->transform().SetLocalScale(scale);
        scale = {0.95f + std::sin(a) / 20, 0.95f + std::sin(a) / 20, 0.95f};
        Vec3 p = self->transform().localPosition();
        self->transform().SetLocalPosition(p + (self->showPos - p) * 0.15f);
        self->SetAlphas(std::sin(a));
        auto frame = NextFrame();
        co_await frame;
    }
    if (!self || self->run != mine) co_return;
    self->isOpenning = false;
    auto stay = Delay(1.0);
    co_await stay;
    if (!self || self->run != mine) co_return;
    self->Close([self] {
        if (CurrencyAddPopUp* p = self.Get()) p->Deactive();
    });
}

Task<void> CurrencyAddPopUp::CloseRoutine() {
    Ref<CurrencyAddPopUp> self(this);
    const unsigned mine = run;
    Vec3 scale{1, 1, 1};
    for (float a = 0; a <= kQuarter + 1e-6f; a += kStep) {
        if (!self || self->run != mine) co_return;
        self->transform().SetLocalScale(scale);
        scale = {1 - std::sin(a) / 20, 1 - std::sin(a) / 20, 1};
        Vec3 p = self->transform().localPosition();
        self->transform().SetLocalPosition(p - p * 0.15f);
        self->SetAlphas(1 - std::sin(a));
        auto frame = NextFrame();
        co_await frame;
    }
    if (!self || self->run != mine) co_return;
    // The member is emptied before the call, so a callback that calls Close again does not have
    // its new callback wiped.
    std::function<void()> done = std::exchange(self->onClosed, nullptr);
    self->isClosing = false;
    if (done) done();
}

}  // namespace fg

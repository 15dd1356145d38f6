#pragma once
// The small "+amount" popup on a child of a coin display: it rises into its resting place
// fading in over ten frames, stays a second of game time, then sinks back fading out.
#include <functional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Task.hpp"
#include "engine/core/Vec.hpp"

namespace fg {

class UIGraphic;
class UILabel;

class CurrencyAddPopUp : public Component {
public:
    Ref<UILabel> amountText;
    /// Every graphic of the popup and its children, collected on the first open.
    std::vector<Ref<UIGraphic>> graphics;
    /// Each collected graphic's own alpha.
    std::vector<float> alphas;
    /// The resting local position, taken on the first open.
    Vec3 showPos{};
    bool isOpenning = false;
    bool isClosing = false;
    std::function<void()> onClosed;

    /// "+" and the amount (a negative amount keeps its own sign), then Open.
    void SetUp(int amount);
    /// Activates the popup and restarts the open animation from the local origin.
    void Open();
    /// Starts the close animation when the popup is active; `callback` runs at its end.
    void Close(std::function<void()> callback);
    void Deactive();

private:
    void Collect();
    void SetAlphas(float factor);
    Task<void> OpenRoutine();
    Task<void> CloseRoutine();
    bool collected = false;
    /// Grows with every open or close, so a superseded animation stops at its next frame.
    unsigned run = 0;
};

}  // namespace fg

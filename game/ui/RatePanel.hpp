#pragma once
// The rating prompt after a won level that the remote settings list. Four or five stars mark the
// game as rated (the prompt never comes again) and open the store page; fewer stars or a close
// only go home, and the prompt may come again at a later listed level. Either way the level is
// cleared and the home screen set up again once the prompt has closed. While it is open the coin
// display is hidden.
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "framework/core/Panel.hpp"

namespace fg {

class GameObject;
class UIButton;

class RatePanel : public Panel {
public:
    static inline Ref<RatePanel> instance;

    /// The lit look of each star, in star order.
    std::vector<Ref<GameObject>> listActiveStars;
    /// The chosen number of stars; -1 before a choice.
    int currentRate = -1;
    Ref<UIButton> rateBtn;
    /// The coin display group: the battle start hides it, this prompt hides it while open.
    Ref<GameObject> coinPanelObj;
    /// The store's details page; "?id=" and the application identifier are appended.
    std::string storeDetailsAddress = "https://play.google.com/store/apps/details";

    void PostInit() override;
    /// No star, the rate button off, the coin display hidden, then shown.
    void SetUp() override;
    /// The star buttons: `index` stars (1 to 5).
    void SelectStar(int index);
    /// The rate button.
    void Rate();
    /// Closes after a rating.
    void RateToClose();
    /// The close button.
    void CloseRate();
    /// Deactivates, then shows the coin display again.
    void Deactive() override;

private:
    /// What runs once the prompt has closed: the interstitial past the remote settings' level,
    /// then the clear and the home set-up.
    void ReturnHome(bool rated);
};

}  // namespace fg

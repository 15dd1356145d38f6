#pragma once
// Gives every screen of the scene its one-time PostInit when the scene starts (each screen
// records its static instance there, so every screen must be reached) and clears them when the
// manager goes. Screens come from the designer-set list and from the manager's direct children.
// A screen whose PostInit throws is logged and skipped; the others are still initialised.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "framework/core/Panel.hpp"

namespace fg {

class PanelManager : public Component {
public:
    /// The manager, recorded when it initialises.
    static inline Ref<PanelManager> Instance;

    /// The screens initialised and cleared; designer-set, and the manager appends the direct
    /// children it initialises.
    std::vector<Ref<Panel>> panels;

    void Start() override;
    /// PostInit on every listed screen, then on every direct child that carries a Panel.
    void Init();
    /// Clear on every screen of `panels`, in list order.
    void OnDestroy() override;
    /// The pop-up of `panels` other than `besides` that is shown, or none. Whatever would open
    /// a second one does nothing while it stands.
    static Panel* OpenPopUp(const Panel* besides = nullptr);
};

}  // namespace fg

#pragma once
// A loss screen kept for the designers' scene: it has no fields and no behaviour, and nothing
// opens it (the result screen shows wins and losses alike).
#include "framework/core/Panel.hpp"

namespace fg {

class LosePanel : public Panel {
public:
    void PostInit() override {}
};

}  // namespace fg

#pragma once
// The match controller of the home scene: keeps the current level and the battle-running flag,
// and holds the tutorial slot. The loading sequence waits for its instance before it reports
// the game's opening.
#include <functional>

#include "engine/core/Component.hpp"

namespace fg {

using TutAction = std::function<void(int)>;

class GameController : public Component {
public:
    static Ref<GameController> instance;

    /// The level being played, 1-based; the preference "CurrentLevel".
    int currentLevel = 1;
    bool isPlaying = false;
    int coinEarn = 0;
    TutAction actionOnTut;

    void Awake() override;
};

}  // namespace fg

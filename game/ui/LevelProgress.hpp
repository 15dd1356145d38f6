#pragma once
// The level strip of the home screen: "LEVEL n" and seven dots for the group of seven levels
// holding the current one, the finished ones marked, the current one pulsing and the group's boss
// level shown by the boss's icon. Layouts past the last one of the design data hold no boss.
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Task.hpp"
#include "framework/core/Panel.hpp"

namespace fg {

class UIImage;
class UILabel;

class LevelProgress : public Panel {
public:
    Ref<UILabel> levelText;
    /// Dot looks: not yet played, finished, current.
    std::string lockSprite;
    std::string finishSprite;
    std::string currentSprite;
    /// The dots, left to right.
    std::vector<Ref<UIImage>> items;
    /// Boss icons by unit kind index.
    std::vector<std::string> iconBoss;
    int currentIndex = -1;
    int bigId = -1;
    int bigUnitId = -1;

    /// Nothing.
    void PostInit() override;
    /// Reads the current level, marks the dots, shows the strip and starts the pulse.
    void SetUp() override;
    /// Finds the group's first boss: `bigId` its dot, `bigUnitId` its unit kind; -1 without one.
    void CalculateBigID(int currentLevel);
    /// The pulse of the current dot, while the strip is shown.
    Task<void> DoHover();
    void OnDisable() override;

private:
    /// Grows with each SetUp, so only the latest pulse runs.
    int hoverGeneration = 0;
};

}  // namespace fg

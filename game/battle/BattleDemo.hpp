#pragma once
// A battle without the board: two sides of `perSide` units each in rows of eight, melee and
// ranged alternating, the player's side below the middle line and the enemy's above it. It starts the match
// as soon as every creature has arrived. The desktop build shows it with --battle-demo; the benchmark runs
// the standard 64 against 64 through it.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Task.hpp"
#include "engine/core/Vec.hpp"

namespace fg {

class Creature;

class BattleDemo : public Component {
public:
    int perSide = 16;
    int columns = 8;
    float columnStep = 2;
    /// How far from the middle line the first row of each side stands, and how far each next
    /// row stands from the one before (away from the middle; negative: towards it).
    float firstRow = 3.5f;
    float rowStep = 1.5f;
    /// Unit kinds of the even and the odd places.
    int meleeKind = 0;
    int rangedKind = 10;
    /// Adds a camera that shows the whole field when the scene has none.
    bool addCamera = true;

    /// Where place `i` of a side stands (the player's side below the middle, the enemy's above).
    Vec2 Slot(int i, bool enemy) const;
    /// Every creature once all have arrived, player side first, in place order.
    const std::vector<Creature*>& Units() const { return units; }
    bool IsRunning() const { return running; }

    void Start() override;

private:
    Task<void> Run();
    std::vector<Creature*> units;
    bool running = false;
};

}  // namespace fg

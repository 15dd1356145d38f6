#pragma once
// The player of the main road, through the real screens and the real pointer: both first-launch
// tutorials, then round after round of buying what the coins pay for, merging every equal pair,
// playing the level and going home from the result; any other screen that opens on the way is
// closed. It decides on what the screens show, so it also goes on from any saved state a new
// launch finds. Every frame it runs goes through `afterFrame` (a kill, a check, a count).
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "tests/game/ui/GameWorld.hpp"

namespace fg::test {

class RoadPlayer {
public:
    explicit RoadPlayer(GameWorld& world, uint64_t seed = 1) : w(world), rng(seed) {}

    /// One decision on what the screens show, and the frames it takes.
    void Turn();
    /// Plays turns until the level has moved on `levels` times or `maxFrames` ran; returns
    /// whether it got there.
    bool PlayLevels(int levels, long long maxFrames);
    /// Runs `n` frames, each followed by `afterFrame`.
    void Frames(int n);

    /// Runs the pointer events of a script made by a run before (`script`) for `n` frames: the
    /// same input at the same frames, with no decision of its own.
    void Replay(const std::vector<std::pair<long long, PointerEvent>>& recorded, long long n);

    std::function<void()> afterFrame;
    /// Merges equal pairs (off: only the merges a tutorial asks for).
    bool merging = true;
    /// Buys whenever the coins pay, before merging or playing (off: some turns skip buying, so
    /// levels come sooner).
    bool buyWhilePaid = false;
    /// Merges only to make room: when every tile is taken and the coins pay for another unit,
    /// the lowest equal pair (two units fight harder than their merge; a full board is what
    /// merging frees). Off: every equal pair, in board order.
    bool mergeToMakeRoom = false;
    /// Every pointer event this player sent, with the frame count at which it was queued.
    std::vector<std::pair<long long, PointerEvent>> script;
    long long frames = 0;
    int purchases = 0;
    int merges = 0;
    int plays = 0;

private:
    void Click(const GameObject* go);
    void Push(PointerEvent::Type type, Vec2 at);
    bool CloseAnOpenScreen();
    bool HomeReady() const;
    bool BuyOne();
    bool MergeOnePair();

    GameWorld& w;
    std::mt19937 rng;
};

}  // namespace fg::test

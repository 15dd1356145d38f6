#pragma once
// The tracks of a skeleton: each plays one TrackEntry. Owned by a skeleton component, which
// advances it in its Update; see TrackEntry for when notices come.
//
// An entry starts advancing on the frame after the one it was set in, so a clip and a
// game-time wait of its duration started together end on the same frame.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/SkeletonData.hpp"
#include "engine/animation/TrackEntry.hpp"

namespace fg {

class AnimationState {
public:
    /// Plays clip `name` on `track` from its start, replacing what the track played (that entry
    /// gets End at the next update). An unknown name is logged and plays as an empty 0 s clip,
    /// so waiting code still hears Complete. Main thread; never raises notices itself.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    /// The entry playing on `track`, or nullptr.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    /// Speed factor of every track.
    float timeScale = 1.0f;

    // ---- used by the skeleton component ----
    /// Drops every entry and pending notice without sending anything; plays `data` from now on.
    void Reset(std::shared_ptr<const SkeletonData> data);
    /// Advances the tracks by `dt` seconds and raises the notices. Stops as soon as `alive`
    /// says the owner can no longer take notices (a handler hid the object).
    void Update(float dt, const std::function<bool()>& alive);
    /// The entry that poses the figure: the one on the lowest track that plays.
    const TrackEntry* PoseEntry() const;

private:
    bool DrainEnds(const std::function<bool()>& alive);
    bool Advance(const std::shared_ptr<TrackEntry>& e, float dt, const std::function<bool()>& alive);

    std::shared_ptr<const SkeletonData> data;
    std::vector<std::shared_ptr<TrackEntry>> tracks;
    std::deque<std::shared_ptr<TrackEntry>> pendingEnds;
    std::vector<const SkeletonEvent*> noticeBuffer;  // Advance's scratch
    unsigned generation = 0;  // grows at Reset, so an update notices a handler re-initialising
};

}  // namespace fg

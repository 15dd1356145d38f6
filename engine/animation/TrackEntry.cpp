/*
 * Builds an entry that shares ownership of the skeleton data its clip points into, and disconnects
 * the handlers of all three signals together.
 */
#include "engine/animation/TrackEntry.hpp"

namespace fg {

TrackEntry::TrackEntry(std::shared_ptr<const SkeletonData> d, const SkeletonClip* c, SkeletonClip ph, int t, bool l,
                       long long frame)
    : data(std::move(d)), clip(c), placeholder(std::move(ph)), track(t), loop(l), startFrame(frame) {}

void TrackEntry::DropHandlers() {
    Event.DisconnectAll();
    Complete.DisconnectAll();
    End.DisconnectAll();
}

}  // namespace fg

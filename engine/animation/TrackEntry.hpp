#pragma once
// One clip playing on one track of an AnimationState, with its notices:
//  - Event(entry, event): the clip passed a timed event ("attack_event" with the hit index);
//  - Complete(entry): the clip reached its end (every loop, for a looping entry);
//  - End(entry): the entry was replaced by another clip on its track; once, and the entry sends
//    nothing after it.
// Notices are raised from the skeleton component's Update, never inside SetAnimation; an
// update raises an entry's events before its Complete. Handlers get the entry as an argument:
// capture it weakly if at all. Every handler is dropped after End, and when the skeleton is
// re-initialised (which ends its entries silently).
#include <memory>

#include "engine/core/Signal.hpp"
#include "engine/animation/SkeletonData.hpp"

namespace fg {

class TrackEntry {
public:
    TrackEntry(std::shared_ptr<const SkeletonData> data, const SkeletonClip* clip, SkeletonClip placeholder,
               int track, bool loop, long long startFrame);

    /// The clip played; its Duration() is in seconds.
    const SkeletonClip& Animation() const { return clip ? *clip : placeholder; }
    int TrackIndex() const { return track; }
    bool Loop() const { return loop; }
    /// Seconds since the entry started playing (grows past the end).
    float TrackTime() const { return trackTime; }
    /// Seconds into the clip (within the current loop; held at the end of a finished clip).
    float AnimationTime() const { return animTime; }
    /// Replaced or discarded: it sends nothing more.
    bool IsEnded() const { return ended; }

    Signal<void(TrackEntry&, const SkeletonEvent&)> Event;
    Signal<void(TrackEntry&)> Complete;
    Signal<void(TrackEntry&)> End;

private:
    friend class AnimationState;
    void DropHandlers();
    std::shared_ptr<const SkeletonData> data;  // keeps `clip` alive
    const SkeletonClip* clip;
    SkeletonClip placeholder;  // an unknown clip: plays as an empty clip of 0 s
    int track;
    bool loop;
    long long startFrame;
    float trackTime = 0;
    float animTime = 0;
    bool fresh = true;       // events at 0 not yet sent
    bool completed = false;  // a non-looping clip has sent its Complete
    bool ended = false;
};

}  // namespace fg

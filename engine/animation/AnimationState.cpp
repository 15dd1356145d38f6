/*
 * Moves the clock of the entry on each track and sends its Event, Complete and End notices.
 * SetAnimation only swaps entries and queues the replaced one; Update sends the queued Ends, then
 * advances the tracks in index order and empties the queue again after each. Notices run outside
 * code that may replace entries, reset this state or hide the owner. Update therefore tests
 * `alive` and the generation after such calls and stops when either says so.
 */
#include "engine/animation/AnimationState.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Check.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/FreeListAllocator.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"animation"};
}  // namespace
namespace {

// A frame spanning more loops than this skips the rest instead of sending every loop's notices.
constexpr int kMaxLoopsPerUpdate = 8;

long long CurrentFrame() { return Engine::HasCurrent() ? Time::frameCount() : 0; }

// An exception from a handler is logged and goes no further, so the caller carries on with its
// next notice.
template <class F>
void Guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        FG_LOG_ERROR("skeleton {} handler threw: {}", what, e.what());
    } catch (...) {
        FG_LOG_ERROR("skeleton {} handler threw", what);
    }
}

}  // namespace

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    // Room for a clip's notices of one update, made here rather than at the first loop's end.
    if (noticeBuffer.capacity() == 0) noticeBuffer.reserve(8);
    if (track < 0) {
        FG_LOG_ERROR("track {} is negative; track 0 used", track);
        track = 0;
    }
    const SkeletonClip* clip = data ? data->FindClip(name) : nullptr;
    SkeletonClip placeholder;
    if (!clip) {
        FG_LOG_ERROR("skeleton '{}': no animation '{}'", data ? data->name : std::string("(no data)"), name);
        placeholder.name = name;
    }
    auto entry = std::allocate_shared<TrackEntry>(FreeListAllocator<TrackEntry>(), data, clip,
                                                  std::move(placeholder), track, loop, CurrentFrame());
    // Tracks skipped over stay null: the first use of track 2 leaves slots 0 and 1 empty, so loops
    // over `tracks` must test each entry.
    if (tracks.size() <= static_cast<size_t>(track)) tracks.resize(static_cast<size_t>(track) + 1);
    // The old entry is marked ended at once, which silences an Advance that is still sending its
    // notices. Its End waits in the queue for DrainEnds.
    if (auto& old = tracks[static_cast<size_t>(track)]) {
        old->ended = true;
        pendingEnds.push_back(old);
    }
    tracks[static_cast<size_t>(track)] = entry;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks.size()) return nullptr;
    return tracks[static_cast<size_t>(track)];
}

// The pointer is borrowed from `tracks`; don't keep it across a SetAnimation, Update or Reset.
const TrackEntry* AnimationState::PoseEntry() const {
    for (auto& e : tracks)
        if (e) return e.get();
    return nullptr;
}

void AnimationState::Reset(std::shared_ptr<const SkeletonData> d) {
    // Reset can be called from a handler, with Update still on the stack. The new generation tells
    // that Update that the entries it was walking are gone.
    ++generation;
    for (auto& e : tracks)
        if (e) {
            e->ended = true;
            e->DropHandlers();
        }
    for (auto& e : pendingEnds) {
        e->ended = true;
        e->DropHandlers();
    }
    tracks.clear();
    pendingEnds.clear();
    data = std::move(d);
}

void AnimationState::Update(float dt, const std::function<bool()>& alive) {
    unsigned gen = generation;
    if (!DrainEnds(alive) || gen != generation) return;
    long long frame = CurrentFrame();
    // The size is read again on each pass, because a handler may add a track.
    for (size_t i = 0; i < tracks.size(); ++i) {
        std::shared_ptr<TrackEntry> e = tracks[i];  // kept alive while its notices go out
        if (!e || e->startFrame == frame) continue;
        if (!Advance(e, dt * timeScale, alive) || gen != generation) return;
        if (!DrainEnds(alive) || gen != generation) return;
    }
}

bool AnimationState::DrainEnds(const std::function<bool()>& alive) {
    while (!pendingEnds.empty()) {
        // The entry leaves the queue before its handlers run, so a handler that calls Update again
        // can't send the same End twice. Ends queued by a handler are sent by this same loop. If
        // `alive` fails, the rest stay queued.
        std::shared_ptr<TrackEntry> e = pendingEnds.front();
        pendingEnds.pop_front();
        Guarded("End", [&] { e->End.Raise(*e); });
        e->DropHandlers();
        if (!alive()) return false;
    }
    return true;
}

// Works in two passes: first it moves the time and lists the due notices in order, then it sends
// them. Handlers thus see the entry's new times. The caller must hold its own reference to `e`,
// since a handler may take the entry off its track.
bool AnimationState::Advance(const std::shared_ptr<TrackEntry>& e, float dt, const std::function<bool()>& alive) {
    const SkeletonClip& clip = e->Animation();
    const float dur = clip.duration;
    dt = std::max(0.0f, dt);
    e->trackTime += dt;

    // nullptr stands for Complete. The list's buffer is kept between updates (a looping clip
    // would otherwise allocate one at every wrap); taken out while in use, so a handler that
    // updates this state again gets a buffer of its own.
    std::vector<const SkeletonEvent*> notices = std::move(noticeBuffer);
    notices.clear();
    // The destructor covers each way out of the function. It keeps the larger buffer, as a nested
    // update may have left one in `noticeBuffer` meanwhile.
    struct GiveBack {
        std::vector<const SkeletonEvent*>& from;
        std::vector<const SkeletonEvent*>& to;
        ~GiveBack() {
            if (to.capacity() < from.capacity()) to = std::move(from);
        }
    } giveBack{notices, noticeBuffer};
    // The window leaves out `lo` and takes in `hi`, so an event on the border of two updates is
    // sent once. `includeLo` lets events at 0 through at the start and after a wrap.
    auto collect = [&](float lo, float hi, bool includeLo) {
        for (const SkeletonEvent& ev : clip.events)
            if ((ev.time > lo || (includeLo && ev.time == lo)) && ev.time <= hi) notices.push_back(&ev);
    };
    if (e->loop && dur > 0) {
        // With a 1 s loop at 0.75 and dt 0.5, `to` is 1.25: events after 0.75 up to 1 are listed,
        // then a Complete, then those from 0 to 0.25, where the clock stays.
        float from = e->animTime, to = from + dt;
        bool includeFrom = e->fresh;
        int loops = 0;
        while (to >= dur && loops < kMaxLoopsPerUpdate) {
            collect(from, dur, includeFrom);
            notices.push_back(nullptr);
            from = 0;
            includeFrom = true;
            to -= dur;
            ++loops;
        }
        // Reached with time to spare only after eight wraps. For a 0.5 s clip and `to` = 5.25, the
        // wraps leave 1.25 and fmod makes it 0.25, with eight Completes listed.
        if (to >= dur) to = std::fmod(to, dur);
        collect(from, to, includeFrom);
        e->animTime = to;
    } else if (!e->completed) {
        // A looping clip of zero length also comes here, so it completes once instead of wrapping
        // without end.
        float from = e->animTime, to = std::min(from + dt, dur);
        collect(from, to, e->fresh);
        e->animTime = to;
        if (to >= dur) {
            notices.push_back(nullptr);
            e->completed = true;
        }
    }
    // Cleared before anything is sent, so a nested update doesn't list the events at 0 again.
    e->fresh = false;

    for (const SkeletonEvent* n : notices) {
        if (e->ended) break;  // replaced by a handler: it says nothing more
        if (n)
            Guarded("Event", [&] { e->Event.Raise(*e, *n); });
        else
            Guarded("Complete", [&] { e->Complete.Raise(*e); });
        if (!alive()) return false;
    }
    return true;
}

}  // namespace fg

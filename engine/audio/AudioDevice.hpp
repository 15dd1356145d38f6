#pragma once
// Where sound comes out. The audio system drives it from the sources' state: it starts, pauses,
// re-levels and stops voices, and calls Update once a frame. The sources keep the authoritative
// playback state on the frame clock; a device only plays. Main thread only.
#include <cstdint>
#include <memory>

namespace fg {

class AudioClip;

/// Names one playing sound on a device; 0 names none.
using VoiceId = uint32_t;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Starts `clip` at `volume` (0..1) from `startSeconds` into it, once or looping. Returns 0 when
    /// the device cannot play it (the source then stays silent but keeps its state).
    virtual VoiceId Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop,
                          double startSeconds) = 0;
    /// Stops a voice; an unknown or finished voice is ignored.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    /// Once a frame (after LateUpdate), with the unscaled seconds the frame took. A voice does not
    /// move in the frame that started it, as the sources count.
    virtual void Update(double seconds) = 0;
};

}  // namespace fg

#pragma once
// Plays sounds on its own object's audio source (a visual effect's, say) rather than on the sound
// manager's shared effects source, obeying the same effects switch (SoundManager::isSFXEnabled).
//
// Volumes: every requested volume is multiplied by defaultVol. defaultVol starts at 1 and becomes
// the source's own volume when a play request is what first finds the source; the first-frame
// autoplay finds it without touching defaultVol.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Task.hpp"
#include "framework/sound/SoundPrefab.hpp"

namespace fg {

class AudioSource;

class SoundHandler final : public Component {
public:
    SoundHandler() : defaultVol(1) {}

    /// The object's own audio source, found on first use.
    Ref<AudioSource> source;
    float defaultVol;
    /// Start the source's own clip on the object's first frame (with effects on).
    bool autoPlay = false;

    /// With effects on, plays `clip` once on the source at defaultVol x `volume`; calls overlap.
    void PlaySFX(ClipRef clip, float volume);
    /// The same with the source's own clip; nothing without a source or a clip on it.
    void PlaySFX(float volume);
    /// With effects on, loops `clip` on the source at defaultVol x `volume`.
    void PlayLoop(ClipRef clip, float volume);
    /// Stops the source, when one has been found.
    void StopLoop();
    /// Lowers the source's volume by `rate` per second of game time, then stops it and puts its
    /// volume back to 1. Start it with StartRoutine or Forget, or await it; it ends by itself if
    /// the source goes away. A rate that is not above 0 would never get there: it is logged and
    /// the source stops at once.
    Task<void> StopLoopFade(float rate);

    void Start() override;

private:
    /// Looks the source up when none is stored; a source found here sets defaultVol.
    void FindSourceForPlay();
};

}  // namespace fg

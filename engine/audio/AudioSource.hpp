#pragma once
// Plays clips from an object. The source has one clip of its own (Play, Pause, UnPause, Stop, time)
// and any number of overlapping one-shots that leave that clip alone. Playback time runs on the
// unscaled frame clock (a paused game still plays its music); the audio system moves it once a
// frame, after LateUpdate. Disabling the source or deactivating its object stops it.
// All calls: main thread, any time.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Component.hpp"

namespace fg {

class AudioClip;
class AudioSystem;

class AudioSource final : public Component {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return mainClip; }
    /// Puts a clip on the source. A different clip stops the source's own playback and rewinds it
    /// (one-shots go on); the same clip changes nothing.
    void SetClip(std::shared_ptr<const AudioClip> value);
    /// Name of the source's clip, or "" without one.
    const std::string& clipName() const;

    /// 0..1 (values outside are clamped; not a number is logged and taken as 0). Applies at once
    /// to the source's clip and, scaled, to its one-shots.
    float volume() const { return vol; }
    void SetVolume(float value);
    bool loop() const { return looping; }
    void SetLoop(bool value);
    /// A muted source goes on playing (time moves) but is silent.
    bool mute() const { return muted; }
    void SetMute(bool value);

    /// The source's clip or any of its one-shots is sounding (a paused source is not playing).
    bool isPlaying() const;
    /// Seconds into the source's clip; 0 when stopped.
    float time() const { return static_cast<float>(main.time); }
    /// Moves the playback of the source's clip (also while stopped, for the next Play). Past the
    /// clip's end it wraps around; a negative or invalid time is logged and taken as 0.
    void SetTime(float seconds);

    /// Plays the source's clip: resumes a paused source, restarts a playing one, otherwise starts
    /// from `time`. Without a clip, or on a disabled source, logs a warning and stays silent.
    void Play();
    /// Holds the clip and the one-shots where they are.
    void Pause();
    /// Resumes what Pause held.
    void UnPause();
    /// Stops the clip (rewinding it) and every one-shot.
    void Stop();
    /// Plays `clip` once over whatever the source plays, at volume x `volumeScale`. A missing clip
    /// logs a warning and plays nothing.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);

    void OnEnable() override;
    void OnDisable() override;

    /// Moves playback by `seconds` of the frame; AudioSystem calls it once a frame.
    void Tick(double seconds);
    /// The audio system plays through another device now: what sounds or is paused starts again
    /// on it from where the source stands.
    void DeviceChanged();

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        float scale = 1;
        VoiceId id = 0;
        double time = 0;
        bool playing = false;  // started and not ended or stopped
        bool paused = false;
        long long startFrame = -1;  // a voice does not move in the frame that started it
    };

    AudioDevice& Device();
    float Level(const Voice& v) const;
    void StartVoice(Voice& v, bool loopVoice);
    void StopVoice(Voice& v);
    void Relevel();
    /// Advances a sounding voice; returns false when a voice that does not loop has ended.
    static bool Advance(Voice& v, double seconds, bool loopVoice);

    AudioSystem* system = nullptr;
    std::shared_ptr<const AudioClip> mainClip;
    Voice main;
    std::vector<Voice> oneShots;
    float vol = 1;
    bool looping = false;
    bool muted = false;
};

}  // namespace fg

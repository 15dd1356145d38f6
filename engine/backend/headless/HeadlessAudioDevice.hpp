#pragma once
// A device with no sound card: it keeps every voice (clip, volume, loop, pause, position) and moves
// them on the frame clock exactly as the sources do, so a test can ask what plays and hear it by
// rendering the mix. Also the silent fallback when the real device cannot be opened.
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.hpp"

namespace fg {

class HeadlessAudioDevice final : public AudioDevice {
public:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        double time = 0;            // seconds into the clip
        long long startFrame = -1;  // a voice does not move in the frame that started it
    };

    /// `outputRate` is the sample rate Render mixes at.
    explicit HeadlessAudioDevice(int outputRate = 44100) : rate(outputRate) {}

    VoiceId Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop,
                  double startSeconds) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Update(double seconds) override;

    /// Every voice still sounding or paused, in start order.
    const std::vector<Voice>& Voices() const { return voices; }
    /// The voice, or nullptr once it ended or was stopped.
    const Voice* Find(VoiceId voice) const;
    /// Voices of the clip named `clipName` that are sounding (not paused).
    int CountPlaying(std::string_view clipName) const;
    /// Mixes what the voices will play over the next `seconds`, from where they are now, as
    /// interleaved stereo 16-bit at OutputRate (mono clips on both sides, sums clipped). The voices
    /// do not move.
    std::vector<int16_t> Render(double seconds) const;
    int OutputRate() const { return rate; }

private:
    Voice* FindMutable(VoiceId voice);

    int rate;
    VoiceId nextId = 1;
    std::vector<Voice> voices;
};

}  // namespace fg

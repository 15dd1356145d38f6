#pragma once
// The sound card through SDL2_mixer: each voice is a mixer channel playing the clip's chunk. A
// clip already in the device's format is played from its own samples; any other is converted
// once per clip from an in-memory WAV, so SDL converts it to the device's format. Channels are
// added when every one is busy, so one-shots always overlap.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/audio/AudioDevice.hpp"

struct Mix_Chunk;

namespace fg {

class SdlAudioDevice final : public AudioDevice {
public:
    /// Opens the default sound device, mixing `channels` (1 or 2) at `sampleRate` (SDL may pick
    /// another layout or rate when the hardware wants one; clips are then converted). When it
    /// cannot be opened, logs a warning and returns a HeadlessAudioDevice instead: the game runs
    /// silent, it never fails to start. Main thread; at most one SdlAudioDevice at a time.
    static std::unique_ptr<AudioDevice> Open(int sampleRate = 44100, int channels = 2);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    VoiceId Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop,
                  double startSeconds) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Update(double seconds) override;

    /// Voices still on a channel (tests).
    size_t VoiceCount() const { return voices.size(); }
    /// Bytes of sound the device holds in converted copies of its own (tests: a clip in the
    /// device's format is never copied).
    size_t CopiedBytes() const;

private:
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
        bool copied = false;  // false: the chunk reads the clip's own samples
    };
    struct Voice {
        int channel = -1;
        std::shared_ptr<const AudioClip> clip;  // keeps the clip (and so its chunk) while it sounds
        Mix_Chunk* tail = nullptr;              // the rest of the clip when started part-way in
        bool loopAfterTail = false;
        bool paused = false;
    };

    SdlAudioDevice(int frequency, int channels, bool samples16);
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    int PlayOnFreeChannel(Mix_Chunk* chunk, int loops, float volume);
    void Release(Voice& v);
    void DropUnusedChunks();

    int frequency;
    int deviceChannels;
    bool deviceSamples16;  // the device plays signed 16-bit samples in the machine's byte order
    int channelCount = 16;
    VoiceId nextId = 1;
    std::map<VoiceId, Voice> voices;
    std::map<uint64_t, Converted> chunks;
};

}  // namespace fg

#pragma once
// A sound in memory: interleaved 16-bit PCM with its rate and channel count. The game's sounds are
// synthesized at start and wrapped into clips; clips are shared, immutable and outlive any voice
// that plays them (each voice holds its clip).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fg {

class AudioClip {
public:
    /// Makes a clip. Bad input (no samples, a rate of 0 or less, a channel count other than 1 or 2,
    /// a sample count that is not a whole number of frames) logs an error and gives nullptr.
    /// Any thread.
    static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<int16_t> samples,
                                                   int sampleRate, int channels);

    const std::string& name() const { return clipName; }
    /// Interleaved samples (left, right, left, ... for stereo).
    const std::vector<int16_t>& samples() const { return pcm; }
    int frequency() const { return rate; }
    int channels() const { return channelCount; }
    /// Sample frames (one sample per channel each).
    size_t frameCount() const { return pcm.size() / static_cast<size_t>(channelCount); }
    /// Seconds; always more than 0.
    float length() const { return static_cast<float>(static_cast<double>(frameCount()) / rate); }
    /// Unique for the run, never reused: devices key their converted copies by it.
    uint64_t Id() const { return id; }

private:
    AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate, int channels);

    std::string clipName;
    std::vector<int16_t> pcm;
    int rate;
    int channelCount;
    uint64_t id;
};

}  // namespace fg

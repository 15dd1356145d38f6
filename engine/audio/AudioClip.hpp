#pragma once
// A sound in memory: interleaved 16-bit PCM with its rate and channel count. The game's sounds are
// synthesized by its own code; a clip may be made with its samples or with the maker that
// synthesizes them the first time they are read, so start-up does not wait for sounds nobody
// plays yet. Clips are shared, immutable once made and outlive any voice that plays them (each
// voice holds its clip).
#include <functional>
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

    /// Makes the samples of a deferred clip.
    using SampleMaker = std::function<std::vector<int16_t>()>;
    /// A clip whose samples `make` synthesizes the first time anything reads them (its samples,
    /// length or frame count). Samples the maker gets wrong are logged and the clip plays a
    /// moment of silence. Bad rate or channels as for Create. Main thread.
    static std::shared_ptr<const AudioClip> CreateDeferred(std::string name, int sampleRate, int channels,
                                                           SampleMaker make);
    /// Makes deferred clips that nothing has read yet, oldest first, for about `budgetSeconds`
    /// (at least one); false once none is left. Main thread, between frames.
    static bool MakeDeferredAhead(double budgetSeconds);

    const std::string& name() const { return clipName; }
    /// Interleaved samples (left, right, left, ... for stereo); a deferred clip makes them now.
    const std::vector<int16_t>& samples() const {
        if (maker) Make();
        return pcm;
    }
    /// False while a deferred clip's samples are still to be made.
    bool IsMade() const { return !maker; }
    int frequency() const { return rate; }
    int channels() const { return channelCount; }
    /// Sample frames (one sample per channel each).
    size_t frameCount() const { return samples().size() / static_cast<size_t>(channelCount); }
    /// Seconds; always more than 0.
    float length() const { return static_cast<float>(static_cast<double>(frameCount()) / rate); }
    /// Unique for the run, never reused: devices key their converted copies by it.
    uint64_t Id() const { return id; }

private:
    AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate, int channels);
    void Make() const;

    std::string clipName;
    mutable std::vector<int16_t> pcm;
    mutable SampleMaker maker;
    int rate;
    int channelCount;
    uint64_t id;
};

}  // namespace fg

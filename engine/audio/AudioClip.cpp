#include "engine/audio/AudioClip.hpp"

#include <atomic>

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"audio"};
}  // namespace
namespace {
std::atomic<uint64_t> nextClipId{1};
}

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate, int channels)
    : clipName(std::move(name)),
      pcm(std::move(samples)),
      rate(sampleRate),
      channelCount(channels),
      id(nextClipId++) {}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<int16_t> samples,
                                                   int sampleRate, int channels) {
    FG_FAIL_IF_RETURN(sampleRate <= 0, nullptr, "clip \"{}\" has sample rate {}; it cannot be played", name,
                      sampleRate);
    FG_FAIL_IF_RETURN(channels != 1 && channels != 2, nullptr,
                      "clip \"{}\" has {} channels (1 or 2 are supported); it cannot be played", name,
                      channels);
    FG_FAIL_IF_RETURN(
        samples.empty() || samples.size() % static_cast<size_t>(channels) != 0, nullptr,
        "clip \"{}\" has {} samples, not a whole number of {}-channel frames; it cannot be played", name,
        samples.size(), channels);
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), std::move(samples), sampleRate, channels));
}

}  // namespace fg

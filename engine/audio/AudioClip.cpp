/*
 * Checks and builds sound clips, either with their samples or with a maker that runs later. A
 * deferred clip is also listed weakly, so that MakeDeferredAhead can fill it before its first
 * reader does; both routes go through samples(), which calls Make once.
 */
#include "engine/audio/AudioClip.hpp"

#include <atomic>
#include <chrono>
#include <deque>

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"audio"};
// Atomic because Create may run on any thread.
std::atomic<uint64_t> nextClipId{1};
// Deferred clips not read yet, for MakeDeferredAhead; a clip that is gone is skipped.
std::deque<std::weak_ptr<const AudioClip>>& Deferred() {
    static std::deque<std::weak_ptr<const AudioClip>> list;
    return list;
}

bool ValidFormat(const std::string& name, int sampleRate, int channels) {
    FG_FAIL_IF_RETURN(sampleRate <= 0, false, "clip \"{}\" has sample rate {}; it cannot be played", name,
                      sampleRate);
    FG_FAIL_IF_RETURN(channels != 1 && channels != 2, false,
                      "clip \"{}\" has {} channels (1 or 2 are supported); it cannot be played", name,
                      channels);
    return true;
}

// Needs ValidFormat to have passed, since the modulo requires a channel count other than zero.
// Five samples in stereo are refused.
bool ValidSamples(const std::string& name, const std::vector<int16_t>& samples, int channels) {
    FG_FAIL_IF_RETURN(
        samples.empty() || samples.size() % static_cast<size_t>(channels) != 0, false,
        "clip \"{}\" has {} samples, not a whole number of {}-channel frames; it cannot be played", name,
        samples.size(), channels);
    return true;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate, int channels)
    : clipName(std::move(name)),
      pcm(std::move(samples)),
      rate(sampleRate),
      channelCount(channels),
      id(nextClipId++) {}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<int16_t> samples,
                                                   int sampleRate, int channels) {
    if (!ValidFormat(name, sampleRate, channels) || !ValidSamples(name, samples, channels)) return nullptr;
    // The constructor is private, which rules out std::make_shared.
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), std::move(samples), sampleRate, channels));
}

std::shared_ptr<const AudioClip> AudioClip::CreateDeferred(std::string name, int sampleRate, int channels,
                                                           SampleMaker make) {
    if (!ValidFormat(name, sampleRate, channels)) return nullptr;
    std::shared_ptr<const AudioClip> clip(new AudioClip(std::move(name), {}, sampleRate, channels));
    clip->maker = std::move(make);
    Deferred().push_back(clip);
    return clip;
}

void AudioClip::Make() const {
    SampleMaker make = std::move(maker);
    // Cleared explicitly because a moved-from std::function has no guaranteed state, and samples()
    // and IsMade() both test it.
    maker = nullptr;
    pcm = make ? make() : std::vector<int16_t>{};
    // At 44100 Hz this is 442 frames, about 10 ms. The added 1 keeps at least one frame at rates
    // below 100, so length() stays above zero.
    if (!ValidSamples(clipName, pcm, channelCount))
        pcm.assign(static_cast<size_t>(channelCount) * static_cast<size_t>(rate / 100 + 1), 0);
}

bool AudioClip::MakeDeferredAhead(double budgetSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(budgetSeconds);
    auto& list = Deferred();
    bool madeOne = false;
    // The clock is ignored until one clip is made, so even a budget of 0 makes progress. Expired
    // or already read clips are dropped without counting.
    while (!list.empty() && (!madeOne || Clock::now() < end)) {
        std::shared_ptr<const AudioClip> clip = list.front().lock();
        list.pop_front();
        if (!clip || clip->IsMade()) continue;
        clip->samples();
        madeOne = true;
    }
    // May be true when only expired or already read clips remain; the next call removes them and
    // returns false.
    return !list.empty();
}

}  // namespace fg

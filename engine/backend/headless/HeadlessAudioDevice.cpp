/*
 * Makes no sound: it keeps the voices in a vector and does the bookkeeping a sound card would
 * need. Start appends a voice, Update moves the unpaused ones by the frame's seconds and erases
 * those that ended, and the queries read the vector as it stands. Render mixes from the same
 * positions without changing them, so its result depends on whether it is called before or after
 * Update.
 */
#include "engine/backend/headless/HeadlessAudioDevice.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"

namespace fg {
namespace {
// Frame number of the running engine; -1 for a device used on its own.
long long CurrentFrame() {
    return Engine::HasCurrent() ? Time::frameCount() : -1;
}
}  // namespace

VoiceId HeadlessAudioDevice::Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop,
                                   double startSeconds) {
    if (!clip) return 0;
    Voice v;
    v.id = nextId++;
    if (nextId == 0) nextId = 1;
    v.clip = clip;
    v.volume = volume;
    v.loop = loop;
    v.time = startSeconds;
    v.startFrame = CurrentFrame();
    voices.push_back(std::move(v));
    return voices.back().id;
}

HeadlessAudioDevice::Voice* HeadlessAudioDevice::FindMutable(VoiceId voice) {
    for (Voice& v : voices)
        if (v.id == voice) return &v;
    return nullptr;
}

// The pointer goes into the vector, so it holds only until the next Start, Stop or Update.
const HeadlessAudioDevice::Voice* HeadlessAudioDevice::Find(VoiceId voice) const {
    for (const Voice& v : voices)
        if (v.id == voice) return &v;
    return nullptr;
}

void HeadlessAudioDevice::Stop(VoiceId voice) {
    voices.erase(std::remove_if(voices.begin(), voices.end(), [&](const Voice& v) { return v.id == voice; }),
                 voices.end());
}

void HeadlessAudioDevice::SetPaused(VoiceId voice, bool paused) {
    if (Voice* v = FindMutable(voice)) v->paused = paused;
}

void HeadlessAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = FindMutable(voice)) v->volume = volume;
}

void HeadlessAudioDevice::Update(double seconds) {
    // The same arithmetic as AudioSource::Tick, so both agree on where every voice is.
    for (Voice& v : voices) {
        if (v.paused) continue;
        // Without an engine CurrentFrame is -1, as is startFrame; the first test keeps such a
        // voice from counting as just started forever.
        if (v.startFrame >= 0 && v.startFrame == CurrentFrame()) continue;
        v.time += seconds;
        double length = v.clip->length();
        // -1 marks a finished voice for the sweep below. A loop of 2 seconds that reaches 2.25
        // goes on from 0.25.
        if (v.time >= length) v.time = v.loop ? std::fmod(v.time, length) : -1;
    }
    voices.erase(std::remove_if(voices.begin(), voices.end(), [](const Voice& v) { return v.time < 0; }),
                 voices.end());
}

int HeadlessAudioDevice::CountPlaying(std::string_view clipName) const {
    return static_cast<int>(std::count_if(voices.begin(), voices.end(), [&](const Voice& v) {
        return !v.paused && v.clip->name() == clipName;
    }));
}

std::vector<int16_t> HeadlessAudioDevice::Render(double seconds) const {
    const size_t frames = seconds > 0 ? static_cast<size_t>(std::llround(seconds * rate)) : 0;
    // Sums stay in float until the end, so 30000 + 30000 - 40000 comes out as 20000, while a final
    // 60000 is clamped to 32767.
    std::vector<float> mix(frames * 2, 0.0f);
    for (const Voice& v : voices) {
        if (v.paused) continue;
        const AudioClip& clip = *v.clip;
        const size_t clipFrames = clip.frameCount();
        const int ch = clip.channels();
        const auto& pcm = clip.samples();
        // Clip frames per output frame: a 22050 Hz clip at 44100 gives 0.5, so each clip frame is
        // used twice; nothing is interpolated.
        const double step = static_cast<double>(clip.frequency()) / rate;
        const double start = v.time * clip.frequency();
        for (size_t i = 0; i < frames; ++i) {
            // Whole clip frames, with a hair of slack so 0.002 s x 1000 Hz lands on frame 2.
            size_t f = static_cast<size_t>(start + static_cast<double>(i) * step + 1e-6);
            if (f >= clipFrames) {
                // The index only grows, so a clip that does not loop has no more to add.
                if (!v.loop) break;
                f %= clipFrames;
            }
            float left = pcm[f * ch];
            float right = ch == 2 ? pcm[f * ch + 1] : left;
            mix[i * 2] += left * v.volume;
            mix[i * 2 + 1] += right * v.volume;
        }
    }
    std::vector<int16_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<int16_t>(std::clamp(std::lround(mix[i]), -32768L, 32767L));
    return out;
}

}  // namespace fg

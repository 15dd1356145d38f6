#include "engine/audio/AudioSystem.hpp"

#include <algorithm>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/StartupClock.hpp"
#include "engine/core/Time.hpp"

namespace fg {

namespace {

constexpr LogTag kLogTag{"audio"};

// Where no device was chosen: every voice is refused (id 0), so the sources play nothing.
class NoAudioDevice final : public AudioDevice {
public:
    VoiceId Start(const std::shared_ptr<const AudioClip>&, float, bool, double) override { return 0; }
    void Stop(VoiceId) override {}
    void SetPaused(VoiceId, bool) override {}
    void SetVolume(VoiceId, float) override {}
    void Update(double) override {}
};

std::unique_ptr<AudioDevice> Chosen(std::unique_ptr<AudioDevice> device) {
    if (device) return device;
    FG_LOG_ERROR("no audio device was chosen at start; nothing is heard");
    return std::make_unique<NoAudioDevice>();
}

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device) : out(Chosen(std::move(device))) {}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Get() {
    Engine& engine = Engine::Current();
    if (auto* a = engine.GetSystem<AudioSystem>()) return *a;
    FG_LOG_ERROR("no audio system was registered at start (the app chooses the audio device)");
    return *engine.AddSystem<AudioSystem>(std::make_unique<NoAudioDevice>());
}

void AudioSystem::Register(AudioSource* source) {
    if (std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    sources.erase(std::remove(sources.begin(), sources.end(), source), sources.end());
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    out = Chosen(std::move(device));
    for (AudioSource* s : sources) s->DeviceChanged();
}

void AudioSystem::OpenDeviceAfterFirstFrame(std::function<std::unique_ptr<AudioDevice>()> open) {
    openLater = std::move(open);
}

void AudioSystem::LateStep() {
    // Ticks run no game code, so the list cannot change under this walk.
    double seconds = Time::unscaledDeltaTime();
    out->Update(seconds);
    for (AudioSource* s : sources) s->Tick(seconds);
    // The first frame presented sets the flag after this pass, so the device opens in the frame
    // after one the player has seen; after the ticks, so the voices start where their sources
    // now stand.
    if (openLater && StartupClock::FirstFrameSeen()) {
        auto open = std::move(openLater);
        openLater = nullptr;
        SetDevice(open());
    }
}

}  // namespace fg

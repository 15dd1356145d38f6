#include "engine/audio/AudioSystem.hpp"

#include <algorithm>

#include "engine/audio/AudioSource.hpp"
#include "engine/backend/headless/HeadlessAudioDevice.hpp"
#include "engine/core/StartupClock.hpp"
#include "engine/core/Time.hpp"

namespace fg {

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device)
    : out(device ? std::move(device) : std::make_unique<HeadlessAudioDevice>()) {}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Get() {
    Engine& engine = Engine::Current();
    if (auto* a = engine.GetSystem<AudioSystem>()) return *a;
    return *engine.AddSystem<AudioSystem>();
}

void AudioSystem::Register(AudioSource* source) {
    if (std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    sources.erase(std::remove(sources.begin(), sources.end(), source), sources.end());
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    out = device ? std::move(device) : std::make_unique<HeadlessAudioDevice>();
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

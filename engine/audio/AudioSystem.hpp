#pragma once
// The engine's audio: owns the device and moves every enabled audio source once a frame, after
// LateUpdate, by the frame's unscaled time. The app registers it with the device of its choice;
// without one, the first source registers it with a HeadlessAudioDevice (silence).
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Engine.hpp"

namespace fg {

class AudioSource;

class AudioSystem final : public EngineSystem {
public:
    /// Takes the device; nullptr means a HeadlessAudioDevice.
    explicit AudioSystem(std::unique_ptr<AudioDevice> device = nullptr);
    ~AudioSystem() override;

    /// The audio of the running engine, registered on first use. Main thread, while an Engine exists.
    static AudioSystem& Get();

    AudioDevice& Device() { return *out; }

    void LateStep() override;

    // ---- used by AudioSource ----
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);

private:
    std::unique_ptr<AudioDevice> out;
    std::vector<AudioSource*> sources;
};

}  // namespace fg

#pragma once
// The engine's audio: owns the device and moves every enabled audio source once a frame, after
// LateUpdate, by the frame's unscaled time. The app registers it with the device it chose (the
// desktop's sound card, the headless build's device); the engine knows no backend of its own.
// With none registered the first source reports it and the sources stay silent.
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Engine.hpp"

namespace fg {

class AudioSource;

class AudioSystem final : public EngineSystem {
public:
    /// Takes the device the app chose; with none (nullptr) nothing sounds, and says so.
    explicit AudioSystem(std::unique_ptr<AudioDevice> device);
    ~AudioSystem() override;

    /// The audio the app registered with the running engine; with none, an error saying so and a
    /// silent one in its place. Main thread, while an Engine exists.
    static AudioSystem& Get();

    AudioDevice& Device() { return *out; }
    /// Plays from now on through `device` (nullptr: nothing sounds, and says so): every sounding
    /// or paused voice starts again on it where its source stands; the old device goes.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    /// Opens the device with `open` at the first frame after the first one presented, and plays
    /// through it from then on (SetDevice). A sound card can take a tenth of a second to probe,
    /// or longer to find there is none: the player sees the game first, and until then the
    /// sources run on the device given at construction.
    void OpenDeviceAfterFirstFrame(std::function<std::unique_ptr<AudioDevice>()> open);

    void LateStep() override;

    // ---- used by AudioSource ----
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);

private:
    std::unique_ptr<AudioDevice> out;
    std::vector<AudioSource*> sources;
    std::function<std::unique_ptr<AudioDevice>()> openLater;
};

}  // namespace fg

#pragma once
// A headless engine with the audio system on a HeadlessAudioDevice that tests can inspect, plain
// tone clips, and a small clip library whose every clip is named after what it stands for.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/backend/headless/HeadlessAudioDevice.hpp"
#include "engine/io/Prefs.hpp"
#include "framework/sound/SoundManager.hpp"
#include "framework/sound/SoundPrefab.hpp"
#include "tests/testkit/EngineHarness.hpp"

namespace fg::test {

/// A sine clip; long enough by default that no test sees a music track end.
inline ClipRef Tone(const std::string& name, double seconds = 30.0, int rate = 8000) {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(8000 * std::sin(static_cast<double>(i) * 0.3));
    return AudioClip::Create(name, std::move(samples), rate, 1);
}

/// Every effect under its own name, one track per music category ("theme", "battle", "boss"),
/// one clip in each random list.
inline std::shared_ptr<SoundPrefab> SmallLibrary() {
    auto lib = std::make_shared<SoundPrefab>();
    for (int i = 0; i <= static_cast<int>(SFX::freezeSfx); ++i) {
        const SFX sfx = static_cast<SFX>(i);
        lib->clips.push_back({Tone(std::string(SFXName(sfx)), 0.5), sfx});
    }
    lib->uiClips.push_back({Tone("popupSfx", 0.5), UISfx::popupSfx});
    lib->menuThemes = {Tone("theme")};
    lib->battleThemes = {Tone("battle")};
    lib->bossBattleThemes = {Tone("boss")};
    lib->coinClips = {Tone("coin", 0.5)};
    lib->winClips = {Tone("win", 0.5)};
    lib->loseClips = {Tone("lose", 0.5)};
    lib->normalAttackClips = {lib->GetClip(SFX::atttackSFX)};
    lib->manHitVoiceClips = {lib->GetClip(SFX::hitSFX)};
    return lib;
}

class SoundFixture : public ::testing::Test {
protected:
    SoundFixture() {
        Prefs::DeleteAll();
        auto dev = std::make_unique<HeadlessAudioDevice>();
        device = dev.get();
        h.Get().AddSystem<AudioSystem>(std::move(dev));
    }
    ~SoundFixture() override { Prefs::DeleteAll(); }

    /// The manager as the loading scene makes it, after its first frame.
    SoundManager* Spawn(std::shared_ptr<const SoundPrefab> library = SmallLibrary()) {
        Instantiate(SoundManager::MakeTemplate(std::move(library)));
        h.Step();
        return SoundManager::Instance();
    }

    /// The first voice of the clip named `name` on the device, paused or not; nullptr when none.
    const HeadlessAudioDevice::Voice* VoiceOf(const std::string& name) const {
        for (const auto& v : device->Voices())
            if (v.clip->name() == name) return &v;
        return nullptr;
    }
    int Sounding(const std::string& name) const { return device->CountPlaying(name); }

    EngineHarness h;
    HeadlessAudioDevice* device = nullptr;
};

}  // namespace fg::test

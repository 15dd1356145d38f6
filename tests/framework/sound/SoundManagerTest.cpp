/*
 * Exercises the sound manager through its two sources: effects are overlapping one-shots on one,
 * and music is a single track on the other. ChangeMusic either acts at once or starts a fade, and
 * isChanging stays true until the running and waiting fades are done. The on/off switches are
 * static and are read from the preferences on the manager's first frame, so tests that set them
 * directly do so after that frame. Fades and delays advance as the harness steps, and the results
 * are read from the source, the device voices and the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "framework/sound/WavWriter.hpp"
#include "game/sound/ClipFactory.hpp"
#include "game/sound/SoundLibrary.hpp"
#include "tests/framework/sound/SoundFixture.hpp"

namespace fg {
namespace {

using test::SoundFixture;
using test::Tone;

// Length of one frame in seconds. It turns a fade rate per second into a step per frame: 0.85 per
// second is about 0.0142 per frame.
constexpr float kFrame = 1.0f / 60.0f;

// ---- creation -----------------------------------------------------------------------------

TEST(SoundManagerStartTest, SwitchesFollowThePreferencesReadOnTheFirstFrame) {
    struct Case {
        // An empty optional leaves the key unset, which tests the default instead of a stored
        // value.
        std::optional<int> soundOn, musicOn;
        bool sfx, music;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, true, true},  // a first launch: both on
        {0, 1, false, true},
        {1, 0, true, false},
        {2, -1, false, false},  // only 1 means on
    };
    for (const Case& c : cases) {
        // A new harness for each case, because Instance() has to be null again before the first
        // step.
        test::EngineHarness h;
        Prefs::DeleteAll();
        if (c.soundOn) Prefs::SetInt("SoundOn", *c.soundOn);
        if (c.musicOn) Prefs::SetInt("MusicOn", *c.musicOn);
        SoundManager::isSFXEnabled = !c.sfx;  // the opposite, so the read shows
        SoundManager::isMusicEnabled = !c.music;

        Instantiate(SoundManager::MakeTemplate(test::SmallLibrary()));
        EXPECT_EQ(SoundManager::Instance(), nullptr) << "registers on its first frame, not at creation";
        EXPECT_EQ(SoundManager::isSFXEnabled, !c.sfx);
        h.Step();
        ASSERT_NE(SoundManager::Instance(), nullptr);
        EXPECT_EQ(SoundManager::isSFXEnabled, c.sfx);
        EXPECT_EQ(SoundManager::isMusicEnabled, c.music);
    }
    // Stored preferences would otherwise reach the tests that run after this one.
    Prefs::DeleteAll();
}

class SoundManagerTest : public SoundFixture {};

TEST_F(SoundManagerTest, FirstManagerStaysAndALaterOneRemovesItsObject) {
    SoundManager* first = Spawn();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->sfxPlayer);
    ASSERT_TRUE(first->musicPlayer);
    EXPECT_EQ(first->sfxPlayer->gameObject().name(), "SFX");
    EXPECT_EQ(first->musicPlayer->gameObject().name(), "Music");
    EXPECT_EQ(first->gameObject().scene(), SceneManager::PersistentScene()) << "kept across scene changes";
    // Refs are used because they test false once their object is destroyed, while a raw pointer
    // would dangle.
    Ref<GameObject> firstObject = &first->gameObject();

    GameObject* second = Instantiate(SoundManager::MakeTemplate(test::SmallLibrary()));
    Ref<GameObject> secondObject = second;
    h.Step();
    // The newcomer meets the registered manager on its first frame; a second step leaves time for
    // its destruction to take effect.
    h.Step();
    EXPECT_EQ(SoundManager::Instance(), first);
    EXPECT_TRUE(firstObject);
    EXPECT_FALSE(secondObject) << "the newcomer destroys its own object";
}

TEST_F(SoundManagerTest, MissingSourcesAndLibraryAreReportedAndStaySilent) {
    // Built by hand and not from MakeTemplate, so it has neither the two source objects nor a
    // library.
    GameObject* go = GameObject::Create("SoundManager");
    auto* manager = go->AddComponent<SoundManager>();
    h.Step();
    // One report for the effects source and one for the music source.
    EXPECT_EQ(h.log.Count(LogLevel::Error, "no AudioSource"), 2);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "no clip library"), 1);
    manager->PlaySFX(SFX::clickSFX);
    manager->PlaySFX(Tone("click", 0.5));
    manager->PlayMusic(Music::theme, 0.7f);
    manager->ChangeMusic(Tone("battle"), 0.85f);
    manager->ContinueMusic();
    h.Step(5);
    EXPECT_TRUE(device->Voices().empty());
    EXPECT_FALSE(manager->IsMusicPlaying());
}

// ---- effects ------------------------------------------------------------------------------

TEST_F(SoundManagerTest, EffectsOverlapAsOneShotsAtTheirVolume) {
    SoundManager* sm = Spawn();
    sm->PlaySFX(SFX::throwSFX, 0.6f, 0);
    // The library's effect clips last 0.5 seconds, so the first throw is still sounding one frame
    // later.
    h.Step();
    sm->PlaySFX(SFX::throwSFX, 0.6f, 0);
    EXPECT_EQ(Sounding("throwSFX"), 2);
    for (const auto& v : device->Voices()) EXPECT_FLOAT_EQ(v.volume, 0.6f);
}

TEST_F(SoundManagerTest, ShortcutsPlayTheirClipAtTheirVolume) {
    struct Case {
        const char* what;
        // A member pointer lets one loop call each of the shortcuts. Two of them share a clip and
        // differ in volume alone, so both values are checked.
        void (SoundManager::*call)();
        const char* clip;
        float volume;
    };
    const Case cases[] = {
        {"ClickBtnSound", &SoundManager::ClickBtnSound, "clickSFX", 1.0f},
        {"PlayClickSFX", &SoundManager::PlayClickSFX, "clickSFX", 0.5f},
        {"PlayWinSfx", &SoundManager::PlayWinSfx, "win", 1.0f},
        {"PlayLoseSfx", &SoundManager::PlayLoseSfx, "lose", 1.0f},
    };
    SoundManager* sm = Spawn();
    for (const Case& c : cases) {
        // Clears the preceding case's voice, so the device holds exactly the one started next.
        sm->StopSFX();
        (sm->*c.call)();
        ASSERT_EQ(device->Voices().size(), 1u) << c.what;
        EXPECT_EQ(device->Voices()[0].clip->name(), c.clip) << c.what;
        EXPECT_FLOAT_EQ(device->Voices()[0].volume, c.volume) << c.what;
    }
    sm->StopSFX();
    sm->PlayUISFX(UISfx::popupSfx, 0.3f, 0);
    EXPECT_EQ(Sounding("popupSfx"), 1);
}

TEST_F(SoundManagerTest, DelayedEffectWaitsGameTimeThenPlaysLouder) {
    SoundManager* sm = Spawn();
    sm->PlaySFX(SFX::throwSFX, 0.5f, 0.5f);
    // Just short of the 0.5 second delay.
    h.StepSeconds(0.45);
    EXPECT_EQ(Sounding("throwSFX"), 0);

    // Game time stands still at time scale 0, and so does the wait.
    Time::SetTimeScale(0);
    // Frames still run here, but at scale 0 they add nothing to the wait.
    h.StepSeconds(1.0);
    EXPECT_EQ(Sounding("throwSFX"), 0);
    Time::SetTimeScale(1);

    // Game time is now 0.45 + 0.1 = 0.55 seconds, past the delay; the second spent at scale 0 does
    // not count.
    h.StepSeconds(0.1);
    ASSERT_EQ(Sounding("throwSFX"), 1);
    // The delayed form plays a request of 0.5 at 0.65, whereas the immediate form plays at the
    // volume asked for.
    EXPECT_FLOAT_EQ(VoiceOf("throwSFX")->volume, 0.65f);
}

TEST_F(SoundManagerTest, EffectsOffSilencesBothFormsButNotAnEffectAlreadyWaiting) {
    SoundManager* sm = Spawn();
    sm->PlaySFX(SFX::mergeSfx, 1, 0.2f);  // scheduled while effects are on
    // The merge effect has already passed the switch, which is read when PlaySFX is called.
    SoundManager::isSFXEnabled = false;

    sm->PlaySFX(SFX::clickSFX, 1, 0);
    sm->PlaySFX(SFX::clickSFX, 1, 0.1f);
    sm->PlaySFX(sm->soundPrefab->GetCoinClip(), 0.7f, 0);
    sm->PlaySFX(sm->soundPrefab->GetCoinClip(), 0.7f, 0.1f);
    sm->PlayUISFX(UISfx::popupSfx, 1, 0);
    sm->ClickBtnSound();
    sm->PlayWinSfx();
    // Long enough for the delays of 0.1 and 0.2 seconds to run out, yet short enough that the
    // merge clip, sounding from 0.2 to 0.7, is still on the device.
    h.StepSeconds(0.5);

    ASSERT_EQ(device->Voices().size(), 1u);
    EXPECT_EQ(device->Voices()[0].clip->name(), "mergeSfx") << "the switch is not read again after the wait";
}

TEST_F(SoundManagerTest, MissingClipIsSilentAndQuiet) {
    auto lib = test::SmallLibrary();
    // Taking the entry out makes every lookup of hitSFX by name come back without a clip.
    std::erase_if(lib->clips, [](const Sound& s) { return s.name == SFX::hitSFX; });
    SoundManager* sm = Spawn(lib);
    // Drops what start-up may have logged, so the empty log checked below speaks for these calls
    // alone.
    h.log.Clear();

    sm->PlaySFX(SFX::hitSFX, 1, 0);
    sm->PlaySFX(SFX::hitSFX, 1, 0.1f);
    sm->PlaySFX(ClipRef{}, 1, 0);
    sm->PlayMusic(SFX::hitSFX, 1);
    sm->ChangeMusic(SFX::hitSFX, 1);
    h.StepSeconds(0.5);

    EXPECT_TRUE(device->Voices().empty());
    // A missing clip must not start a fade, since there would be no track to fade to.
    EXPECT_FALSE(sm->isChanging);
    EXPECT_TRUE(h.log.Lines().empty());
}

TEST_F(SoundManagerTest, StopSFXCutsEveryEffectAndLeavesTheMusic) {
    SoundManager* sm = Spawn();
    sm->PlayMusic(Music::theme, 0.7f);
    sm->PlaySFX(SFX::hitSFX);
    sm->PlaySFX(SFX::dieSFX);
    h.Step();
    // Acts on the effects source alone; the theme plays through the other one.
    sm->StopSFX();
    EXPECT_EQ(Sounding("hitSFX") + Sounding("dieSFX"), 0);
    EXPECT_EQ(Sounding("theme"), 1);
}

TEST_F(SoundManagerTest, GameLibraryEffectRendersToAudibleWav) {
    ClipFactory factory;
    SoundManager* sm = Spawn(MakeSoundLibrary(factory));
    // Rendering before the effect starts proves the output is silent, so sound in the second
    // render has to come from the effect.
    const std::vector<int16_t> before = device->Render(0.2);
    EXPECT_TRUE(std::all_of(before.begin(), before.end(), [](int16_t s) { return s == 0; }));

    sm->PlaySFX(SFX::atttackSFX, 0.6f, 0);
    PcmBuffer mix;
    mix.sampleRate = device->OutputRate();
    mix.channels = 2;
    mix.samples = device->Render(0.2);
    const std::vector<uint8_t> wav = WavWriter::ToBytes(mix);
    ASSERT_GT(wav.size(), WavWriter::kHeaderBytes);

    double sum = 0;
    size_t count = 0;
    for (size_t i = WavWriter::kHeaderBytes; i + 1 < wav.size(); i += 2, ++count) {
        // WAV samples are stored low byte first. Joining the two bytes and casting to int16_t
        // restores the sign, and the division scales the value to about -1 to 1.
        const double v = static_cast<int16_t>(wav[i] | (wav[i + 1] << 8)) / 32767.0;
        sum += v * v;
    }
    // Two channels give two samples per frame: at a rate of 44100, for example, 0.2 seconds is
    // 8820 frames and 17640 samples.
    EXPECT_EQ(count, static_cast<size_t>(0.2 * device->OutputRate()) * 2);
    // Root mean square level: silence gives 0, and the limit is one hundredth of full scale.
    EXPECT_GT(std::sqrt(sum / static_cast<double>(count)), 0.01) << "the attack sound is not silence";
}

// ---- music --------------------------------------------------------------------------------

// One step of the music after each frame.
struct MusicFrame {
    std::string clip;
    float volume;
    bool playing;
};

class MusicTest : public SoundFixture {
protected:
    void SetUp() override {
        sm = Spawn();
        ASSERT_NE(sm, nullptr);
        // Owned by the manager's object and valid as long as that object lives, which is the whole
        // test.
        music = sm->musicPlayer.Get();
    }
    /// Theme playing at 0.7 for `seconds`.
    void PlayTheme(double seconds = 2.0) {
        sm->PlayMusic(Music::theme, 0.7f);
        h.StepSeconds(seconds);
        // A failed ASSERT leaves this helper alone; the test that called it goes on.
        ASSERT_TRUE(sm->IsMusicPlaying());
    }
    /// Frames until no fade runs (at most `maxFrames`), as the music stood after each.
    std::vector<MusicFrame> RunFades(int maxFrames = 600) {
        std::vector<MusicFrame> frames;
        // The limit turns a fade that never ends into a failed check instead of a hang. 600 frames
        // are about ten seconds, while one full fade takes about two.
        for (int i = 0; i < maxFrames && sm->isChanging; ++i) {
            h.Step();
            // Recorded after the step, so frames[0] shows the music one frame after the call and
            // not at the call itself.
            frames.push_back({music->clipName(), music->volume(), music->isPlaying()});
        }
        return frames;
    }

    SoundManager* sm = nullptr;
    AudioSource* music = nullptr;
};

TEST_F(MusicTest, ChangeWithoutFadeDecidesByPlayingAndName) {
    struct Case {
        const char* what;
        bool startTheme;
        const char* next;
        // noFade swaps the track at once; useTime carries the old track's position over to the new
        // one.
        bool noFade, useTime;
        const char* clipAfter;
        float timeAfter;  // -1: do not check
    };
    const Case cases[] = {
        {"not playing: starts the track at once", false, "battle", false, false, "battle", 0.0f},
        {"same name: volume only, the track runs on", true, "theme", false, false, "theme", 2.0f},
        {"other name, no fade, keeping the position", true, "battle", true, true, "battle", 2.0f},
        {"other name, no fade, from the start", true, "battle", true, false, "battle", 0.0f},
    };
    for (const Case& c : cases) {
        music->Stop();
        // Clearing the clip as well as stopping keeps the last case's track name out of the next
        // comparison.
        music->SetClip(nullptr);
        if (c.startTheme) PlayTheme(2.0);
        // A clip of its own with the track's name: tracks are compared by name.
        sm->ChangeMusic(Tone(c.next), 0.4f, c.noFade, c.useTime);
        EXPECT_FALSE(sm->isChanging) << c.what;
        EXPECT_EQ(music->clipName(), c.clipAfter) << c.what;
        EXPECT_TRUE(music->isPlaying()) << c.what;
        // The new volume applies in all four cases, even where the track itself is kept.
        EXPECT_FLOAT_EQ(music->volume(), 0.4f) << c.what;
        // The theme has run for 2 seconds, so a kept position reads about 2 and a restarted or
        // newly started track about 0, within two frames.
        EXPECT_NEAR(music->time(), c.timeAfter, 2 * kFrame) << c.what;
        EXPECT_EQ(Sounding(c.clipAfter), 1) << c.what;
        EXPECT_EQ(device->Voices().size(), 1u) << c.what << ": the old track is gone from the device";
    }
}

TEST_F(MusicTest, FadeGoesOutThenInAndEndsExactlyOnTheTarget) {
    PlayTheme();
    sm->ChangeMusic(Tone("battle"), 0.85f);
    ASSERT_TRUE(sm->isChanging);
    const std::vector<MusicFrame> frames = RunFades();
    ASSERT_FALSE(sm->isChanging);

    // Index of the first frame that has the new clip: frames before it belong to the fade-out, the
    // rest to the fade-in.
    size_t swap = 0;
    while (swap < frames.size() && frames[swap].clip == "theme") ++swap;
    ASSERT_LT(swap, frames.size());
    // About a second each way on the game clock, going one way only.
    EXPECT_NEAR(static_cast<double>(swap), 60.0, 2.0);
    // Each leg moves by its own full volume per second, 0.7 on the way out and 0.85 on the way in,
    // so both take about 60 frames whatever the volumes are.
    EXPECT_NEAR(static_cast<double>(frames.size() - swap), 60.0, 2.0);
    for (size_t i = 1; i < swap; ++i) EXPECT_LT(frames[i].volume, frames[i - 1].volume);
    // The last step may overshoot; the end of the fade then sets the target itself.
    for (size_t i = swap + 1; i + 1 < frames.size(); ++i) EXPECT_GT(frames[i].volume, frames[i - 1].volume);
    // The source has to keep playing through the swap as well, with no silent frame between the
    // tracks.
    for (const MusicFrame& f : frames) EXPECT_TRUE(f.playing);

    EXPECT_EQ(frames.back().clip, "battle");
    EXPECT_EQ(music->volume(), 0.85f) << "exactly the target, not wherever the last step landed";
    EXPECT_EQ(Sounding("battle"), 1);
    EXPECT_EQ(Sounding("theme"), 0);
}

TEST_F(MusicTest, SecondFadeWaitsForTheFirstAndFadesFromItsTarget) {
    PlayTheme();
    sm->ChangeMusic(Tone("battle"), 0.85f);
    // Called while the first fade runs, so it has to wait instead of cutting in or being dropped.
    sm->ChangeMusic(Tone("boss"), 0.4f);
    const std::vector<MusicFrame> frames = RunFades();
    ASSERT_FALSE(sm->isChanging);

    std::vector<std::string> order;
    // Repeated names are collapsed, so the list shows each change of track once and would reveal a
    // skipped or returning one.
    for (const MusicFrame& f : frames)
        if (order.empty() || order.back() != f.clip) order.push_back(f.clip);
    EXPECT_EQ(order, (std::vector<std::string>{"theme", "battle", "boss"}));

    // The first fade-out steps by its own start volume per second.
    ASSERT_GE(frames.size(), 2u);
    // 0.7 per second at 60 frames a second is a drop of about 0.0117 per frame.
    EXPECT_NEAR(frames[0].volume - frames[1].volume, 0.7f * kFrame, 1e-4);

    // Battle climbs to its target, and only then does the second fade take it down, in steps of
    // that target per second.
    float peak = 0;
    size_t peakAt = 0;
    for (size_t i = 0; i < frames.size(); ++i)
        if (frames[i].clip == "battle" && frames[i].volume > peak) peak = frames[i].volume, peakAt = i;
    // The last step up may pass the target by one frame's worth: 0.85 + 0.0142 is about 0.864.
    EXPECT_LE(peak, 0.85f + 0.85f * kFrame);
    EXPECT_GE(peak, 0.85f - 0.85f * kFrame - 1e-4f);
    ASSERT_LT(peakAt + 2, frames.size());
    ASSERT_EQ(frames[peakAt + 2].clip, "battle");
    // Measured from the frame after the peak, because the peak may include the overshoot. A drop
    // of about 0.0142 shows the second fade took its start volume when its turn came; 0.7, the
    // volume when it was requested, would give 0.0117.
    EXPECT_NEAR(frames[peakAt + 1].volume - frames[peakAt + 2].volume, 0.85f * kFrame, 1e-4);

    EXPECT_EQ(music->clipName(), "boss");
    EXPECT_EQ(music->volume(), 0.4f);
}

TEST_F(MusicTest, MusicSwitchedOffDuringAFadeLeavesTheNewTrackPaused) {
    PlayTheme();
    sm->ChangeMusic(Tone("battle"), 0.85f);
    // Twenty of about sixty fade-out frames, so the theme is still the current track.
    h.Step(20);
    // The settings screen's music switch.
    SoundManager::isMusicEnabled = false;
    sm->PauseMusic();

    int audibleBattleFrames = 0;
    // RunFades is not used because the device has to be asked after each frame, and it records the
    // source alone.
    for (int i = 0; i < 600 && sm->isChanging; ++i) {
        h.Step();
        if (Sounding("battle") > 0 || (music->clipName() == "battle" && music->isPlaying())) ++audibleBattleFrames;
    }
    ASSERT_FALSE(sm->isChanging);
    EXPECT_EQ(audibleBattleFrames, 0);
    EXPECT_EQ(music->clipName(), "battle");
    EXPECT_FALSE(sm->IsMusicPlaying());
    ASSERT_NE(VoiceOf("battle"), nullptr) << "the new track is in place, paused";
    // VoiceOf also finds paused voices while Sounding counts playing ones, so the two together
    // tell a paused track from a missing one.
    EXPECT_TRUE(VoiceOf("battle")->paused);
    EXPECT_EQ(Sounding("battle"), 0);

    SoundManager::isMusicEnabled = true;
    sm->ContinueMusic();
    EXPECT_TRUE(sm->IsMusicPlaying());
    EXPECT_EQ(Sounding("battle"), 1);
    // The fade set its target volume even though the music was paused, so resuming needs no volume
    // of its own.
    EXPECT_EQ(music->volume(), 0.85f);
}

TEST_F(MusicTest, MusicOffAtStartLoadsThemePausedAndSwitchingOnResumesIt) {
    // Set after SetUp has stepped the first frame, so the preference read there cannot overwrite
    // it.
    SoundManager::isMusicEnabled = false;  // as "MusicOn" = 0 sets it at start
    sm->PlayMusic(Music::theme, 0.7f);
    EXPECT_EQ(music->clipName(), "theme");
    EXPECT_FALSE(sm->IsMusicPlaying());
    ASSERT_NE(VoiceOf("theme"), nullptr);
    EXPECT_TRUE(VoiceOf("theme")->paused);

    // The battle does not change the track while music is off.
    sm->ChangeMusic(sm->soundPrefab->GetMusicClip(Music::battle), 0.85f);
    // About two seconds, the time a full fade would take, so a change that went ahead would be
    // finished and visible.
    h.Step(120);
    EXPECT_FALSE(sm->isChanging);
    EXPECT_EQ(music->clipName(), "theme");
    EXPECT_EQ(Sounding("theme") + Sounding("battle"), 0);

    SoundManager::isMusicEnabled = true;
    sm->ContinueMusic();
    EXPECT_TRUE(sm->IsMusicPlaying());
    EXPECT_EQ(Sounding("theme"), 1);
    // The refused change left its 0.85 nowhere: the theme resumes at the volume it was loaded
    // with.
    EXPECT_FLOAT_EQ(music->volume(), 0.7f);
}

TEST_F(MusicTest, PlayMusicByCategory) {
    struct Case {
        const char* what;
        bool themePlaying;
        // An empty optional leaves "Music" unset, which must act like 1. This key is separate from
        // "MusicOn", which is read at start.
        std::optional<int> musicPref;
        const char* clipAfterFades;
    };
    const Case cases[] = {
        {"nothing plays: starts the category", false, std::nullopt, "battle"},
        {"playing, \"Music\" unset: fades over", true, std::nullopt, "battle"},
        {"playing, \"Music\" = 1: fades over", true, 1, "battle"},
        {"playing, \"Music\" = 0: keeps the track", true, 0, "theme"},
    };
    for (const Case& c : cases) {
        music->Stop();
        music->SetClip(nullptr);
        // Preferences last from one case to the next, so the key is removed before the case sets
        // its own.
        Prefs::DeleteKey("Music");
        if (c.musicPref) Prefs::SetInt("Music", *c.musicPref);
        if (c.themePlaying) PlayTheme(0.5);
        sm->PlayMusic(Music::battle, 0.6f);
        // Returns at once, with no frame stepped, when the call started no fade.
        RunFades();
        EXPECT_EQ(music->clipName(), c.clipAfterFades) << c.what;
        EXPECT_TRUE(music->isPlaying()) << c.what;
        // A kept theme also keeps its 0.7; the 0.6 asked for belongs to the battle track alone.
        EXPECT_FLOAT_EQ(music->volume(), std::string(c.clipAfterFades) == "battle" ? 0.6f : 0.7f) << c.what;
    }
}

TEST_F(MusicTest, PlayMusicHeldBackByTheMusicPreferenceDrawsNoTrack) {
    PlayTheme(0.5);
    Prefs::SetInt("Music", 0);
    auto lib = test::SmallLibrary();
    // Two tracks give the manager a real choice, so picking one would use the random sequence.
    lib->battleThemes = {Tone("battle"), Tone("battle 2")};
    sm->soundPrefab = lib;

    Random::InitState(7);
    const int expected = Random::Range(0, 1 << 30);
    // Seeding again with 7 rewinds the sequence. If PlayMusic drew a number, the next draw would
    // be the second value and not `expected`.
    Random::InitState(7);
    sm->PlayMusic(Music::battle, 0.6f);
    EXPECT_EQ(Random::Range(0, 1 << 30), expected) << "the seeded sequence is left as it was";

    // The manager shares this library object, so emptying the list here empties it for the manager
    // too.
    lib->battleThemes.clear();  // a draw would report the empty list
    sm->PlayMusic(Music::battle, 0.6f);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "battleThemes"), 0);
    EXPECT_FALSE(sm->isChanging);
    EXPECT_EQ(music->clipName(), "theme");
}

TEST_F(MusicTest, EffectNamedChangeComparesTracksEvenWhenNothingPlays) {
    SoundManager::isMusicEnabled = false;
    sm->ChangeMusic(SFX::freezeSfx, 0.5f);
    // With music off the call is refused before a fade starts, and the source keeps its empty clip
    // name.
    EXPECT_FALSE(sm->isChanging);
    EXPECT_EQ(music->clipName(), "");

    SoundManager::isMusicEnabled = true;
    // The form that takes a clip starts it at once on an idle source. This one goes by the names,
    // and an empty name differs from "freezeSfx", so it fades.
    sm->ChangeMusic(SFX::freezeSfx, 0.5f);
    EXPECT_TRUE(sm->isChanging) << "an idle source still goes through the fade";
    RunFades();
    EXPECT_EQ(music->clipName(), "freezeSfx");
    EXPECT_EQ(music->volume(), 0.5f);
}

TEST_F(MusicTest, PauseContinueStopAndVolume) {
    PlayTheme();
    // Continuing has two outcomes: music that already plays is set to 0.5, while paused music
    // resumes at its own volume, as checked further down.
    sm->ContinueMusic();
    EXPECT_FLOAT_EQ(music->volume(), 0.5f) << "continuing playing music sets 0.5, not the caller's volume";

    sm->StopMusic();
    EXPECT_FLOAT_EQ(music->volume(), 0.1f);
    EXPECT_TRUE(sm->IsMusicPlaying()) << "StopMusic only turns it down";

    // Returns the volume from before the call, here the 0.1 left by StopMusic, and then sets the
    // new one.
    EXPECT_FLOAT_EQ(sm->ChangeVolumn(0.8f), 0.1f);
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);

    sm->PauseMusic();
    EXPECT_FALSE(sm->IsMusicPlaying());
    // Position at the pause; a second of frames must not move it.
    const float pausedAt = music->time();
    h.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(music->time(), pausedAt);
    sm->ContinueMusic();
    EXPECT_TRUE(sm->IsMusicPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.8f) << "resuming keeps the volume";

    // Stopped music is not playing: StopMusic leaves it alone.
    music->Stop();
    // A value other than 0.1, so that a StopMusic which acted on stopped music would show.
    music->SetVolume(0.3f);
    sm->StopMusic();
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);
}

TEST_F(MusicTest, FadeTargetAboveFullVolumeStillEnds) {
    PlayTheme();
    // The source's volume ends at 1.0 here, so a fade-in that waited for 1.5 would never finish.
    // The target is brought down to 1 with a single warning.
    sm->ChangeMusic(Tone("battle"), 1.5f);
    // A full fade needs about 120 frames, so 400 leaves ample room and still ends the test if the
    // fade hangs.
    RunFades(400);
    EXPECT_FALSE(sm->isChanging) << "a target the source cannot reach must not hold the fade forever";
    EXPECT_EQ(h.log.Count(LogLevel::Warning, "above 1"), 1);
    EXPECT_EQ(music->volume(), 1.0f);
    // A fade that never ended would keep this one waiting, so reaching "boss" shows that the way
    // is free again.
    sm->ChangeMusic(Tone("boss"), 0.5f);
    RunFades();
    EXPECT_EQ(music->clipName(), "boss");
}

}  // namespace
}  // namespace fg

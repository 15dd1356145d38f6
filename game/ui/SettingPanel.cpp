/*
 * Keeps three switches in step with integer preferences. InitData copies the stored state to the
 * switch objects and to the sound manager's static flags, once at PostInit and again at each
 * SetUp. A press goes through Sound, Music or Vibration, which play the click, flip the preference
 * through the matching toggle and show the state it returns.
 */
#include "game/ui/SettingPanel.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/ui/UILabel.hpp"
#include "framework/ads/AdsUtility.hpp"
#include "framework/core/SceneInstance.hpp"
#include "framework/sound/SoundManager.hpp"
#include "game/ui/ScreenKit.hpp"

namespace fg {
namespace {

bool PrefOn(const char* key) {
    // The default of 1 makes a switch that was never touched read as on; a stored value other than
    // 1 reads as off.
    return Prefs::GetInt(key, 1) == 1;
}

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SFX::clickSFX, 1, 0);
}

}  // namespace

void SettingPanel::ShowSwitch(const Ref<GameObject>& on, const Ref<GameObject>& off, bool isOn) {
    // Two objects stand for one switch, and opposite states keep just one of them visible.
    ScreenKit::Show(on, isOn);
    ScreenKit::Show(off, !isOn);
}

void SettingPanel::PostInit() {
    ClaimSceneInstance(Instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
    isHD = Prefs::GetInt("HDGraphics", 0) == 1;
    InitData();
}

void SettingPanel::InitData() {
    const bool sound = PrefOn("SoundOn");
    ShowSwitch(soundOn, soundOff, sound);
    // A static flag, so the setting is recorded even when no sound manager exists yet.
    SoundManager::isSFXEnabled = sound;
    const bool music = PrefOn("MusicOn");
    ShowSwitch(musicOn, musicOff, music);
    SoundManager::isMusicEnabled = music;
    ShowSwitch(vibOn, vibOff, PrefOn("Vibration"));
    if (UILabel* t = versionTmp.Get()) t->text = "Version " + Application::version();
}

void SettingPanel::SetUp() {
    InitData();
    Panel::SetUp();
}

void SettingPanel::Close() {
    ScreenKit::Click();
    Panel::Close();
}

void SettingPanel::Sound() {
    PlayClick();
    ShowSwitch(soundOn, soundOff, SFXToggle());
}

bool SettingPanel::SFXToggle() {
    if (PrefOn("SoundOn")) {
        // Cuts off the click that the switch has just started.
        if (SoundManager* sound = SoundManager::Instance()) sound->StopSFX();
        Prefs::SetInt("SoundOn", 0);
        SoundManager::isSFXEnabled = false;
        return false;
    }
    Prefs::SetInt("SoundOn", 1);
    // Still off at this moment, so the sound manager drops it.
    PlayClick();
    SoundManager::isSFXEnabled = true;
    return true;
}

void SettingPanel::Music() {
    PlayClick();
    Log::Info("Music");
    ShowSwitch(musicOn, musicOff, MusicToggle());
}

bool SettingPanel::MusicToggle() {
    // The stored preference decides the direction, not the flag. Without a sound manager the
    // preference and the flag still change.
    const bool on = !PrefOn("MusicOn");
    if (SoundManager* sound = SoundManager::Instance()) {
        if (on)
            sound->ContinueMusic();
        else
            sound->PauseMusic();
    }
    Prefs::SetInt("MusicOn", on ? 1 : 0);
    SoundManager::isMusicEnabled = on;
    return on;
}

void SettingPanel::Vibration() {
    PlayClick();
    ShowSwitch(vibOn, vibOff, VibrationToggle());
}

bool SettingPanel::VibrationToggle() {
    const int next = PrefOn("Vibration") ? 0 : 1;
    Prefs::SetInt("Vibration", next);
    return next == 1;
}

bool SettingPanel::OnVibration() const {
    return PrefOn("Vibration");
}

void SettingPanel::SetResolution(int width, int height) {
    // With no running engine there is no platform to ask, so the call does nothing.
    if (!Engine::HasCurrent()) return;
    Engine::Current().platform().SetResolution(width, height, true, refresh);
}

void SettingPanel::OnDisable() {
    // Tied to the panel being disabled and not to Close, so hiding it another way also asks for
    // the banner.
    AdsUtility::ShowCollapsibleBanner();
}

}  // namespace fg

// The settings screen's switches: what each keeps and switches, and that a restart keeps them.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/ui/UILabel.hpp"
#include "framework/sound/SoundManager.hpp"
#include "game/ui/SettingPanel.hpp"
#include "tests/framework/sound/SoundFixture.hpp"
#include "tests/game/ui/ScreenWorld.hpp"

namespace fg::test {
namespace {

// Passes only when exactly one of the pair is active and it is the right one, so a switch showing
// both pictures or neither fails. For isOn false, the on object must be inactive and the off
// object active.
bool Shows(const Ref<GameObject>& on, const Ref<GameObject>& off, bool isOn) {
    return on->activeSelf() == isOn && off->activeSelf() == !isOn;
}

// Nothing is stored before SetUp here, so the three switches show their defaults. OnVibration is
// asked as well because it is a query of its own, apart from the pictures.
TEST(SettingPanelTest, FirstLaunchShowsEverythingOnAndTheVersion) {
    ScreenWorld s;
    SettingPanel* p = SettingPanel::Instance.Get();
    p->SetUp();
    EXPECT_TRUE(Shows(p->soundOn, p->soundOff, true));
    EXPECT_TRUE(Shows(p->musicOn, p->musicOff, true));
    EXPECT_TRUE(Shows(p->vibOn, p->vibOff, true));
    EXPECT_FALSE(SettingPanel::isHD);
    EXPECT_TRUE(p->OnVibration());
    EXPECT_EQ(ScreenWorld::TextOf(p->versionTmp), "Version " + Application::version());
}

TEST(SettingPanelTest, SetResolutionAsksTheBackendForFullScreenAtTheRefreshRate) {
    ScreenWorld s;
    SettingPanel* p = SettingPanel::Instance.Get();
    // SetResolution takes only width and height. The rate in the logged request comes from this
    // field, so it has to be set before the call.
    p->refresh = 50;
    p->SetResolution(720, 1280);
    // Headless there is no window: the backend only logs the request.
    EXPECT_EQ(s.Log().Count(LogLevel::Info, "720 x 1280 full screen at 50 Hz asked for"), 1);
}

TEST(SettingPanelTest, TogglesFlipTheirPreferenceTheSoundSwitchesAndSurviveARestart) {
    ScreenWorld s;
    SettingPanel* p = SettingPanel::Instance.Get();
    p->SetUp();
    p->Sound();
    // The fallback passed to GetInt is the opposite of the value expected. A key that was never
    // written would read back as 1 and fail, so this proves that the press stored a 0.
    EXPECT_EQ(Prefs::GetInt("SoundOn", 1), 0);
    EXPECT_FALSE(SoundManager::isSFXEnabled);
    EXPECT_TRUE(Shows(p->soundOn, p->soundOff, false));
    p->Music();
    EXPECT_EQ(Prefs::GetInt("MusicOn", 1), 0);
    EXPECT_FALSE(SoundManager::isMusicEnabled);
    EXPECT_TRUE(Shows(p->musicOn, p->musicOff, false));
    EXPECT_EQ(s.Log().Count(LogLevel::Info, "Music"), 1);
    p->Vibration();
    EXPECT_EQ(Prefs::GetInt("Vibration", 1), 0);
    EXPECT_FALSE(p->OnVibration());
    EXPECT_TRUE(Shows(p->vibOn, p->vibOff, false));

    s.Relaunch();
    // The panel is fetched again because the relaunch builds a new scene, and the old pointer must
    // not be used past it.
    p = SettingPanel::Instance.Get();
    EXPECT_FALSE(SoundManager::isSFXEnabled) << "read when the scene starts";
    p->SetUp();
    EXPECT_TRUE(Shows(p->soundOn, p->soundOff, false));
    EXPECT_TRUE(Shows(p->musicOn, p->musicOff, false));
    EXPECT_TRUE(Shows(p->vibOn, p->vibOff, false));

    // The toggles return the new state, not the old one: all three are off here, so each call must
    // give true.
    EXPECT_TRUE(p->SFXToggle());
    EXPECT_TRUE(SoundManager::isSFXEnabled);
    EXPECT_TRUE(p->MusicToggle());
    EXPECT_TRUE(SoundManager::isMusicEnabled);
    EXPECT_TRUE(p->VibrationToggle());
    EXPECT_EQ(Prefs::GetInt("Vibration", 0), 1);
}

TEST(SettingPanelTest, TheMusicSwitchPausesAndResumesTheMusicAndTheSoundSwitchStopsTheEffects) {
    ScreenWorld s;
    SettingPanel* p = SettingPanel::Instance.Get();
    Instantiate(SoundManager::MakeTemplate(SmallLibrary()));
    // The step lets the instantiated manager start up before Instance is asked for it.
    s.Step();
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    AudioSource* music = sound->musicPlayer.Get();
    AudioSource* effects = sound->sfxPlayer.Get();
    sound->PlayMusic(Music::theme, 1);
    p->SetUp();
    s.Step();
    ASSERT_TRUE(music->isPlaying());
    p->Music();
    s.Step();
    EXPECT_FALSE(music->isPlaying());
    p->Music();
    s.Step();
    EXPECT_TRUE(music->isPlaying());
    // The switch's own click is sounding when it turns the effects off: it is cut off too.
    p->Sound();
    // Checked before any step, so the effects must stop within the press itself. The second check,
    // a step later, makes sure that nothing queued starts them again.
    EXPECT_FALSE(effects->isPlaying());
    s.Step();
    EXPECT_FALSE(effects->isPlaying());
}

TEST(SettingPanelTest, OpeningShowsPreferencesChangedElsewhere) {
    ScreenWorld s;
    SettingPanel* p = SettingPanel::Instance.Get();
    Prefs::SetInt("MusicOn", 0);
    Prefs::SetInt("Vibration", 0);
    // The panel already exists when the two preferences are written, so SetUp must read them
    // afresh each time it opens and not rely on values kept from an earlier read.
    p->SetUp();
    EXPECT_TRUE(Shows(p->soundOn, p->soundOff, true));
    EXPECT_TRUE(Shows(p->musicOn, p->musicOff, false));
    EXPECT_TRUE(Shows(p->vibOn, p->vibOff, false));
    // Music was never pressed in this test, so the manager's flag has to follow the stored
    // preference by itself.
    EXPECT_FALSE(SoundManager::isMusicEnabled);
}

}  // namespace
}  // namespace fg::test

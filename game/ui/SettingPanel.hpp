#pragma once
// The settings screen: the app's version and the sound, music and vibration switches, each kept
// in a preference (1 = on). Sound and music also switch the sound manager at once. Nothing in
// the game vibrates the device, so the vibration switch only keeps its preference.
#include "engine/core/EngineSignal.hpp"
#include "engine/core/Object.hpp"
#include "framework/core/Panel.hpp"

namespace fg {

class GameObject;
class UILabel;

class SettingPanel : public Panel {
public:
    static inline Ref<SettingPanel> Instance;
    /// The preference "HDGraphics" read at start; nothing reads it.
    static inline bool isHD = false;

    Ref<UILabel> versionTmp;
    Ref<GameObject> soundOn;
    Ref<GameObject> soundOff;
    Ref<GameObject> musicOn;
    Ref<GameObject> musicOff;
    Ref<GameObject> vibOn;
    Ref<GameObject> vibOff;
    /// A screen resolution and refresh rate for SetResolution.
    int w = 1080;
    int h = 1920;
    int refresh = 60;
    /// The graphics setting changed; nothing raises it.
    static inline EngineSignal<void(bool)> onGraphicChanged;

    void PostInit() override;
    void SetUp() override;
    /// The close button: the click sound, then the close.
    void Close() override;
    using Panel::Close;
    /// The three switch buttons.
    void Sound();
    void Music();
    void Vibration();
    /// Each flips its preference and returns the new state (true = on).
    bool SFXToggle();
    bool MusicToggle();
    bool VibrationToggle();
    /// The switch looks and the sound manager's switches from the preferences, and the version.
    void InitData();
    /// The "Vibration" preference.
    bool OnVibration() const;
    /// Sets the screen to `width` x `height`, full screen, at `refresh` Hz through the backend (the
    /// desktop build changes its window; headless it is logged). Nothing calls it.
    void SetResolution(int width, int height);
    void OnDisable() override;

private:
    static void ShowSwitch(const Ref<GameObject>& on, const Ref<GameObject>& off, bool isOn);
};

}  // namespace fg

#pragma once
// The game's audio service, kept for the whole run. Two sources on its child objects: the first
// plays every effect as an overlapping one-shot, the second one looping music track, changed with
// a fade out and in. Two switches (effects, music) come from the preferences "SoundOn" and
// "MusicOn" at start; afterwards the settings screen sets them.
//
// The manager registers itself on its first frame (not when created), so SoundManager::Instance()
// is nullptr before that: callers check it.
#include <memory>

#include "engine/core/Assets.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/EngineStatic.hpp"
#include "engine/core/Object.hpp"
#include "framework/sound/SoundPrefab.hpp"
#include "framework/sound/SoundTypes.hpp"

namespace fg {

class AudioSource;

class SoundManager final : public Component {
public:
    /// The registered manager, or nullptr before its first frame (or after it is gone).
    static SoundManager* Instance();

    /// The manager's object as the loading scene places it: child "SFX" and child "Music"
    /// (looping) each with its source, and the manager using `library`.
    static Template MakeTemplate(std::shared_ptr<const SoundPrefab> library);

    Ref<AudioSource> sfxPlayer;
    Ref<AudioSource> musicPlayer;
    std::shared_ptr<const SoundPrefab> soundPrefab;
    /// A music fade is running.
    bool isChanging = false;
    static inline EngineStatic<bool> isSFXEnabled{true};
    static inline EngineStatic<bool> isMusicEnabled{true};

    // ---- effects ----
    /// The effect's clip from the library (nothing when it has none), played as below.
    void PlaySFX(SFX sfx, float volume = 1, float delay = 0);
    /// Nothing with no clip or effects off. Delay 0 plays the clip once now at `volume`; any
    /// other delay plays it after that many seconds of game time at `volume` + 0.15, whatever the
    /// switch says by then.
    void PlaySFX(ClipRef clip, float volume = 1, float delay = 0);
    void PlayUISFX(UISfx sfx, float volume = 1, float delay = 0);
    /// `clickSFX` at volume 1.
    void ClickBtnSound();
    /// `clickSFX` at volume 0.5.
    void PlayClickSFX();
    void PlayWinSfx();
    void PlayLoseSfx();
    /// Cuts every effect still sounding.
    void StopSFX();

    // ---- music ----
    /// Starts a random track of the category when no music plays (loaded paused with music off);
    /// while music plays and the preference "Music" is 1, fades to a random track of it.
    void PlayMusic(Music music, float volume);
    /// Puts the clip on the music source and plays it, paused at once with music off. Nothing
    /// with no clip or while music plays.
    void PlayMusic(ClipRef clip, float volume);
    /// PlayMusic with the clip of an effect name.
    void PlayMusic(SFX sfx, float volume);
    /// Changes the track, with music on: starts it when nothing plays; for another track (by
    /// name) fades over, or with `noFade` swaps at once (keeping the playback position with
    /// `useTime`); for the same track only sets the volume.
    void ChangeMusic(ClipRef clip, float volume, bool noFade = false, bool useTime = false);
    /// ChangeMusic with the clip of an effect name; goes straight to the track comparison, playing
    /// or not.
    void ChangeMusic(SFX sfx, float volume, bool noFade = false, bool useTime = false);
    void PauseMusic();
    /// Sets the volume to 0.5 while music plays; otherwise resumes paused music.
    void ContinueMusic();
    /// Turns playing music down to 0.1 (it goes on playing).
    void StopMusic();
    /// Sets the music volume; returns the previous one.
    float ChangeVolumn(float volume);
    /// A paused source is not playing.
    bool IsMusicPlaying() const;

    void Start() override;

private:
    /// Steps 3 and 4 of a music change: the track comparison, without the switch and play checks.
    void SwapMusic(const ClipRef& clip, float volume, bool noFade, bool useTime);
    Task<void> PlayDelayed(ClipRef clip, float volume, float delay);
    Task<void> FadeMusic(ClipRef clip, float volume);

    static inline Ref<SoundManager> instance;
};

}  // namespace fg

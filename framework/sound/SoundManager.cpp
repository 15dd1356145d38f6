#include "framework/sound/SoundManager.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/Prefs.hpp"
#include "framework/core/SceneInstance.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"sound"};
}  // namespace

namespace {

// A delayed effect comes in a little louder, so it stands out from the hit that scheduled it.
constexpr float kDelayedBoost = 0.15f;
constexpr float kClickVolume = 0.5f;
constexpr float kContinueVolume = 0.5f;
constexpr float kStoppedVolume = 0.1f;

AudioSource* SourceOfChild(Transform& parent, int index) {
    if (index >= parent.childCount()) return nullptr;
    return parent.GetChild(index)->gameObject().GetComponent<AudioSource>();
}

}  // namespace

SoundManager* SoundManager::Instance() { return instance.Get(); }

Template SoundManager::MakeTemplate(std::shared_ptr<const SoundPrefab> library) {
    Template t;
    t.key = "SoundManager";
    t.build = [library = std::move(library)](GameObject& root) {
        root.SetName("SoundManager");
        GameObject::Create("SFX", &root)->AddComponent<AudioSource>();
        GameObject::Create("Music", &root)->AddComponent<AudioSource>()->SetLoop(true);
        root.AddComponent<SoundManager>()->soundPrefab = library;
    };
    return t;
}

void SoundManager::Start() {
    if (!ClaimSceneInstance(instance, this, InstanceClash::DestroyNewcomerObject, KeepAcrossLoads::Always))
        return;
    sfxPlayer = SourceOfChild(transform(), 0);
    musicPlayer = SourceOfChild(transform(), 1);
    if (!sfxPlayer) FG_LOG_ERROR("the first child object has no AudioSource; effects stay silent");
    if (!musicPlayer) FG_LOG_ERROR("the second child object has no AudioSource; music stays silent");
    if (!soundPrefab) FG_LOG_ERROR("no clip library is set; effects and music stay silent");
    isSFXEnabled = Prefs::GetInt("SoundOn", 1) == 1;
    isMusicEnabled = Prefs::GetInt("MusicOn", 1) == 1;
}

// ---- effects ------------------------------------------------------------------------------

void SoundManager::PlaySFX(SFX sfx, float volume, float delay) {
    PlaySFX(soundPrefab ? soundPrefab->GetClip(sfx) : nullptr, volume, delay);
}

void SoundManager::PlaySFX(ClipRef clip, float volume, float delay) {
    if (!clip || !isSFXEnabled) return;
    if (delay == 0) {
        if (AudioSource* sfx = sfxPlayer.Get()) sfx->PlayOneShot(std::move(clip), volume);
        return;
    }
    StartRoutine(PlayDelayed(std::move(clip), volume, delay));
}

Task<void> SoundManager::PlayDelayed(ClipRef clip, float volume, float delay) {
    co_await Delay(delay);
    if (AudioSource* sfx = sfxPlayer.Get()) sfx->PlayOneShot(std::move(clip), volume + kDelayedBoost);
}

void SoundManager::PlayUISFX(UISfx sfx, float volume, float delay) {
    PlaySFX(soundPrefab ? soundPrefab->GetUIClip(sfx) : nullptr, volume, delay);
}

void SoundManager::ClickBtnSound() { PlaySFX(SFX::clickSFX, 1, 0); }

void SoundManager::PlayClickSFX() { PlaySFX(SFX::clickSFX, kClickVolume, 0); }

void SoundManager::PlayWinSfx() { PlaySFX(soundPrefab ? soundPrefab->GetWinClip() : nullptr, 1, 0); }

void SoundManager::PlayLoseSfx() { PlaySFX(soundPrefab ? soundPrefab->GetLoseClip() : nullptr, 1, 0); }

void SoundManager::StopSFX() {
    AudioSource* sfx = sfxPlayer.Get();
    if (sfx && sfx->isPlaying()) sfx->Stop();
}

// ---- music --------------------------------------------------------------------------------

void SoundManager::PlayMusic(Music music, float volume) {
    AudioSource* player = musicPlayer.Get();
    if (!player) return;
    // The track is drawn only on the paths that use it: a request the "Music" preference holds
    // back leaves the seeded random sequence alone.
    auto track = [&] { return soundPrefab ? soundPrefab->GetMusicClip(music) : nullptr; };
    if (!player->isPlaying()) {
        PlayMusic(track(), volume);
        return;
    }
    if (Prefs::GetInt("Music", 1) != 1) return;
    player->UnPause();
    ChangeMusic(track(), volume, false, false);
}

void SoundManager::PlayMusic(ClipRef clip, float volume) {
    AudioSource* player = musicPlayer.Get();
    if (!clip || !player || player->isPlaying()) return;
    player->SetClip(std::move(clip));
    player->SetVolume(volume);
    player->Play();
    // With music off the track is still put in place, so switching music on resumes it.
    if (!isMusicEnabled) player->Pause();
}

void SoundManager::PlayMusic(SFX sfx, float volume) {
    PlayMusic(soundPrefab ? soundPrefab->GetClip(sfx) : nullptr, volume);
}

void SoundManager::ChangeMusic(ClipRef clip, float volume, bool noFade, bool useTime) {
    if (!isMusicEnabled) return;
    AudioSource* player = musicPlayer.Get();
    if (!player) return;
    if (!player->isPlaying()) {
        PlayMusic(std::move(clip), volume);
        return;
    }
    SwapMusic(clip, volume, noFade, useTime);
}

void SoundManager::ChangeMusic(SFX sfx, float volume, bool noFade, bool useTime) {
    if (!isMusicEnabled) return;
    ClipRef clip = soundPrefab ? soundPrefab->GetClip(sfx) : nullptr;
    SwapMusic(clip, volume, noFade, useTime);
}

void SoundManager::SwapMusic(const ClipRef& clip, float volume, bool noFade, bool useTime) {
    AudioSource* player = musicPlayer.Get();
    if (!clip || !player) return;
    if (player->clipName() != clip->name()) {
        if (!noFade) {
            StartRoutine(FadeMusic(clip, volume));
            return;
        }
        const float position = player->time();
        player->SetClip(clip);
        player->SetVolume(volume);
        if (useTime) player->SetTime(position);
        player->Play();
        return;
    }
    player->SetVolume(volume);
    if (!player->isPlaying()) player->Play();
}

Task<void> SoundManager::FadeMusic(ClipRef clip, float volume) {
    // A change asked for during another one queues behind it and fades from wherever that left
    // the volume.
    while (isChanging) co_await NextFrame();
    isChanging = true;

    AudioSource* player = musicPlayer.Get();
    if (!player) {
        isChanging = false;
        co_return;
    }
    const float from = player->volume();
    while (player->volume() > 0) {
        player->SetVolume(player->volume() - from * Time::deltaTime());
        co_await NextFrame();
        if (!(player = musicPlayer.Get())) {
            isChanging = false;
            co_return;
        }
    }

    player->SetClip(std::move(clip));
    player->Play();
    // Music may have been switched off while the old track faded: the new one then waits paused,
    // as PlayMusic leaves it, and switching music on resumes it.
    if (!isMusicEnabled) player->Pause();

    // The source holds its volume within 0..1, so a higher target would never be reached and the
    // fade would hold every later change forever.
    float target = volume;
    if (target > 1) {
        FG_LOG_WARNING("music volume {} is above 1; fading in to 1", target);
        target = 1;
    }
    while (player->volume() < target) {
        player->SetVolume(player->volume() + target * Time::deltaTime());
        co_await NextFrame();
        if (!(player = musicPlayer.Get())) {
            isChanging = false;
            co_return;
        }
    }
    player->SetVolume(target);
    isChanging = false;
}

void SoundManager::PauseMusic() {
    AudioSource* player = musicPlayer.Get();
    if (player && player->isPlaying()) player->Pause();
}

void SoundManager::ContinueMusic() {
    AudioSource* player = musicPlayer.Get();
    if (!player) return;
    if (player->isPlaying())
        player->SetVolume(kContinueVolume);
    else
        player->UnPause();
}

void SoundManager::StopMusic() {
    AudioSource* player = musicPlayer.Get();
    if (player && player->isPlaying()) player->SetVolume(kStoppedVolume);
}

float SoundManager::ChangeVolumn(float volume) {
    AudioSource* player = musicPlayer.Get();
    if (!player) return 0;
    const float previous = player->volume();
    player->SetVolume(volume);
    return previous;
}

bool SoundManager::IsMusicPlaying() const {
    const AudioSource* player = musicPlayer.Get();
    return player && player->isPlaying();
}

}  // namespace fg

#include "framework/sound/SoundHandler.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "framework/sound/SoundManager.hpp"

namespace fg {

namespace {

constexpr LogTag kLogTag{"sound"};

// Holds the source by handle, not the handler by pointer, so a fade that outlives its object
// (started with Forget) ends quietly instead of touching freed memory.
// A rate that is not above 0 skips the fade and stops at once.
Task<void> FadeOut(Ref<AudioSource> source, float rate) {
    while (AudioSource* s = source.Get()) {
        if (!(rate > 0) || s->volume() <= 0) break;
        s->SetVolume(s->volume() - Time::deltaTime() * rate);
        co_await NextFrame();
    }
    if (AudioSource* s = source.Get()) {
        s->Stop();
        s->SetVolume(1);
    }
}

}  // namespace

void SoundHandler::FindSourceForPlay() {
    if (source) return;
    source = gameObject().GetComponent<AudioSource>();
    if (AudioSource* s = source.Get()) defaultVol = s->volume();
}

void SoundHandler::Start() {
    if (!autoPlay || !SoundManager::isSFXEnabled) return;
    if (!source) source = gameObject().GetComponent<AudioSource>();
    if (AudioSource* s = source.Get()) s->Play();
}

void SoundHandler::PlaySFX(ClipRef clip, float volume) {
    if (!SoundManager::isSFXEnabled) return;
    FindSourceForPlay();
    AudioSource* s = source.Get();
    if (clip && s) s->PlayOneShot(std::move(clip), defaultVol * volume);
}

void SoundHandler::PlaySFX(float volume) {
    if (!SoundManager::isSFXEnabled) return;
    FindSourceForPlay();
    AudioSource* s = source.Get();
    if (s && s->clip()) s->PlayOneShot(s->clip(), defaultVol * volume);
}

void SoundHandler::PlayLoop(ClipRef clip, float volume) {
    if (!SoundManager::isSFXEnabled) return;
    FindSourceForPlay();
    AudioSource* s = source.Get();
    if (!clip || !s) return;
    s->SetClip(std::move(clip));
    s->SetLoop(true);
    s->SetVolume(defaultVol * volume);
    s->Play();
}

void SoundHandler::StopLoop() {
    if (AudioSource* s = source.Get()) s->Stop();
}

Task<void> SoundHandler::StopLoopFade(float rate) {
    if (!(rate > 0)) {
        FG_LOG_ERROR("{}: SoundHandler fade rate {} never reaches silence; stopping at once",
                     gameObject().name(), rate);
    }
    return FadeOut(source, rate);
}

}  // namespace fg

/*
 * Keeps the playback state of one main voice and a list of one-shots, and mirrors each change onto
 * whatever device the audio system has now. Enabling registers the source, so that Tick comes once
 * a frame; Tick moves the unpaused voices through Advance and drops those that ended. A device may
 * refuse a voice and give id 0: its clock still runs here, and the device calls guarded by the id
 * are skipped. Disabling stops every voice before the source unregisters.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"audio"};
}  // namespace
namespace {

const std::string kNoName;

// Volumes are fractions of full scale; not-a-number would poison a mix, so it is reported.
float CleanVolume(float v, const GameObject& go, const char* what) {
    FG_WARN_IF_RETURN(std::isnan(v), 0, "{}: AudioSource {} is not a number; using 0", go.name(), what);
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

void AudioSource::OnEnable() {
    system = &AudioSystem::Get();
    system->Register(this);
}

void AudioSource::OnDisable() {
    Stop();
    if (system) system->Unregister(this);
}

// Looked up on each use and not kept, because SetDevice destroys the old device.
AudioDevice& AudioSource::Device() {
    if (!system) system = &AudioSystem::Get();
    return system->Device();
}

const std::string& AudioSource::clipName() const {
    return mainClip ? mainClip->name() : kNoName;
}

float AudioSource::Level(const Voice& v) const {
    // The product is clamped, not the scale: volume 0.5 with scale 1.5 gives 0.75, with scale 3 it
    // gives 1.
    return muted ? 0.0f : std::clamp(vol * v.scale, 0.0f, 1.0f);
}

void AudioSource::StartVoice(Voice& v, bool loopVoice) {
    v.id = Device().Start(v.clip, Level(v), loopVoice, v.time);
    // A device voice starts unpaused, so a voice restarted while held must be paused again.
    if (v.paused && v.id) Device().SetPaused(v.id, true);
    v.playing = true;
    v.startFrame = Time::frameCount();
}

// Rewinds as well as stops, so code that restarts a voice in place must not go through here.
void AudioSource::StopVoice(Voice& v) {
    if (v.id) Device().Stop(v.id);
    v.id = 0;
    v.playing = false;
    v.paused = false;
    v.time = 0;
}

void AudioSource::Relevel() {
    if (main.id) Device().SetVolume(main.id, Level(main));
    for (Voice& s : oneShots)
        if (s.id) Device().SetVolume(s.id, Level(s));
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> value) {
    if (value == mainClip) return;
    StopVoice(main);
    mainClip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    vol = CleanVolume(value, gameObject(), "volume");
    Relevel();
}

void AudioSource::SetMute(bool value) {
    muted = value;
    Relevel();
}

void AudioSource::SetLoop(bool value) {
    if (looping == value) return;
    looping = value;
    // A device fixes looping when a voice starts: start it again where it is.
    if (main.playing) {
        // Stops only the device's voice: StopVoice would clear the position and the pause flag
        // that StartVoice reads next.
        if (main.id) Device().Stop(main.id);
        StartVoice(main, looping);
    }
}

bool AudioSource::isPlaying() const {
    if (main.playing && !main.paused) return true;
    return std::any_of(oneShots.begin(), oneShots.end(), [](const Voice& v) { return !v.paused; });
}

void AudioSource::SetTime(float seconds) {
    // The negated comparison also catches not-a-number, for which every ordering test is false.
    if (!(seconds >= 0) || !std::isfinite(seconds)) {
        FG_LOG_WARNING("{}: AudioSource time {} is not valid; using 0", gameObject().name(), seconds);
        seconds = 0;
    }
    double t = seconds;
    // A time of 7 in a clip of 3 seconds becomes 1.
    if (mainClip && t >= mainClip->length()) t = std::fmod(t, static_cast<double>(mainClip->length()));
    main.time = t;
    if (main.playing) {
        if (main.id) Device().Stop(main.id);
        StartVoice(main, looping);
    }
}

void AudioSource::Play() {
    FG_WARN_IF(!mainClip, "{}: AudioSource has no clip to play", gameObject().name());
    FG_WARN_IF(!isActiveAndEnabled(), "{}: cannot play a disabled AudioSource", gameObject().name());
    if (main.playing && main.paused) {
        UnPause();
        return;
    }
    UnPause();  // paused one-shots go on with it
    // A stopped source skips StopVoice, which would lose the position set by SetTime for this
    // Play.
    if (main.playing) {
        StopVoice(main);  // a playing source starts over
    }
    main.clip = mainClip;
    main.scale = 1;
    StartVoice(main, looping);
}

void AudioSource::Pause() {
    auto hold = [&](Voice& v) {
        if (!v.playing || v.paused) return;
        v.paused = true;
        if (v.id) Device().SetPaused(v.id, true);
    };
    hold(main);
    for (Voice& s : oneShots) hold(s);
}

void AudioSource::UnPause() {
    auto resume = [&](Voice& v) {
        if (!v.playing || !v.paused) return;
        v.paused = false;
        if (v.id) Device().SetPaused(v.id, false);
    };
    resume(main);
    for (Voice& s : oneShots) resume(s);
}

void AudioSource::Stop() {
    StopVoice(main);
    for (Voice& s : oneShots) StopVoice(s);
    oneShots.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    FG_WARN_IF(!oneShot, "{}: PlayOneShot without a clip", gameObject().name());
    FG_WARN_IF(!isActiveAndEnabled(), "{}: cannot play a disabled AudioSource", gameObject().name());
    if (std::isnan(volumeScale)) volumeScale = CleanVolume(volumeScale, gameObject(), "one-shot volume");
    Voice v;
    v.clip = std::move(oneShot);
    v.scale = volumeScale;  // may exceed 1 (a louder delayed effect); the voice level is clamped
    StartVoice(v, false);
    oneShots.push_back(std::move(v));
}

bool AudioSource::Advance(Voice& v, double seconds, bool loopVoice) {
    if (v.startFrame == Time::frameCount()) return true;
    v.time += seconds;
    double length = v.clip->length();
    if (v.time < length) return true;
    if (!loopVoice) return false;
    // The remainder copes with a frame longer than the clip: at 1.5 in a 2-second loop, 5 more
    // seconds give 6.5, which wraps to 0.5.
    v.time = std::fmod(v.time, length);
    return true;
}

// The old ids belong to a device that is already gone, so they are overwritten without a Stop.
// startFrame stays as it was: the source's clock did not restart, only the sound.
void AudioSource::DeviceChanged() {
    auto again = [&](Voice& v, bool loopVoice) {
        if (!v.playing) return;
        v.id = Device().Start(v.clip, Level(v), loopVoice, v.time);
        if (v.paused && v.id) Device().SetPaused(v.id, true);
    };
    again(main, looping);
    for (Voice& s : oneShots) again(s, false);
}

void AudioSource::Tick(double seconds) {
    if (main.playing && !main.paused && !Advance(main, seconds, looping)) StopVoice(main);
    for (Voice& s : oneShots)
        if (s.playing && !s.paused && !Advance(s, seconds, false)) StopVoice(s);
    // Ended one-shots are only marked in the loop above and erased here, since erasing inside it
    // would invalidate its iterators.
    oneShots.erase(
        std::remove_if(oneShots.begin(), oneShots.end(), [](const Voice& v) { return !v.playing; }),
        oneShots.end());
}

}  // namespace fg

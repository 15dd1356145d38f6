/*
 * Starts and stops one pooled particle effect. The Active and ActiveLocalPos forms first write the
 * transform and then go through Play, which shows the object and starts the particles and the
 * sound. Whether the effect is busy is read from the emitter, not from the isUsing flag.
 */
#include "framework/battle/Effecter.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "framework/sound/SoundHandler.hpp"

namespace fg {

void Effecter::Play() {
    // Shown before anything is played on it, because ImediatelyStop may have left the object
    // hidden.
    gameObject().SetActive(true);
    if (par) par->Play();
    if (clip)
        if (auto* sound = gameObject().GetComponentInChildren<SoundHandler>()) sound->PlaySFX(clip, 1);
}

void Effecter::Active() {
    Play();
}

EffectAbstract* Effecter::Active(Vec3 pos, float size) {
    transform().SetPosition(pos);
    Scale(size);
    Play();
    return this;
}

EffectAbstract* Effecter::ActiveLocalPos(Vec3 pos, Vec3 direction, Vec3 rot) {
    transform().SetLocalPosition(pos);
    // Despite its name, `direction` is used as the local scale here, and only the z part of `rot`
    // counts.
    transform().SetLocalScale(direction);
    transform().SetLocalRotation(rot.z);
    Play();
    return this;
}

EffectAbstract* Effecter::Active(Vec3 pos) {
    transform().SetPosition(pos);
    Play();
    return this;
}

EffectAbstract* Effecter::Active(Vec3 pos, Vec3 direction) {
    // A direction of (0, 1) turns the effect to 90 degrees; a zero direction keeps the rotation
    // from the previous use.
    transform().SetPosition(pos);
    // Looking along `direction` with the world's up as up: in the plane only the turn about z shows.
    if (direction.x != 0 || direction.y != 0)
        transform().SetRotation(std::atan2(direction.y, direction.x) * 57.29578f);
    Play();
    return this;
}

EffectAbstract* Effecter::ActiveLocalPos(Vec3 pos, Vec3 direction) {
    transform().SetLocalPosition(pos);
    transform().SetLocalScale(direction);
    Play();
    return this;
}

EffectAbstract* Effecter::Active(Vec3 pos, Vec3 direction, Vec3 rot) {
    transform().SetPosition(pos);
    transform().SetLocalScale(direction);
    transform().SetLocalRotation(rot.z);
    Play();
    return this;
}

bool Effecter::IsUsing() {
    return par && par->IsPlaying();
}

void Effecter::Scale(float multi) {
    // Scales the emitter's transform. Play does not reset it, so the size stays for later starts
    // that pass none.
    if (par) par->transform().SetLocalScale({multi, multi, multi});
}

void Effecter::Clear() {
    isUsing = false;
    if (par) par->Clear();
}

void Effecter::Stop() {
    isUsing = false;
    if (par) par->Stop();
}

void Effecter::ImediatelyStop() {
    isUsing = false;
    gameObject().SetActive(false);
}

void Effecter::ResetLocalRotation() {
    transform().SetLocalRotation(0);
}

void Effecter::SetParentNew(Transform* p) {
    // Really changes the parent, unlike SetParent, which only makes the effect follow a target's
    // position.
    transform().SetParent(p, true);
}

}  // namespace fg

/*
 * Runs a simple particle simulation per emitter. Update ages and moves the live particles, drops
 * expired ones and then adds new ones from the burst and the rate. Play, Stop, Clear and IsPlaying
 * can act on the whole subtree. Play just arms the emitter, and the burst comes with the next
 * Update; Stop ends emission but lets live particles run out, so IsPlaying stays true until they
 * are gone.
 */
#include "engine/render/ParticleEmitter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/GfxRuntime.hpp"
#include "engine/render/WorldDrawList.hpp"

namespace fg {
namespace {

constexpr float kDegToRad = 3.14159265f / 180.0f;
constexpr float kMinDuration = 0.01f;
constexpr int kMaxCyclesPerUpdate = 8;
constexpr int kDotSize = 32;

Image MakeDot() {
    // A white disc with a soft rim; tinted when drawn.
    Image img(kDotSize, kDotSize);
    float r = kDotSize * 0.5f;
    for (int y = 0; y < kDotSize; ++y)
        for (int x = 0; x < kDotSize; ++x) {
            float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            float d = std::sqrt(dx * dx + dy * dy) / r;
            // Opaque up to 0.75 of the radius, then fading to 0 at the edge: d = 0.9 gives an
            // alpha of 0.4.
            float a = std::clamp((1.0f - d) / 0.25f, 0.0f, 1.0f);
            uint8_t* p = img.Pixel(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(a * 255.0f);
        }
    return img;
}

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Self first, then children depth first, inactive ones too; walked in place, since the effect
// pool asks every pooled effect whether it still plays at every request.
template <class F>
void ForEachInSubtree(const GameObject& go, F& f) {
    for (const auto& c : go.Components())
        if (auto* e = dynamic_cast<ParticleEmitter*>(c.get())) f(*e);
    for (Transform* child : go.transform().Children()) ForEachInSubtree(child->gameObject(), f);
}

template <class F>
void ForSubtree(const ParticleEmitter& self, bool withChildren, F&& f) {
    if (!withChildren) {
        f(const_cast<ParticleEmitter&>(self));
        return;
    }
    ForEachInSubtree(self.gameObject(), f);
}

}  // namespace

ParticleEmitter::ParticleEmitter() : seq(GfxRuntime::NextSequence()) {}

void ParticleEmitter::Awake() { GfxRuntime::Ensure(); }

void ParticleEmitter::OnEnable() { listing.Join(); }

void ParticleEmitter::Play(bool withChildren) {
    ForSubtree(*this, withChildren, [](ParticleEmitter& e) {
        // An emitter already running is left alone, so repeated calls do not restart its cycle or
        // add a burst.
        if (e.emitting) return;
        e.emitting = true;
        e.burstDue = true;
        e.cycleTime = 0;
        e.rateCarry = 0;
    });
}

void ParticleEmitter::Stop(bool withChildren) {
    ForSubtree(*this, withChildren, [](ParticleEmitter& e) {
        e.emitting = false;
        e.burstDue = false;
    });
}

void ParticleEmitter::Clear(bool withChildren) {
    ForSubtree(*this, withChildren, [](ParticleEmitter& e) { e.particles.clear(); });
}

bool ParticleEmitter::IsPlaying(bool withChildren) const {
    bool any = false;
    ForSubtree(*this, withChildren, [&](ParticleEmitter& e) { any = any || e.emitting || !e.particles.empty(); });
    return any;
}

Color ParticleEmitter::ColorOf(const Particle& p) const {
    // A lifetime of 0 counts as fully aged, which avoids dividing by it.
    return Lerp(color, endColor, p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f);
}

float ParticleEmitter::SizeOf(const Particle& p) const {
    float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    // With size 2, endSize 0.5 and half the life gone this gives 2 x (1 - 0.25) = 1.5.
    return p.size * (1.0f + (endSize - 1.0f) * t);
}

std::shared_ptr<Sprite> ParticleEmitter::DotSprite() {
    if (sprite) return sprite;
    sprite = SpriteRegistry::Has("dot") ? SpriteRegistry::Get("dot") : SpriteRegistry::Register("dot", MakeDot());
    return sprite;
}

void ParticleEmitter::Emit(int count) {
    // Particles beyond maxParticles are dropped, not queued.
    for (int i = 0; i < count && static_cast<int>(particles.size()) < maxParticles; ++i) {
        Particle p;
        // The spread is centred on the direction: 90 degrees with a spread of 30 gives 75 to 105.
        float angle = (directionDegrees + Random::Range(-spreadDegrees * 0.5f, spreadDegrees * 0.5f)) * kDegToRad;
        float speed = Random::Range(speedMin, speedMax);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.lifetime = Random::Range(lifetimeMin, lifetimeMax);
        p.size = Random::Range(sizeMin, sizeMax);
        particles.push_back(p);
    }
}

void ParticleEmitter::Update() {
    float dt = Time::deltaTime();
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before emission, so their places under maxParticles are free for new
    // ones in this update.
    particles.erase(std::remove_if(particles.begin(), particles.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                    particles.end());
    if (!emitting) return;
    if (burstDue) {
        Emit(burstCount);
        burstDue = false;
    }
    float cycle = std::max(duration, kMinDuration);
    float left = dt;
    // A long frame may span several cycles. The cap bounds the work: for a looping emitter with a
    // 0.01 s duration and a 0.1 s frame, 8 cycles run and the remaining time is dropped.
    for (int cycles = 0; emitting && left > 0 && cycles < kMaxCyclesPerUpdate;) {
        float used = std::min(left, cycle - cycleTime);
        rateCarry += rate * used;
        // The fraction is carried over: a rate of 25 over 0.1 s gives 2.5, so 2 are emitted now
        // and 0.5 is kept for the next slice.
        int n = static_cast<int>(rateCarry);
        rateCarry -= static_cast<float>(n);
        Emit(n);
        cycleTime += used;
        left -= used;
        if (cycleTime >= cycle) {
            ++cycles;
            if (looping) {
                cycleTime = 0;
                Emit(burstCount);
            } else {
                emitting = false;
            }
        }
    }
}

void ParticleEmitter::OnDisable() {
    listing.Leave();
    // OnEnable does not set this again, so an emitter that was disabled needs a new Play call.
    emitting = false;
    burstDue = false;
    particles.clear();
}

}  // namespace fg

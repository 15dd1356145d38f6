#pragma once
// A small particle system drawn as tinted dots. Play starts a cycle of `duration` seconds that
// emits `burstCount` particles at its start and `rate` per second through it; a looping emitter
// starts a new cycle at each end. Particles fly from the emitter's origin in a direction within
// `spreadDegrees` around `directionDegrees`, live `lifetime` seconds, shrink to `endSize` times
// and fade to `endColor`. They live in the emitter's local space: they move, turn and scale
// with its object (so a local scale of 2 makes the whole effect twice as big). Random values
// come from fg::Random, so a seeded run repeats exactly. Deactivating the object stops and
// clears it. Play, Stop, Clear and IsPlaying include emitters on child objects unless told not to.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/WorldDrawList.hpp"
#include "engine/core/Vec.hpp"
#include "engine/render/Image.hpp"

namespace fg {

class ParticleEmitter final : public Component {
public:
    ParticleEmitter();

    bool looping = false;
    float duration = 1.0f;
    int burstCount = 10;
    float rate = 0;                // particles per second over the cycle
    float lifetimeMin = 0.4f, lifetimeMax = 0.8f;
    float speedMin = 1.0f, speedMax = 3.0f;   // world units per second
    float sizeMin = 0.1f, sizeMax = 0.2f;     // world units
    float endSize = 0.3f;          // size factor at the end of a particle's life
    float directionDegrees = 90;   // 0 = +x, 90 = up
    float spreadDegrees = 360;
    Vec2 gravity{0, 0};            // world units per second squared
    Color color = Color::White();
    Color endColor{1, 1, 1, 0};
    int sortingOrder = 0;
    int maxParticles = 500;
    /// The dot drawn; the registered sprite "dot" (made on first use when missing) by default.
    std::shared_ptr<Sprite> sprite;

    /// Starts emitting from the start of a cycle; an emitter already emitting goes on.
    void Play(bool withChildren = true);
    /// Stops emitting; living particles fly out their lives.
    void Stop(bool withChildren = true);
    /// Removes every living particle.
    void Clear(bool withChildren = true);
    /// True while the emitter emits or any of its particles lives.
    bool IsPlaying(bool withChildren = true) const;
    bool IsEmitting() const { return emitting; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    struct Particle {
        Vec2 position;  // emitter-local
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
    };
    const std::vector<Particle>& Particles() const { return particles; }
    /// The colour and size of a particle now.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;
    /// The sprite particles are drawn with (see `sprite`).
    std::shared_ptr<Sprite> DotSprite();

    uint64_t sequence() const { return seq; }
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Emit(int count);
    std::vector<Particle> particles;
    bool emitting = false;
    bool burstDue = false;
    float cycleTime = 0;
    float rateCarry = 0;
    uint64_t seq;
    WorldDrawList::Listing listing{*this, WorldDrawList::Kind::Particles, sortingOrder, seq};
};

}  // namespace fg

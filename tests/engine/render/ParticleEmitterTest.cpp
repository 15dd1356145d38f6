/*
 * Drives particle emitters frame by frame through the headless engine and checks their particle
 * counts and playing state. Each test configures an emitter, steps one frame, calls Play and steps
 * on, so every expected count follows from the number of frames times the fixed frame time.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleEmitter.hpp"
#include "tests/engine/render/GfxFixture.hpp"

using namespace fg;

namespace {

class ParticleEmitterTest : public test::GfxTest {
protected:
    // Frames of 0.05 s make the timings whole frames: the 0.2 s cycle is 4, the 0.5 s lifetime 10.
    ParticleEmitterTest() : GfxTest(0.05) {}
    ParticleEmitter* MakeBurst(int count) {
        auto* e = GameObject::Create("fx")->AddComponent<ParticleEmitter>();
        e->burstCount = count;
        e->duration = 0.2f;
        // Equal bounds leave no random spread, so a burst's particles expire together.
        e->lifetimeMin = e->lifetimeMax = 0.5f;
        return e;
    }
};

TEST_F(ParticleEmitterTest, BurstEmitsItsCountOnceAndPlaysUntilTheLastParticleDies) {
    ParticleEmitter* e = MakeBurst(12);
    h.Step();
    EXPECT_FALSE(e->IsPlaying());
    e->Play();
    EXPECT_TRUE(e->IsPlaying()) << "busy from the moment it starts";
    h.Step();
    EXPECT_EQ(e->ParticleCount(), 12);
    h.Step(5);  // 0.25 s: the cycle is over, the particles still live
    EXPECT_FALSE(e->IsEmitting());
    EXPECT_EQ(e->ParticleCount(), 12);
    EXPECT_TRUE(e->IsPlaying());
    // 11 frames after the burst's own, 0.55 s.
    h.Step(6);  // past their 0.5 s
    EXPECT_EQ(e->ParticleCount(), 0);
    EXPECT_FALSE(e->IsPlaying());
}

TEST_F(ParticleEmitterTest, StopEndsEmissionAndClearOrDeactivationRemovesParticles) {
    ParticleEmitter* e = MakeBurst(5);
    e->looping = true;
    e->rate = 40;  // two a frame
    // Long enough that no particle expires during the test, so the count after Stop must hold
    // exactly.
    e->lifetimeMin = e->lifetimeMax = 10;
    h.Step();
    e->Play();
    h.Step(10);
    int count = e->ParticleCount();
    EXPECT_GT(count, 5 + 10);
    e->Stop();
    h.Step(5);
    EXPECT_EQ(e->ParticleCount(), count) << "no new particles after Stop";
    EXPECT_TRUE(e->IsPlaying()) << "living particles keep it busy";
    e->Clear();
    EXPECT_FALSE(e->IsPlaying());

    e->Play();
    h.Step(2);
    EXPECT_GT(e->ParticleCount(), 0);
    // Checked without another step: deactivation itself must remove the particles.
    e->gameObject().SetActive(false);
    EXPECT_EQ(e->ParticleCount(), 0);
    EXPECT_FALSE(e->IsPlaying());
}

TEST_F(ParticleEmitterTest, PlayAndIsPlayingIncludeChildEmitters) {
    ParticleEmitter* root = MakeBurst(0);
    auto* child = GameObject::Create("spark", &root->gameObject())->AddComponent<ParticleEmitter>();
    child->burstCount = 3;
    h.Step();
    root->Play();
    h.Step();
    EXPECT_EQ(child->ParticleCount(), 3);
    // With the frame above, 0.25 s: past the root's 0.2 s cycle.
    h.Step(4);
    EXPECT_FALSE(root->IsPlaying(false)) << "the root alone has nothing left";
    EXPECT_TRUE(root->IsPlaying()) << "its child's particles still live";
}

}  // namespace

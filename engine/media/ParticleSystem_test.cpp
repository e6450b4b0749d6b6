/*
 * Runs particle systems in ticks of 0.1 s and checks particle counts, state flags and positions.
 * Make builds a system with rate 10, lifetime 1 and duration 2, so the expected counts can be
 * worked out by hand. Time passes through Run and Tick, which use the engine's scaled time, or
 * through Simulate, which moves a system directly.
 */
#include "engine/media/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

namespace Engine {
namespace {

class ParticleTest : public Testing::EngineFixture {
protected:
    ParticleSystem* Make(bool playOnAwake = true) {
        auto* so = SceneObject::Create("P");
        // Inactive while being set up, so that OnEnable sees the final playOnAwake when the object
        // is activated.
        so->SetActive(false);
        auto* p = so->AddComponent<ParticleSystem>();
        p->rateOverTime = 10;
        p->startLifetime = p->startLifetimeMin = 1;
        p->duration = 2;
        p->playOnAwake = playOnAwake;
        so->SetActive(true);
        return p;
    }
    void Run(float seconds) {
        // Adding a half rounds to the nearest tick, so a product just under a whole number doesn't
        // lose one.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) Tick(0.1f);
    }
};

TEST_F(ParticleTest, CountsFollowRateAndLifetime) {
    ParticleSystem* p = Make();
    EXPECT_TRUE(p->isPlaying());
    Run(0.5f);
    EXPECT_EQ(p->particleCount(), 5);
    Run(1.0f);
    EXPECT_EQ(p->particleCount(), 10);  // a steady state of rate x lifetime
    EXPECT_TRUE(p->isEmitting());
    EXPECT_NEAR(p->time(), 1.5f, 1e-4);
    // Reaches 2.5 s in all, which is 0.5 s into the second loop of the 2 s duration.
    Run(1.0f);
    EXPECT_NEAR(p->time(), 0.5f, 1e-4);  // looped
}

TEST_F(ParticleTest, StoppingLetsTheLiveParticlesFinish) {
    ParticleSystem* p = Make();
    Run(1.0f);
    int before = p->particleCount();
    ASSERT_GT(before, 0);
    p->Stop();
    EXPECT_FALSE(p->isEmitting());
    EXPECT_TRUE(p->isPlaying());
    Run(0.5f);
    EXPECT_GT(p->particleCount(), 0);
    EXPECT_LT(p->particleCount(), before);
    // With the 0.5 s above this makes 1.1 s since the stop, longer than the 1 s lifetime, so even
    // the newest particle has died.
    Run(0.6f);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->isStopped());

    p->Play();
    Run(0.3f);
    p->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(ParticleTest, BurstsAndOneShotSystemsEnd) {
    ParticleSystem* p = Make(false);
    p->loop = false;
    p->rateOverTime = 0;
    p->bursts = {{0, 4}, {0.5f, 3}};
    EXPECT_FALSE(p->isPlaying());
    p->Play();
    // The first tick starts at time 0, so the burst set for 0 fires in it.
    Tick(0.1f);
    EXPECT_EQ(p->particleCount(), 4);
    Run(0.5f);
    EXPECT_EQ(p->particleCount(), 7);
    Run(0.5f);
    EXPECT_EQ(p->particleCount(), 3);  // the first burst lived its second
    EXPECT_TRUE(p->isEmitting());
    // Passes the 2 s duration. The second burst died at about 1.5 s, so emission and playing end
    // together.
    Run(1.0f);
    EXPECT_FALSE(p->isEmitting());
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(ParticleTest, ScaledTimeStopsParticlesButSimulateMovesThemAndPauses) {
    ParticleSystem* p = Make();
    Time::SetTimeScale(0);
    Run(1.0f);
    EXPECT_EQ(p->particleCount(), 0);
    // Unscaled effects are driven by hand; the system stays paused in between.
    p->Simulate(0.5f, true, false);
    EXPECT_EQ(p->particleCount(), 5);
    EXPECT_TRUE(p->isPaused());
    Time::SetTimeScale(1);
    // Normal time runs again, yet the count holds because Simulate left the system paused.
    Run(0.5f);
    EXPECT_EQ(p->particleCount(), 5);
    // The restart drops the 5 old particles, so only the 2 from 0.2 s at rate 10 remain.
    p->Simulate(0.2f, true, true);
    EXPECT_EQ(p->particleCount(), 2);
    p->Play();
    EXPECT_TRUE(p->isPlaying());
}

TEST_F(ParticleTest, ChildrenFollowAndParticlesMoveInWorldSpace) {
    ParticleSystem* parent = Make(false);
    auto* child = SceneObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    child->transform()->SetPosition({3, 0, 0});
    auto* c = child->AddComponent<ParticleSystem>();
    c->playOnAwake = false;
    c->simulationSpace = ParticleSystemSimulationSpace::World;
    c->startSpeed = 2;
    c->rateOverTime = 10;
    parent->Play();
    EXPECT_TRUE(c->isPlaying());
    Tick(0.1f);
    std::vector<Particle> ps;
    ASSERT_EQ(c->GetParticles(ps), 1);
    EXPECT_EQ(ps[0].position, Vector3(3, 0, 0));
    Tick(0.1f);
    c->GetParticles(ps);
    // One more tick at speed 2 moves the particle 0.2 along forward, which is +z here.
    EXPECT_EQ(ps[0].position, Vector3(3, 0, 0.2f));
    ps.resize(1);
    // The second tick emitted another particle, so writing back a list of one shows that
    // SetParticles replaces the contents instead of adding to them.
    c->SetParticles(ps);
    EXPECT_EQ(c->particleCount(), 1);
    parent->Pause(false);
    EXPECT_TRUE(parent->isPaused());
    EXPECT_TRUE(c->isPlaying());
    // Clear includes children by default, unlike the Pause above, which was told to leave them
    // out.
    parent->Clear();
    EXPECT_EQ(c->particleCount(), 0);
}

TEST_F(ParticleTest, MaxParticlesCapsEmission) {
    ParticleSystem* p = Make();
    p->maxParticles = 3;
    // Ten particles fall due within the second and none has expired by its end, so the cap alone
    // holds the count at 3.
    Run(1.0f);
    EXPECT_EQ(p->particleCount(), 3);
}

}  // namespace
}  // namespace Engine

#pragma once

#include <cstdint>
#include <vector>

#include "engine/media/MediaSystem.h"

namespace Engine {

enum class ParticleSystemSimulationSpace { Local = 0, World = 1, Custom = 2 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

struct Particle {
    Vector3 position, velocity;
    float remainingLifetime = 0, startLifetime = 0, startSize = 1;
    Color startColor = Color::white();
    uint32_t randomSeed = 0;
};

struct ParticleBurst {
    float time = 0;
    int count = 0;
};

// A particle system simulated simply: emission by rate and bursts, straight-line motion and lifetimes,
// from a random generator seeded per system. It steps in scaled time at the animation stage. Particles
// are emitted at the origin of the simulation space along the transform's forward.
class ParticleSystem : public MediaBehaviour {
    ENGINE_OBJECT(ParticleSystem, MediaBehaviour)
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other) = default;

    // Settings (the main, emission and random-seed modules).
    float duration = 5;
    bool loop = true;
    float startLifetimeMin = 5, startLifetime = 5;  // a uniform pick between the two
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::white();
    int maxParticles = 1000;
    bool playOnAwake = true;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    Ref<Transform> customSimulationSpace;
    float simulationSpeed = 1;
    bool emissionEnabled = true;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    uint32_t randomSeed = 0;  // 0 picks a fixed seed

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior mode = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Moves the system t seconds on and leaves it paused; restart begins again from time 0.
    void Simulate(float t, bool withChildren = true, bool restart = true);
    void Emit(int count);

    bool isPlaying() const { return m_playing && !m_paused; }
    bool isPaused() const { return m_paused; }
    bool isStopped() const { return !m_playing && !m_paused; }
    bool isEmitting() const { return m_playing && m_emitting; }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    float time() const { return m_time; }

    int GetParticles(std::vector<Particle>& out) const;
    void SetParticles(const std::vector<Particle>& particles);

protected:
    void OnEnable() override;
    Kind mediaKind() const override { return Kind::Particles; }
    void StepMedia() override;

private:
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void Advance(float dt);
    uint32_t NextRandom();
    float RandomRange(float a, float b);

    std::vector<Particle> m_particles;
    float m_time = 0;
    double m_emitCarry = 0;
    bool m_playing = false, m_paused = false, m_emitting = false;
    uint32_t m_rng = 0;
};

}  // namespace Engine

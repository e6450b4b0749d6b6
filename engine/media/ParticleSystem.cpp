/*
 * Moves particle systems through time and switches them between playing, paused and stopped.
 * StepMedia hands the frame's time to Advance, and Simulate feeds it small steps; Advance ages and
 * moves live particles, drops dead ones, then emits by rate and bursts through Emit. Once emission
 * ends, m_playing stays set while particles live, and m_paused holds StepMedia back. The control
 * methods apply the same change to every system that Targets returns.
 */
#include "engine/media/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace Engine {

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren) return {this};
    return sceneObject()->GetComponentsInChildren<ParticleSystem>(true);
}

uint32_t ParticleSystem::NextRandom() {
    // Seeds on first use. Zero marks an unseeded generator, which is safe as a marker because
    // xorshift never reaches zero from a nonzero state and would stay stuck at zero if started
    // there.
    if (m_rng == 0) m_rng = randomSeed != 0 ? randomSeed : 0x9E3779B9u;
    m_rng ^= m_rng << 13;
    m_rng ^= m_rng >> 17;
    m_rng ^= m_rng << 5;
    return m_rng;
}

float ParticleSystem::RandomRange(float a, float b) {
    // Keeps the top 24 bits, which a float holds exactly, so u runs from 0 up to but not including
    // 1.
    float u = static_cast<float>(NextRandom() >> 8) / static_cast<float>(1u << 24);
    return a + (b - a) * u;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) {
        // A paused system resumes with its time, carry and particles intact; the reset below is
        // for one that is stopped or has ceased emitting.
        if (p->m_paused) {
            p->m_paused = false;
            p->m_playing = true;
            continue;
        }
        if (p->m_playing && p->m_emitting) continue;
        p->m_playing = true;
        p->m_emitting = true;
        p->m_time = 0;
        p->m_emitCarry = 0;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren))
        if (p->m_playing) p->m_paused = true;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior mode) {
    for (ParticleSystem* p : Targets(withChildren)) {
        p->m_emitting = false;
        p->m_paused = false;
        if (mode == ParticleSystemStopBehavior::StopEmittingAndClear) p->m_particles.clear();
        // Live particles finish their lives; the system counts as playing until they have.
        p->m_playing = !p->m_particles.empty();
        if (!p->m_playing) p->m_time = 0;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) p->m_particles.clear();
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    for (ParticleSystem* p : Targets(withChildren)) {
        if (restart) {
            p->m_particles.clear();
            p->m_time = 0;
            p->m_emitCarry = 0;
            // Forces a reseed on the next draw, so restarting with the same settings and steps
            // repeats the same random values.
            p->m_rng = 0;
            p->m_playing = p->m_emitting = true;
        } else if (!p->m_playing) {
            p->m_playing = p->m_emitting = true;
        }
        // Small steps keep lifetimes and bursts right; a huge span is cut short rather than hang.
        float left = std::max(0.0f, t);
        for (int i = 0; left > 0 && i < 100000; ++i) {
            float step = std::min(left, 1.0f / 30.0f);
            p->Advance(step);
            left -= step;
        }
        p->m_paused = true;
    }
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    bool world = simulationSpace != ParticleSystemSimulationSpace::Local;
    Vector3 origin = world ? transform()->position() : Vector3();
    Vector3 dir = world ? transform()->forward() : Vector3::forward();
    // Particles over the cap are dropped, not postponed: Advance has already taken them off the
    // carry.
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        Particle p;
        p.position = origin;
        p.velocity = dir * startSpeed;
        // Ordering the two bounds lets startLifetimeMin exceed startLifetime without upsetting the
        // range.
        p.startLifetime = RandomRange(std::min(startLifetimeMin, startLifetime), std::max(startLifetimeMin, startLifetime));
        p.remainingLifetime = p.startLifetime;
        p.startSize = startSize;
        p.startColor = startColor;
        p.randomSeed = NextRandom();
        m_particles.push_back(p);
    }
}

void ParticleSystem::Advance(float dt) {
    dt *= simulationSpeed;
    if (dt <= 0) return;
    // Existing particles move before new ones are emitted, so a new particle ends its first step
    // at the origin with its full lifetime.
    for (Particle& p : m_particles) {
        p.remainingLifetime -= dt;
        p.position += p.velocity * dt;
    }
    m_particles.erase(std::remove_if(m_particles.begin(), m_particles.end(),
                                     [](const Particle& p) { return p.remainingLifetime <= 0; }),
                      m_particles.end());
    if (!m_emitting) {
        if (m_particles.empty()) {
            m_playing = false;
            m_time = 0;
        }
        return;
    }
    float prev = m_time;
    float now = m_time + dt;
    // Time past the duration belongs to the next loop, so this pass emits only up to the end.
    float end = std::min(now, duration);
    if (emissionEnabled) {
        m_emitCarry += rateOverTime * (end - prev);
        // The tolerance keeps sums of small steps (10 x 0.1 s) from losing a particle to rounding.
        int n = static_cast<int>(std::floor(m_emitCarry + 1e-4));
        // The fraction waits for later steps: at rate 20 and steps of 1/30 s the carry reaches
        // 0.67 and emits none, then 1.33 and emits one, leaving 0.33.
        m_emitCarry -= n;
        Emit(n);
        // A burst fires when its time lies after prev and up to end, so adjoining steps can't fire
        // it twice. Time 0 needs its own case, since no step starts before it.
        for (const ParticleBurst& b : bursts)
            if ((b.time > prev || (prev == 0 && b.time == 0)) && b.time <= end) Emit(b.count);
    }
    if (now < duration) {
        m_time = now;
    } else if (loop && duration > 0) {
        m_time = 0;
        float rest = now - duration;
        // Advance multiplies by simulationSpeed again, so the remainder is divided by it first.
        // With duration 2, a step from 1.9 to 2.2 leaves 0.2 for the new loop.
        if (rest > 0) Advance(rest / simulationSpeed);
    } else {
        m_time = duration;
        // A one-shot system only stops emitting here; later steps age what is left and clear
        // m_playing once it is empty.
        m_emitting = false;
        if (m_particles.empty()) m_playing = false;
    }
}

void ParticleSystem::StepMedia() {
    if (!m_playing || m_paused) return;
    Advance(Time::deltaTime());
}

void ParticleSystem::OnEnable() {
    MediaBehaviour::OnEnable();
    if (playOnAwake && !m_playing) Play(false);
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = m_particles;
    return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles) {
    // Keeps the first maxParticles entries; a negative cap counts as zero and leaves the system
    // empty.
    m_particles.assign(particles.begin(), particles.begin() + std::min<size_t>(particles.size(), std::max(0, maxParticles)));
}

}  // namespace Engine

/*
 * Launches particles singly or in bunches from a pool and moves them all once a frame. The bunch
 * methods only choose starts and targets, and CreateParticle does the rest.
 */
#include "vrq2/effects/ParticleEngine.h"

#include "platform/Runtime.h"

#include <cmath>

namespace brisel {
namespace {

/// A random point of the square of side `scatter` about `center`.
Vector2 Scatter(Vector2 center, double scatter) {
    platform::Runtime& runtime = platform::Runtime::Get();
    // A random value of 0.5 gives the centre itself.
    const double x = center.X + runtime.Random() * scatter - scatter / 2;
    const double y = center.Y + runtime.Random() * scatter - scatter / 2;
    return {x, y};
}

} // namespace

void ParticleEngine::CreateParticle(const ParticleStyle& style, Vector2 start, Vector2 target) {
    _particles.GetObject().Init(style, start, target, GeneratorColor);
}

void ParticleEngine::CreateParticleBunch(int count, double scatter, const ParticleStyle& style, Vector2 origin,
                                         Vector2 target) {
    for (int i = 0; i < count; ++i) {
        CreateParticle(style, Scatter(origin, scatter), target);
    }
}

void ParticleEngine::CreateRepelledParticleBunch(int count, double scatter, const ParticleStyle& style,
                                                 Vector2 center) {
    for (int i = 0; i < count; ++i) {
        const Vector2 start = Scatter(center, scatter);
        const double heading = std::atan2(start.Y - center.Y, start.X - center.X);
        // The target lies one stage unit from the centre, on the side where the particle starts. A
        // start exactly on the centre gives a heading of 0, so that particle flies right.
        CreateParticle(style, start, {center.X + std::cos(heading), center.Y + std::sin(heading)});
    }
}

void ParticleEngine::Update() {
    // The vector also holds particles that have ended, whose Update returns at once.
    for (const auto& particle : _particles.ObjectVector()) {
        particle->Update();
    }
}

void ParticleEngine::ClearAll() {
    for (const auto& particle : _particles.ObjectVector()) {
        particle->Clear();
    }
}

} // namespace brisel

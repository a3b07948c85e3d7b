#pragma once

#include "KVR_Vantle/object/ObjectPool.h"
#include "vrq2/effects/Particle.h"

namespace brisel {

/// Sends out particles and moves them, reusing those that have ended. Points are in fractions of the stage.
class ParticleEngine {
public:
    void CreateParticle(const ParticleStyle& style, Vector2 start, Vector2 target);
    /// Particles that start within a square of side `scatter` about `origin`, and all fly to `target`.
    void CreateParticleBunch(int count, double scatter, const ParticleStyle& style, Vector2 origin, Vector2 target);
    /// Particles that start within a square of side `scatter` about `center`, and fly away from it.
    void CreateRepelledParticleBunch(int count, double scatter, const ParticleStyle& style, Vector2 center);

    void Update();
    /// Erases every dot; the particles stay busy until they end.
    void ClearAll();
    /// Ends every particle.
    void RemoveAll() { _particles.RemoveFromDisplayListAllObjects(); }

    /// The colour of the particles created from now on.
    platform::Rgb GeneratorColor = 0xFFFFFF;

private:
    ObjectPool<Particle> _particles{0, 1};
};

} // namespace brisel

#pragma once

#include "KVR_Vantle/display/MobileSprite.h"
#include "KVR_Vantle/math/Vector2.h"

#include <string_view>

namespace brisel {

/// How the particles of one kind look and fly.
struct ParticleStyle {
    /// A picture or an animation; without one the particle is a dot.
    std::string_view path{};
    /// A particle starts at rest and gains a tenth of this every frame, in fractions of the stage.
    double speed = 0;
    /// In seconds.
    double life = 0;
    double scale = 1;
    /// `path` names an animation.
    bool animated = false;
};

/// A speck that accelerates towards a target, and vanishes on reaching it or at the end of its life.
class Particle : public MobileSprite {
public:
    Particle();

    /// Points are in fractions of the stage.
    void Init(const ParticleStyle& style, Vector2 start, Vector2 target, platform::Rgb color);
    void Update();
    /// Erases its look; the particle flies on unseen.
    void Clear();

private:
    void SetLook(const ParticleStyle& style, platform::Rgb color);
    void Place();

    Vector2 _position;
    Vector2 _velocity;
    Vector2 _acceleration;
    /// Both are measured as the sum of the horizontal and the vertical distance.
    double _distanceToTravel = 0;
    double _distanceTravelled = 0;
    double _life = 0;
    bool _animated = false;
};

} // namespace brisel

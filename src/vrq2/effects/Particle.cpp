/*
 * Flies a speck along a straight line from rest, faster each frame, until it has covered the way
 * to its target or its life runs out. Init sets up the whole flight and shows the particle, so the
 * same object can fly again. Update moves it by frames but ages it by seconds.
 */
#include "vrq2/effects/Particle.h"

#include "KVR_Vantle/util/GameTimer.h"

#include <cmath>

namespace brisel {
namespace {

constexpr double ALPHA = 0.7;
/// What a particle gains each frame, as a share of its style's speed.
constexpr double ACCELERATION = 0.1;
// In the particle's own pixels.
constexpr double DOT_RADIUS = 2;
constexpr platform::Point DOT_CENTER{-1, -1};

} // namespace

Particle::Particle() {
    touchable = false;
    alpha = ALPHA;
}

void Particle::Init(const ParticleStyle& style, Vector2 start, Vector2 target, platform::Rgb color) {
    const Vector2 way{target.X - start.X, target.Y - start.Y};
    const double heading = std::atan2(way.Y, way.X);
    // The pull stays the same for the whole flight. With a speed of 0.01 each frame adds 0.001, so
    // ten frames cover 0.055.
    _acceleration = {style.speed * ACCELERATION * std::cos(heading), style.speed * ACCELERATION * std::sin(heading)};
    _velocity = {};
    _position = start;
    _distanceToTravel = std::abs(way.X) + std::abs(way.Y);
    _distanceTravelled = 0;
    _life = style.life;

    SetLook(style, color);
    Place();
    AddToDisplayList(Global::TopDisplayLayerRef);
}

void Particle::SetLook(const ParticleStyle& style, platform::Rgb color) {
    // A reused particle may still carry the dot or the texture of its last style.
    Clear();
    SetScale(style.scale);
    _animated = style.animated && !style.path.empty();
    if (style.path.empty()) {
        graphics.FillCircle(DOT_CENTER, DOT_RADIUS, color);
    } else if (_animated) {
        ApplyAnimation(style.path);
        Animator()->Play();
    } else {
        ApplyTexture(style.path);
    }
}

void Particle::Update() {
    if (!IsActive) {
        return;
    }
    _velocity = {_velocity.X + _acceleration.X, _velocity.Y + _acceleration.Y};
    _position = {_position.X + _velocity.X, _position.Y + _velocity.Y};
    _distanceTravelled += std::abs(_velocity.X) + std::abs(_velocity.Y);
    _life -= Global::GameTimerRef->ElapsedSeconds();
    if (_animated) {
        Animator()->Update();
    }
    Place();
    // On a straight path the summed distance grows in step with the true one, so the two sums meet
    // at the target; the last step may overshoot it.
    if (_distanceTravelled >= _distanceToTravel || _life < 0) {
        RemoveFromDisplayList();
    }
}

void Particle::Clear() {
    graphics.Clear();
    Bitmap().texture = nullptr;
    _animated = false;
}

void Particle::Place() {
    SetPosition(_position.X - RHalfWidth(), _position.Y - RHalfHeight());
}

} // namespace brisel

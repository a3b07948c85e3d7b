#pragma once

#include "KVR_Vantle/object/DisplayObjectPool.h"
#include "KVR_Vantle/util/StopWatch.h"
#include "vrq2/effects/Explosion.h"
#include "vrq2/effects/Lightning.h"
#include "vrq2/effects/ParticleEngine.h"
#include "vrq2/effects/ScoreBurst.h"

#include <array>
#include <optional>

namespace brisel {

struct MatchRecord;

/// Owns the short-lived visual effects of a level, and the dimming of its tutorials.
/// Points are in fractions of the stage.
class EffectManager {
public:
    EffectManager();

    void Update();
    /// Ends every effect. The dimming stays.
    void ClearAllEffects();

    /// Shows a rising text in the colour of the match's shape, and brings the HUD's score up to date.
    void GenerateScoreBurst(Vector2 position, std::string_view text, const MatchRecord* match = nullptr,
                            double life = GameData::SCOREBURST_LIFE);
    /// Strikes 1, 3 or 9 cells, starting from the first one's top-left corner.
    void GenerateLightning(Vector2 position, int cells, MatchAlignment alignment);
    /// `position` is the explosion's top-left corner.
    void GenerateExplosion(Vector2 position);
    /// Sends `baseCount` particles, or by chance one more, flying outward.
    void GenerateParticleBurst(Vector2 position, int baseCount = GameData::PIECE_PARTICLE_EMISSION_BASE);
    /// Sends large particles from one point to another: three or four, unless `count` says otherwise.
    void GenerateBonusParticles(Vector2 from, Vector2 to, bool keepColor = false,
                                std::optional<int> count = std::nullopt);
    /// Flashes the chest icon.
    void GenerateMysteryIcon();
    /// The colour of the particles made from now on.
    void SetGeneratorColor(platform::Rgb color) { _particleEngine.GeneratorColor = color; }

    /// Adds seconds or moves to the clock, and says so in a rising text.
    void ProcessBonusTime(int amount);

    /// Dims the screen and swallows its touches, except for a window whose edges are given in stage pixels.
    void RestrictScreen(double left, double top, double right, double bottom);
    void ClearScreenRestrictions();
    bool ScreenBlocked() const { return _restrictors.front().IsActive; }

private:
    DisplayObjectPool<ScoreBurst> _scorePool{13, 1};
    DisplayObjectPool<Lightning> _lightningPool{3, 1};
    DisplayObjectPool<Explosion> _explosionPool{3, 1};
    ParticleEngine _particleEngine;
    MobileBitmap _treasureBitmap;
    /// Holds the chest icon before it fades.
    StopWatch _fadeTimer;
    std::array<MobileSprite, 4> _restrictors;
    /// The colour of the last score text.
    platform::Rgb _color = 0;
};

} // namespace brisel

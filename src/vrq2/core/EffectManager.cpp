/*
 * Starts the level's effects on request and steps them forward until they end. Score texts,
 * lightning and explosions are drawn from pools and reset for each use, while particles go to one
 * engine; Update must run every frame for them to advance. Two colours carry over between calls:
 * the generator's, which tints later particles until it is set again, and that of the last score
 * text. ProcessBonusTime reaches beyond the visuals and changes the clock itself. The dimming
 * strips stand apart, touched only by RestrictScreen and ClearScreenRestrictions.
 */
#include "vrq2/core/EffectManager.h"

#include "KVR_Vantle/math/MathUtils.h"
#include "appstructure/misc/Player.h"
#include "appstructure/repositories/AppRegistry.h"
#include "vrq2/core/GameClock.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameRegistry.h"

#include <string>

namespace brisel {
namespace {

constexpr ParticleStyle BURST_PARTICLE{.speed = GameData::PIECE_PARTICLE_SPEED, .life = GameData::PIECE_PARTICLE_LIFE};
/// Lives long enough to reach any target.
constexpr ParticleStyle BONUS_PARTICLE{.speed = GameData::PIECE_PARTICLE_SPEED, .life = 1000, .scale = 5};

constexpr Vector2 MYSTERY_ICON_POSITION{0.725, 0.02};
constexpr double MYSTERY_ICON_SCALE = 0.9;
constexpr int MYSTERY_ICON_BURSTS = 3;

constexpr double DIMMING_ALPHA = 0.65;

/// None for a shape that has no colour of its own.
std::optional<platform::Rgb> ScoreColorOf(const MatchRecord* match) {
    // A missing match is treated as an L, so plain texts such as the time bonus get that colour.
    // Only a shape without a case of its own yields none.
    switch (match != nullptr ? match->type : MatchType::L) {
    case MatchType::M3:
        return GameData::M3_SCORE_COLOR;
    case MatchType::M4:
        return GameData::M4_SCORE_COLOR;
    case MatchType::M5:
        return GameData::M5_SCORE_COLOR;
    case MatchType::L:
        return GameData::L_SCORE_COLOR;
    case MatchType::BIG_T:
        return GameData::BIG_T_SCORE_COLOR;
    case MatchType::SMALL_T:
        return GameData::SMALL_T_SCORE_COLOR;
    default:
        return std::nullopt;
    }
}

// The top of the range is the variance less one: with a variance of 2 the addition is 0 or 1, so a
// base of 3 gives 3 or 4.
int VariedCount(int base) {
    return base + MathUtils::GetRandomInteger(0, GameData::PIECE_PARTICLE_EMISSION_VARIANCE - 1);
}

template <class Effect>
void UpdateAll(const DisplayObjectPool<Effect>& pool) {
    for (const auto& effect : pool.ObjectVector()) {
        effect->Update();
    }
}

} // namespace

EffectManager::EffectManager() {
    _treasureBitmap.ApplyTexture(GameAssetStore::game_mysteryChest_achieved_icon);
    _treasureBitmap.SetPosition(MYSTERY_ICON_POSITION.X, MYSTERY_ICON_POSITION.Y);
    _treasureBitmap.SetScale(MYSTERY_ICON_SCALE);
    _treasureBitmap.alpha = 0;
    _treasureBitmap.touchable = false;
    // The icon is put on the display list here alone, hidden by its alpha; GenerateMysteryIcon
    // only makes it opaque.
    _treasureBitmap.AddToDisplayList(Global::TopDisplayLayerRef);
    _fadeTimer.SetUpParameters(GameData::MYSTERY_ICON_FADE_DELAY);
}

void EffectManager::Update() {
    _particleEngine.Update();
    _fadeTimer.Update();
    UpdateAll(_scorePool);
    UpdateAll(_lightningPool);
    UpdateAll(_explosionPool);
    // The icon holds until the timer has run out, then loses a fixed step per call, so the length
    // of the fade depends on the frame rate.
    if (_treasureBitmap.alpha > 0 && _fadeTimer.TimeRemaining() <= 0) {
        _treasureBitmap.alpha -= GameData::MYSTERY_ICON_FADE_SPEED;
    }
}

void EffectManager::ClearAllEffects() {
    _scorePool.RemoveFromDisplayListAllObjects();
    _lightningPool.RemoveFromDisplayListAllObjects();
    _explosionPool.RemoveFromDisplayListAllObjects();
    _treasureBitmap.RemoveFromDisplayList();
    _particleEngine.RemoveAll();
}

void EffectManager::GenerateScoreBurst(Vector2 position, std::string_view text, const MatchRecord* match, double life) {
    // A shape without a colour reuses that of the previous score text.
    _color = ScoreColorOf(match).value_or(_color);
    _scorePool.GetObject().SetBurstParameters(position, text, _color, life);
    // Reads the player's score as it is now, so points must be added before the burst is asked
    // for, or the HUD shows the old total.
    GameRegistry::ScoreText->SetText(std::to_string(AppRegistry::CurrentPlayer->LevelScore));
}

void EffectManager::GenerateLightning(Vector2 position, int cells, MatchAlignment alignment) {
    _lightningPool.GetObject().Reset(position, cells, alignment);
}

void EffectManager::GenerateExplosion(Vector2 position) {
    _explosionPool.GetObject().Reset(position);
}

void EffectManager::GenerateParticleBurst(Vector2 position, int baseCount) {
    _particleEngine.CreateRepelledParticleBunch(VariedCount(baseCount), GameData::PIECE_PARTICLE_EMISSION_RADIUS,
                                                BURST_PARTICLE, position);
}

void EffectManager::GenerateBonusParticles(Vector2 from, Vector2 to, bool keepColor, std::optional<int> count) {
    // The colour set here stays on the generator afterwards. With `keepColor`, the particles take
    // whatever was set last.
    if (!keepColor) {
        SetGeneratorColor(ColorEnum::AntiqueWhite);
    }
    _particleEngine.CreateParticleBunch(count ? *count : VariedCount(GameData::PIECE_PARTICLE_EMISSION_BASE),
                                        GameData::PIECE_PARTICLE_EMISSION_RADIUS, BONUS_PARTICLE, from, to);
}

void EffectManager::GenerateMysteryIcon() {
    _treasureBitmap.alpha = 1;
    // Another chest during the hold or the fade starts the full delay afresh.
    _fadeTimer.Reset(GameData::MYSTERY_ICON_FADE_DELAY);
    _fadeTimer.Start();
    SetGeneratorColor(ColorEnum::White);
    for (int burst = 0; burst < MYSTERY_ICON_BURSTS; ++burst) {
        GenerateParticleBurst({_treasureBitmap.RCenterX(), _treasureBitmap.RCenterY()});
    }
}

void EffectManager::ProcessBonusTime(int amount) {
    if (amount <= 0) {
        return;
    }
    GameClock& clock = *GameRegistry::Clock;
    // Goes through the clock's setter, which also clears its completed state and redraws the
    // display. With 12 moves left, an amount of 5 makes 17 and shows "+5 moves".
    clock.SetTimeRemaining(clock.TimeRemaining() + amount);
    const char* unit = GameRegistry::TimerMode == TimerModes::TIMED ? " seconds" : " moves";
    GenerateScoreBurst({clock.RCenterX(), clock.Ry()}, "+" + std::to_string(amount) + unit, nullptr,
                       GameData::TIME_BONUS_SCOREBURST_LIFE);
}

void EffectManager::RestrictScreen(double left, double top, double right, double bottom) {
    const double width = Global::StageRef->stageWidth;
    const double height = Global::StageRef->stageHeight;
    // The strips meet without overlapping, since two layers of the dimming would show as a darker
    // patch. On a 1000 by 600 stage with a window from (200, 100) to (700, 400), they are 200x600
    // at the left, 800x100 on top, 300x500 at the right and 500x200 below.
    const std::array<platform::Rect, 4> strips{{
        {0, 0, left, height},
        {left, 0, width - left, top},
        {right, top, width - right, height - top},
        {left, bottom, right - left, height - bottom},
    }};
    for (std::size_t i = 0; i < strips.size(); ++i) {
        _restrictors[i].graphics.Clear();
        _restrictors[i].graphics.FillRect(strips[i], ColorEnum::Black, DIMMING_ALPHA);
        _restrictors[i].AddToDisplayList(Global::TopDisplayLayerRef);
    }
}

// All four strips come and go together, which is why ScreenBlocked need ask only the first.
void EffectManager::ClearScreenRestrictions() {
    for (MobileSprite& restrictor : _restrictors) {
        restrictor.RemoveFromDisplayList();
    }
}

} // namespace brisel

/*
 * Plays the explosion frames once on the top display layer while the picture fades. Reset rewinds
 * the fade counter and the animation, so one object can be shown again, and Update then moves both
 * on by a frame per call.
 */
#include "vrq2/effects/Explosion.h"

#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameData.h"

namespace brisel {
namespace {

constexpr int ANIMATION_FPS = 64;
// The fall is shared among the updates after the delay, so alpha reaches its final value on update
// number EXPLOSION_FPS.
constexpr double FADE_PER_FRAME = (GameData::EXPLOSION_INITIAL_ALPHA - GameData::EXPLOSION_FINAL_ALPHA) /
                                  (GameData::EXPLOSION_FPS - GameData::EXPLOSION_FADE_DELAY);

} // namespace

Explosion::Explosion() {
    touchable = false;
    const auto& frames = GameAssetStore::explosionFrames;
    ApplyAnimationWithFrames(frames, static_cast<int>(frames.size()), ANIMATION_FPS);
}

void Explosion::Reset(Vector2 corner) {
    alpha = GameData::EXPLOSION_INITIAL_ALPHA;
    _framesShown = 0;
    SetPosition(corner.X, corner.Y);
    Animator()->Reset();
    Animator()->SetFrame(0);
    Animator()->Play(/*loop=*/false, /*autoRemove=*/true);
    AddToDisplayList(Global::TopDisplayLayerRef);
}

void Explosion::Update() {
    if (!IsActive) {
        return;
    }
    if (++_framesShown > GameData::EXPLOSION_FADE_DELAY) {
        alpha -= FADE_PER_FRAME;
    }
    Animator()->Update();
}

} // namespace brisel

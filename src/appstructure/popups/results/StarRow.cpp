/*
 * Flies new stars one by one into their slots, using a single sprite on the top layer. Award sets
 * how many are due, Update shrinks the sprite each frame, and Land fills the slot and readies the
 * next flight. IsZooming stays true until the last star lands or the row is removed.
 */
#include "appstructure/popups/results/StarRow.h"

#include "KVR_Vantle/util/GameTimer.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/util/Layout.h"
#include "vrq2/data/GameData.h"

namespace brisel {

namespace {

constexpr double STAR_SCALE = 1.5;
/// In art pixels.
constexpr double STAR_PITCH = 102;
/// A flying star's scale falls by this much a second.
constexpr double ZOOM_SPEED = 20;

} // namespace

StarRow::StarRow() {
    Arrange(STAR_SCALE, layout::Art(STAR_PITCH));
    _zoomingStar.ApplyTexture(AppAssetStore::popup_results_star_filled);
    _zoomingStar.touchable = false;
}

void StarRow::Award(int savedStars, int newStars) {
    SetFilled(savedStars);
    _zoomPosition = savedStars;
    // From 1 saved star to 3, two fly, into slots 1 and 2. Without a gain the count is zero or
    // less, and nothing starts.
    _starsToZoom = newStars - savedStars;
    if (IsZooming()) {
        _startZoom = true;
        SetZoom(GameData::ZOOM_PIECE_ORIGINAL_SCALE);
        _zoomingStar.AddToDisplayList(Global::TopDisplayLayerRef);
    }
}

void StarRow::Update() {
    if (!IsZooming()) {
        return;
    }
    const double scale = _startZoom ? GameData::ZOOM_PIECE_ORIGINAL_SCALE : _zoomingStar.scaleX;
    _startZoom = false;
    SetZoom(scale - ZOOM_SPEED * Global::GameTimerRef->ElapsedSeconds());
    if (_zoomingStar.scaleX <= STAR_SCALE) {
        Land();
    }
}

void StarRow::RemoveFromDisplayList() {
    _starsToZoom = 0;
    _zoomingStar.RemoveFromDisplayList();
    StarRating::RemoveFromDisplayList();
}

void StarRow::SetZoom(double scale) {
    _zoomingStar.SetScale(scale);
    // The sprite is not a child of the row, so the slot's place is taken in stage coordinates.
    layout::PlaceCenter(_zoomingStar, Star(_zoomPosition).StageBounds().Center());
}

void StarRow::Land() {
    // A long frame overshoots, and the star stays on show until the next one starts.
    SetZoom(STAR_SCALE);
    SetFilled(++_zoomPosition);
    _startZoom = true;
    if (--_starsToZoom == 0) {
        _zoomingStar.RemoveFromDisplayList();
    }
}

} // namespace brisel

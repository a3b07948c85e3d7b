/*
 * Builds one tile by stacking full-size pictures, a number and a row of stars. SetDimensions comes
 * first: it draws the rectangle whose bounds later size the pictures and centre the number. SetUp
 * then fills the tile from the level data of AppRegistry, and a further call shows another level
 * on the same tile.
 */
#include "appstructure/misc/LevelIcon.h"

#include "KVR_Vantle/Consts.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "appstructure/util/Layout.h"

#include <string>

namespace brisel {

namespace {

constexpr int NUMBER_SIZE = 46;
constexpr double STAR_SCALE = 0.5;
// In fractions of the tile.
constexpr platform::Point FIRST_STAR{1.0 / 8, 3.0 / 4};
constexpr double STAR_PITCH = 1.0 / 4;

std::string_view ModeBadge(GameMode mode) {
    switch (mode) {
    case GameMode::SPACE:
        return AppAssetStore::levelIcon_space;
    case GameMode::PUZZLE:
        return AppAssetStore::levelIcon_puzzle;
    default:
        return AppAssetStore::levelIcon_classic;
    }
}

std::string_view TimeBadge(TimerModes mode) {
    return mode == TimerModes::TIMED ? AppAssetStore::levelIcon_timed : AppAssetStore::levelIcon_moves;
}

} // namespace

LevelIcon::LevelIcon() {
    layout::StyleText(_number, layout::ArtTextSize(NUMBER_SIZE), platform::TextAlign::CENTER);
    for (KitObject* layer :
         std::initializer_list<KitObject*>{&_base, &_modeBadge, &_timeBadge, &_lock, &_number, &_stars}) {
        layer->AddToDisplayList(this);
    }
}

void LevelIcon::SetDimensions(int width, int height) {
    // The fill has zero alpha, so it shows nothing; it is there to give graphics.Bounds() the
    // tile's size, which SetLayer, SetUp and Contains read.
    graphics.FillRect({0, 0, static_cast<double>(width), static_cast<double>(height)}, Consts::Color::Black, 0);
    SetLayer(_base, AppAssetStore::levelIcon_base);
    SetLayer(_lock, AppAssetStore::levelIcon_locked);
    // On a tile 200 wide and 240 high, the stars step by 50 and the row starts at (25, 180).
    _stars.Arrange(STAR_SCALE, width * STAR_PITCH);
    layout::PlaceTopLeft(_stars, {width * FIRST_STAR.x, height * FIRST_STAR.y});
}

void LevelIcon::SetUp(int level) {
    _level = level;
    _unlocked = AppRegistry::LevelsUnlocked.at(level);

    SetLayer(_modeBadge, ModeBadge(AppRegistry::GAME_MODES[level]));
    SetLayer(_timeBadge, TimeBadge(AppRegistry::TIME_MODES[level]));
    // Every level has a leaderboard to look at, reached or not.
    _lock.alpha = _unlocked || AppRegistry::iOSLeaderboardsTapped ? 0 : 1;
    _stars.SetFilled(AppRegistry::starsEarned[level]);
    _stars.alpha = _unlocked ? 1 : 0;
    _number.SetText(std::to_string(level + 1));
    // Centred anew after each SetText, since the width of the text changes with its digits.
    layout::PlaceCenter(_number, graphics.Bounds().Center());
}

void LevelIcon::SetLayer(MobileBitmap& layer, std::string_view texture) const {
    layer.ApplyTexture(texture);
    layer.SetWidth(graphics.Bounds().width);
    layer.SetHeight(graphics.Bounds().height);
}

} // namespace brisel

/*
 * Shows the level map: a grid of tiles for one page of levels, arrows that turn the page, and the
 * star total. The constructor places the lasting parts and loads the unlocked levels; each opening
 * builds new tiles, to which GoToPage then assigns levels. One invisible area over the grid takes
 * the taps, and OnLevelTap looks up the tile beneath. Depending on
 * AppRegistry::iOSLeaderboardsTapped, a tap opens that level's leaderboard, or chooses an unlocked
 * level and closes the map.
 */
#include "appstructure/popups/LevelSelectPopup.h"

#include "KVR_Vantle/Consts.h"
#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/audio/AudioManager.h"
#include "KVR_Vantle/events/KVREvents.h"
#include "KVR_Vantle/social/SocialGamingManager.h"
#include "appstructure/misc/Leaderboards.h"
#include "appstructure/misc/SaveFile.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "appstructure/util/Layout.h"
#include "appstructure/util/LevelChoice.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brisel {

namespace {

// Pages count from zero, hence the added one. The last page must be full, because GoToPage gives
// each tile a level without checking the range.
static_assert((LevelSelectPopup::MAX_PAGE + 1) * LevelSelectPopup::LEVELS_PER_PAGE == AppRegistry::NUM_LEVELS);

constexpr int COLUMNS = 4;

// In art pixels; heights count from the frame's top.
constexpr double FRAME_HEIGHT = 748;
constexpr double CAPTION_TOP = 26;
constexpr double GRID_TOP = 114;
constexpr double TILE_SIZE = 120;
constexpr double TILE_GAP = 12;
constexpr double BOTTOM_ROW_CENTER = 682;
constexpr double STAR_TOTAL_GAP = 6;
constexpr int STAR_TOTAL_SIZE = 44;

/// The save file holds the last unlocked level. However it is damaged, the first level stays open.
void LoadUnlockedLevels() {
    const int last = save_file::ReadCount(AppRegistry::LEVEL_SAVE_NAME, AppRegistry::NUM_LEVELS - 1);
    AppRegistry::LevelsUnlocked.fill(false);
    // The saved value is an index, so one more level than its number opens: 4 unlocks levels 0 to
    // 4.
    std::fill_n(AppRegistry::LevelsUnlocked.begin(), last + 1, true);
}

void PlayTapSound() {
    Global::AudioManagerRef->PlaySound(AppAssetStore::sound_buttonTap);
}

} // namespace

LevelSelectPopup::LevelSelectPopup() : FramedPopup(NORMAL_DIMMING, CloseControl::PICTURE) {
    // The frame keeps the art's proportions, so that square tiles fill it on a screen of any shape.
    ResizeFrame(FrameBounds().width, layout::Art(FRAME_HEIGHT));

    _caption.ApplyTexture(AppAssetStore::popup_levelSelect_caption);
    layout::PlaceTopCenter(_caption, {FrameBounds().Center().x, FrameBounds().y + layout::Art(CAPTION_TOP)});
    _bigStar.ApplyTexture(AppAssetStore::popup_results_star_filled);
    layout::StyleText(_starTotal, layout::ArtTextSize(STAR_TOTAL_SIZE));
    CreateArrows();

    // An alpha of 0 keeps the fill unseen. The first and last tiles are opposite corners, so their
    // union covers the whole grid, gaps included.
    _touchArea.graphics.FillRect(TileBounds(0).Union(TileBounds(LEVELS_PER_PAGE - 1)), Consts::Color::Black, 0);
    _touchArea.AddListener(platform::TouchEvent::TAP, {this, &LevelSelectPopup::OnLevelTap});

    LoadUnlockedLevels();
}

void LevelSelectPopup::CreateArrows() {
    _prevArrow.CreateButton(AppAssetStore::popup_levelSelect_arrow, {this, &LevelSelectPopup::OnPrevTapped});
    _nextArrow.CreateButton(AppAssetStore::popup_levelSelect_arrow, {this, &LevelSelectPopup::OnNextTapped});
    // Both arrows use the same picture, so half a turn makes this one point the other way.
    _nextArrow.rotation = 180;
    layout::PlaceCenter(_prevArrow, {TileBounds(0).Center().x, BottomRowY()});
    layout::PlaceCenter(_nextArrow, {TileBounds(COLUMNS - 1).Center().x, BottomRowY()});
}

platform::Rect LevelSelectPopup::TileBounds(int tile) const {
    // Size and gap are made whole here, which keeps the tiles equal and evenly spaced, and lets
    // ShowTiles cast the size to int without loss.
    const double size = std::floor(layout::Art(TILE_SIZE));
    const double pitch = size + std::round(layout::Art(TILE_GAP));
    // The grid is three pitches and one tile wide: a size of 120 and a gap of 12 give 3 * 132 +
    // 120 = 516, so it starts 258 left of the frame's centre.
    const double left = std::round(FrameBounds().Center().x - ((COLUMNS - 1) * pitch + size) / 2);
    const double top = std::round(FrameBounds().y + layout::Art(GRID_TOP));
    // Tiles are numbered row by row: tile 6 is in row 1, column 2.
    const int row = tile / COLUMNS;
    const int column = tile % COLUMNS;
    return {left + column * pitch, top + row * pitch, size, size};
}

double LevelSelectPopup::BottomRowY() const {
    return FrameBounds().y + layout::Art(BOTTOM_ROW_CENTER);
}

void LevelSelectPopup::ShowContent() {
    Show(_caption);
    ShowStarTotal();
    ShowTiles();
    // Placed after the tiles, so that it lies in front of them.
    Show(_touchArea);
    // Needs the tiles from ShowTiles, since value() throws while there are none.
    GoToPage(_page);
}

void LevelSelectPopup::ShowStarTotal() {
    // Set at each opening, so stars earned since the last one are counted.
    _starTotal.SetText("x" + std::to_string(AppRegistry::totalStarsEarned));
    // The star marks the frame's centre; the total reads on from it.
    layout::PlaceCenter(_bigStar, {FrameBounds().Center().x, BottomRowY()});
    const platform::Rect star = _bigStar.Node().Bounds();
    layout::PlaceMiddleLeft(_starTotal, {star.Right() + layout::Art(STAR_TOTAL_GAP), BottomRowY()});
    Show(_bigStar);
    Show(_starTotal);
}

void LevelSelectPopup::ShowTiles() {
    int index = 0;
    // Destroys the tiles of the previous opening and builds new ones. This is sound only while
    // opening, when closing has already emptied the popup's list of pointers to the old tiles.
    for (LevelIcon& tile : _levels.emplace()) {
        const platform::Rect bounds = TileBounds(index++);
        tile.SetDimensions(static_cast<int>(bounds.width), static_cast<int>(bounds.height));
        layout::PlaceTopLeft(tile, {bounds.x, bounds.y});
        Show(tile);
    }
}

void LevelSelectPopup::GoToPage(int page) {
    // ShowContent comes through here too, so opening the map also plays the sound.
    PlayTapSound();
    _page = page;
    SetShown(_prevArrow, page > MIN_PAGE);
    SetShown(_nextArrow, page < MAX_PAGE);

    int level = page * LEVELS_PER_PAGE;
    for (LevelIcon& tile : _levels.value()) {
        tile.SetUp(level++);
    }
}

void LevelSelectPopup::OnNextTapped(platform::TouchEvent& touch) {
    touch.StopPropagation();
    if (_page < MAX_PAGE) {
        GoToPage(_page + 1);
    }
}

void LevelSelectPopup::OnPrevTapped(platform::TouchEvent& touch) {
    touch.StopPropagation();
    if (_page > MIN_PAGE) {
        GoToPage(_page - 1);
    }
}

const LevelIcon* LevelSelectPopup::TileAt(platform::Point point) const {
    for (const LevelIcon& tile : _levels.value()) {
        // A tap in the gap between tiles matches none, and OnLevelTap then ignores it.
        if (tile.Contains(point)) {
            return &tile;
        }
    }
    return nullptr;
}

void LevelSelectPopup::OnLevelTap(platform::TouchEvent& touch) {
    const LevelIcon* tile = TileAt(touch.stage);
    if (tile == nullptr) {
        return;
    }
    // In this mode locked levels answer as well, and the map stays open behind the leaderboard.
    if (AppRegistry::iOSLeaderboardsTapped) {
        ShowLeaderboard(tile->Level());
    } else if (tile->Unlocked()) {
        PlayTapSound();
        touch.StopPropagation();
        ChooseLevel(tile->Level());
        OnCloseTap();
    }
}

/// The view's own close button stands at about the place of the map's, which would show around it; the map's comes back
/// when the view has gone.
void LevelSelectPopup::ShowLeaderboard(int level) {
    // The close control is hidden only if the view really opens; otherwise no closing event would
    // follow to bring it back.
    if (Global::SocialGamingManagerRef->ShowLeaderboards(Leaderboards::GetLeaderboardID(level))) {
        SetCloseControlVisible(false);
        Global::StageRef->AddEventListener(KVREvents::GAMES_VIEW_CLOSED, {this, &LevelSelectPopup::OnViewClosed});
    }
}

void LevelSelectPopup::OnViewClosed() {
    // Takes off the listener that ShowLeaderboard adds at each opening of the view, so that they
    // do not pile up.
    Global::StageRef->RemoveEventListener(KVREvents::GAMES_VIEW_CLOSED, {this, &LevelSelectPopup::OnViewClosed});
    SetCloseControlVisible(true);
}

void LevelSelectPopup::OnCloseTap() {
    RemoveFromDisplayList();
    // Ends leaderboard mode with this visit, so that a tap on the next one chooses a level again.
    AppRegistry::iOSLeaderboardsTapped = false;
}

} // namespace brisel

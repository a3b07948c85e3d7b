#pragma once

#include "appstructure/misc/LevelIcon.h"
#include "appstructure/popups/FramedPopup.h"

#include <array>
#include <optional>

namespace brisel {

/// The level map: pages of tiles from which the player picks a level. While `AppRegistry::iOSLeaderboardsTapped` is
/// set, a tile shows its level's leaderboard instead.
class LevelSelectPopup : public FramedPopup {
public:
    static constexpr int MIN_PAGE = 0;
    static constexpr int MAX_PAGE = 5;
    static constexpr int LEVELS_PER_PAGE = 16;

    /// Also fills `AppRegistry::LevelsUnlocked` from the save file.
    LevelSelectPopup();

    /// Only while the map is open.
    void GoToPage(int page);

private:
    void CreateArrows();
    /// The rectangle of a tile on the stage.
    platform::Rect TileBounds(int tile) const;
    /// Null between the tiles.
    const LevelIcon* TileAt(platform::Point point) const;
    double BottomRowY() const;

    void ShowContent() override;
    void ShowStarTotal();
    void ShowTiles();
    void OnClose() override { _levels.reset(); }

    void OnNextTapped(platform::TouchEvent& touch);
    void OnPrevTapped(platform::TouchEvent& touch);
    void OnLevelTap(platform::TouchEvent& touch);
    void ShowLeaderboard(int level);
    void OnViewClosed();
    void OnCloseTap() override;

    /// Kept from one opening to the next.
    int _page = MIN_PAGE;
    /// They exist while the map is open.
    std::optional<std::array<LevelIcon, LEVELS_PER_PAGE>> _levels;
    MobileBitmap _caption;
    MobileButton _prevArrow;
    MobileButton _nextArrow;
    MobileBitmap _bigStar;
    MobileText _starTotal;
    /// Invisible, over the whole grid.
    SpriteObject _touchArea;
};

} // namespace brisel

#pragma once

#include "KVR_Vantle/display/MobileSprite.h"
#include "KVR_Vantle/display/text/MobileText.h"
#include "appstructure/misc/StarRating.h"

namespace brisel {

/// A tile of the level map: the level's number, its goal and limit as badges, and its stars or its lock.
class LevelIcon : public MobileSprite {
public:
    LevelIcon();

    /// In pixels. Comes before `SetUp`.
    void SetDimensions(int width, int height);
    /// Shows a level, counted from 0.
    void SetUp(int level);

    int Level() const { return _level; }
    bool Unlocked() const { return _unlocked; }
    /// Whether a point of the stage lies on the tile's rectangle.
    bool Contains(platform::Point point) const { return StageTransform().Apply(graphics.Bounds()).Contains(point); }

private:
    /// Each picture covers the whole tile, with its badge drawn in place.
    void SetLayer(MobileBitmap& layer, std::string_view texture) const;

    int _level = 0;
    bool _unlocked = false;
    MobileBitmap _base;
    MobileBitmap _modeBadge;
    MobileBitmap _timeBadge;
    MobileBitmap _lock;
    MobileText _number;
    StarRating _stars;
};

} // namespace brisel

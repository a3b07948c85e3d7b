#pragma once

#include "KVR_Vantle/display/MobileSprite.h"
#include "KVR_Vantle/math/Vector2.h"
#include "KVR_Vantle/util/StopWatch.h"
#include "vrq2/data/Grid.h"
#include "vrq2/enum/MatchPieceType.h"

namespace brisel {

/// What stands in one cell of the board: a jewel, a rock, a wall or a heart. It shows itself and slides in a swap;
/// the board decides everything else.
class MatchPiece : public MobileSprite {
public:
    /// The time until the sweep. All pieces share it, so that those marked while it runs leave with the first.
    static inline StopWatch RemovalTimer;

    /// Readies a piece from the pool and always places it. Its cell and type come first: the level's layout says by
    /// them whether a wall is drawn and how strong a rock is.
    void Initialize(platform::Container* container = nullptr, bool registered = false, bool addNow = true) override;

    Cell GetCell() const { return {Row, Column}; }
    /// Writes the piece and its type into its cell of the registry's grids.
    void EnterGrids();

    // In fractions of the stage.
    Vector2 TopLeft() const { return {Rx(), Ry()}; }
    Vector2 TopCenter() const { return {RCenterX(), Ry()}; }
    Vector2 Center() const { return {RCenterX(), RCenterY()}; }

    /// Shows the picture of its type, or of the type `offset` values on. A rock shows its weakest look; `SetHP`
    /// picks the right one.
    void SetNormalTexture(int offset = 0);
    /// Only for a colour.
    void SetHintTexture();
    /// For a type that has a selected look; none has.
    void SetSelectedTexture();

    int HP() const { return _hp; }
    /// Shows a rock's new strength, and destroys it at 0. Ignored while `HitThisFrame`, and for a rock already gone.
    void SetHP(int hp);

    /// Marks the piece for the next sweep, until which it stays in its cell.
    void Kill();
    bool ToBeRemoved() const { return _toBeRemoved; }

    /// These start a slide over a signed distance in pixels. Unless it is a bounce, the cell changes at once.
    void BeginHorizontalSwap(double distance) { BeginSwap(&MatchPiece::x, Column, distance); }
    void BeginVerticalSwap(double distance) { BeginSwap(&MatchPiece::y, Row, distance); }
    /// Advances the slide by one frame.
    void Swap();
    bool IsSwapping() const { return _slide.axis != nullptr; }

    /// The dropper keeps track of falls, so a piece never counts itself as dropping.
    static bool IsDropping() { return false; }
    static bool DropComplete() { return !IsDropping(); }

    // Setting these neither moves the piece nor changes its picture.
    MatchPieceType Type = MatchPieceType::GREEN;
    int Row = 0;
    int Column = 0;

    /// A match of the current batch has already hit this rock.
    bool HitThisFrame = false;
    /// The coming slide is a bounce: there and back again.
    bool SwapBack = false;
    /// The board looks for matches when this piece's slide ends.
    bool ShouldTriggerFindMatches = false;

private:
    using Axis = double platform::DisplayObject::*;

    struct Slide {
        Axis axis = nullptr;
        double start = 0;
        double destination = 0;
    };

    void BeginSwap(Axis axis, int& cellIndex, double distance);

    int _hp = 0;
    bool _toBeRemoved = false;
    Slide _slide;
};

} // namespace brisel

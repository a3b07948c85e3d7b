#pragma once

#include "KVR_Vantle/math/Vector2.h"
#include "KVR_Vantle/util/StaticClass.h"
#include "vrq2/core/GameUtils.h"

#include <optional>

namespace brisel {

/// Turns matches and power-ups into points, effects, sounds, damage to rocks and pieces marked for removal. Nothing
/// here moves a piece: the board's sweep and the dropper follow.
///
/// Every operation needs a full board with nothing falling, and a caller that has set `GameRegistry::GameBusy`.
class MatchManager {
public:
    STATIC_CLASS(MatchManager, "MatchManager should not be instantiated.");

    /// Resolves the first `count` records of `GameRegistry::Matches` as one batch.
    static void ProcessAllMatches(int count);
    /// Back to the state of a fresh process, for a program that runs the application more than once.
    static void ResetStaticState() { _piecesProcessed = 0; }

    // The power-ups. One that destroys nothing clears `GameBusy` itself, since no sweep will follow.

    /// Clears every piece of the target's colour.
    static void JewelDestroyer(const MatchPiece& target);
    /// Clears the target's row; for a line of five, its column too.
    static void AlmightyLightning(const MatchPiece& target, bool fiveInLine = false);
    /// Clears the 3 x 3 block around the target.
    static void PlasmaBurst(const MatchPiece& target);
    /// Breaks up a board without moves by clearing random pieces, mostly low ones.
    static void DestroyBottomRows();

private:
    /// What a power-up has done to its cells.
    struct Damage {
        int pieces = 0;
        bool rockDestroyed = false;
    };

    /// How the cells of a match are paid for.
    struct Scoring {
        int multiplier = 0;
        Vector2 textPosition;
    };

    /// Shows, sounds and counts the match's shape. A line of five, which scores by itself, yields nothing.
    static std::optional<Scoring> ProcessShape(const MatchRecord& match, const PieceList& pieces);
    static Scoring ProcessMatchThree(const MatchRecord& match, const PieceList& pieces);
    static Scoring ProcessMatchFour(const MatchRecord& match, const PieceList& line);
    static void ProcessMatchFive(const MatchRecord& match);
    static Scoring ProcessL(const PieceList& block);
    static Scoring ProcessBigT(const MatchPiece& junction);

    static void LookForLockedPieces(const PieceList& pieces);
    /// Hits the piece if it is a rock, and tells whether it is a destroyed one.
    static bool ProcessLockedPiece(MatchPiece& piece, bool fromPowerUp = false);
    static void CreatePieceEffects(const PieceList& pieces, const MatchRecord& match, Scoring scoring);

    static Damage Blast(const PieceList& pieces);
    static void ReleaseBoardIfUnharmed(Damage damage);
    /// Clears one piece with a flash and a score of its own.
    static void Zap(MatchPiece& piece);

    static void SetParticleColor(MatchPieceType type);
    /// Strikes along the whole row or column through a piece.
    static void StrikeLine(const MatchPiece& piece, MatchAlignment alignment);
    static void AwardPoints(int points, Vector2 position, const MatchRecord* match = nullptr);

    /// The pieces of the current batch, for the daily challenge.
    static inline int _piecesProcessed = 0;
};

} // namespace brisel

#pragma once

#include "KVR_Vantle/util/StaticClass.h"
#include "platform/Events.h"
#include "platform/Tween.h"
#include "vrq2/data/Grid.h"

#include <unordered_map>

namespace brisel {

class MatchPiece;
struct MatchRecord;

/// Gravity. It lets the columns fall and refills them, and whenever the last piece has landed decides what follows:
/// new matches, a heart's rescue, the break-up of a board without moves, or the player's turn.
class PieceDropper {
public:
    STATIC_CLASS(PieceDropper, "The PieceDropper should not be instantiated.");

    /// Attached to every piece, for the beginning of a touch.
    static inline platform::Handler PieceListener;

    /// Comes at the start of every level.
    static void Initialize();
    /// Comes when the level is left, and abandons every fall.
    static void Stop();
    /// Forgets the pieces, before their pool is destroyed.
    static void Delete() { _tweens.clear(); }
    /// Back to the state of a fresh process, for a program that runs the application more than once.
    static void ResetStaticState();

    /// Marks the colours that the first `count` matches cover, then closes the gaps left by earlier sweeps. With
    /// `initialFill` the new pieces are those of the type grid rather than random ones.
    static void RemoveMatchedPieces(int count, bool initialFill = false);
    /// Hands a board without matches to the player if it offers a move, and otherwise breaks it up.
    static void SettleBoard();
    /// Drops every piece of a board at rest off the screen, then sends `GameEvents::FINAL_DROP_COMPLETE`.
    static void DropAllPiecesToBottom();

    /// Holds every fall, as the application goes to the background or the pause popup opens.
    static void OnDeactivate();
    /// Releases the falls, as the pause popup closes.
    static void OnActivate();

private:
    static void Reset();
    static void OnReturnFromBackground();
    static void RemoveAllPiecesInMatch(const MatchRecord& match);
    static void DropColumn(int column, bool initialFill);
    static void DropNewPiece(Cell cell, int placeInStack, bool initialFill);
    static void StartFall(MatchPiece& piece, double endY, double frames);
    static platform::Tween& TweenOf(MatchPiece& piece);

    static void OnTweenComplete(MatchPiece& piece);
    static void ContinueCascade();
    static bool CheckRescuePiece();

    static inline std::unordered_map<const MatchPiece*, platform::Tween> _tweens;
    /// The falls that have not landed yet.
    static inline int _numTweens = 0;
    static inline bool _finalDrop = false;
    /// Since the board last came to rest.
    static inline int _breakUps = 0;
};

} // namespace brisel

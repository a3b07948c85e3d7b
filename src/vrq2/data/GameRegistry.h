#pragma once

#include "KVR_Vantle/util/StaticClass.h"
#include "vrq2/core/MatchRecord.h"
#include "vrq2/data/Grid.h"
#include "vrq2/enum/GameStates.h"
#include "vrq2/enum/MatchPieceType.h"
#include "vrq2/enum/TimerModes.h"

#include <array>
#include <vector>

namespace brisel {

template <class Object>
class DisplayObjectPool;
class EffectManager;
class GameClock;
class MatchPiece;
class MobileBitmap;
class MobileText;

/// What the parts of a running level share. The objects belong to the game state, and are null until it is built.
class GameRegistry {
public:
    STATIC_CLASS(GameRegistry, "The GameRegistry should not be instantiated.");

    /// The kind in each cell. A cell whose piece is gone keeps its kind until another piece lands there.
    static inline Grid<MatchPieceType> PieceTypeGrid;
    /// The piece in each cell. It is full while the board rests; a swept cell is null until a piece lands there, and
    /// a cell that a falling piece has left still points to it.
    static inline Grid<MatchPiece*> PieceGrid;
    /// The match finder writes its records to the front of this list, and reports how many.
    static inline std::vector<MatchRecord> Matches;

    static inline DisplayObjectPool<MatchPiece>* PiecePool = nullptr;
    /// Covers the cells, and the frame surrounds it. Neither is shown: they fix where everything else goes.
    static inline MobileBitmap* GameArea = nullptr;
    static inline MobileBitmap* GameBoardBackground = nullptr;
    static inline GameClock* Clock = nullptr;
    static inline EffectManager* Effects = nullptr;
    static inline MobileText* ScoreText = nullptr;

    /// Only the board writes it.
    static inline GameStates GameState = GameStates::ZOOMING;
    static inline TimerModes TimerMode = TimerModes::TIMED;
    /// The board is resolving something. Touches, power-ups, the timed clock and the level's end wait for it.
    static inline bool GameBusy = false;

    // Whether a level of each goal, and each of the two tutorial levels, has ever been played to its end.
    static inline bool ClassicPlayed = false;
    static inline bool SpacePlayed = false;
    static inline bool PuzzlePlayed = false;
    static inline bool MoveModePlayed = false;
    static inline bool PowerupHelpPlayed = false;

    // Nothing reads these.
    static inline MobileText* MoveText = nullptr;
    static constexpr std::array<bool, 5> MysteryPrizeEarnedStates{};
};

} // namespace brisel

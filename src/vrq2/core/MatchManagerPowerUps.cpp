/*
 * Clears the cells chosen by a power-up, a line of five or a stuck board, and pays for each piece.
 * JewelDestroyer and DestroyBottomRows go through Zap, which pays for and kills one piece at a
 * time. AlmightyLightning and PlasmaBurst hand a list to Blast and award one sum from the Damage
 * it returns. GameBusy must be set beforehand, and ReleaseBoardIfUnharmed clears it when nothing
 * was destroyed.
 */
#include "vrq2/core/MatchManager.h"

#include "KVR_Vantle/audio/AudioManager.h"
#include "KVR_Vantle/math/MathUtils.h"
#include "appstructure/misc/Achievements.h"
#include "appstructure/popups/PrizePopup.h"
#include "vrq2/core/EffectManager.h"
#include "vrq2/core/MatchPiece.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameRegistry.h"
#include "vrq2/enum/ScoreValues.h"

#include <algorithm>

namespace brisel {

namespace {

constexpr int ZAP_POINTS = ScoreValues::BASE_SCORE * ScoreValues::JEWEL_DESTROYER_MULTIPLIER;
constexpr int LIGHTNING_POINTS = ScoreValues::BASE_SCORE * ScoreValues::BIG_T_MULTIPLIER;
constexpr int PLASMA_POINTS = ScoreValues::BASE_SCORE * ScoreValues::PLASMA_BURST__MULTIPLIER;

/// From the bottom row up.
constexpr std::array STUCK_BOARD_ROW_CHANCES = {
    GameData::STUCK_BOARD_ROW_8_CHANCE, GameData::STUCK_BOARD_ROW_7_CHANCE, GameData::STUCK_BOARD_ROW_6_CHANCE,
    GameData::STUCK_BOARD_ROW_5_CHANCE, GameData::STUCK_BOARD_ROW_4_CHANCE, GameData::STUCK_BOARD_ROW_3_CHANCE,
    GameData::STUCK_BOARD_ROW_2_CHANCE, GameData::STUCK_BOARD_ROW_1_CHANCE, GameData::STUCK_BOARD_ROW_0_CHANCE,
};

// The second test keeps a piece that is already marked from being counted or drawn again.
bool IsLiveColor(const MatchPiece* piece) {
    return IsColor(piece->Type) && !piece->ToBeRemoved();
}

/// How many pieces a stuck board loses: at least one, so that something falls, but no more than it has.
int BreakUpCount() {
    const auto& grid = GameRegistry::PieceGrid;
    const auto isOpen = [](const MatchPiece* piece) { return piece->Type != MatchPieceType::BLOCKER; };
    const auto openCells = static_cast<double>(std::ranges::count_if(grid, isOpen));
    const auto share = static_cast<int>(openCells * GameData::STUCK_BOARD_CLEAR_PERCENT);
    // With 80 open cells and a share of a quarter this asks for 20, or for 10 if only 10 live
    // colours remain. The cap matters to DrawLowPiece, which would loop forever once no live
    // colour is left; with none at all the count is 0.
    return std::min(std::max(share, 1), static_cast<int>(std::ranges::count_if(grid, IsLiveColor)));
}

/// The board must hold a colour that is not yet marked.
MatchPiece& DrawLowPiece() {
    while (true) {
        // The row is found by counting the limits that the draw exceeds. With limits 40, 70, 90
        // and so on, a draw of 55 exceeds one, so the row is one above the bottom. The draw never
        // exceeds the last limit, so at most eight of the nine are passed.
        const int draw = MathUtils::GetRandomInteger(0, STUCK_BOARD_ROW_CHANCES.back());
        const auto rowsUp = std::ranges::count_if(STUCK_BOARD_ROW_CHANCES, [draw](int limit) { return draw > limit; });
        const int row = GameData::CLASSIC_BOARD_ROWS - 1 - static_cast<int>(rowsUp);
        const int column = MathUtils::GetRandomInteger(0, GameData::CLASSIC_BOARD_COLUMNS - 1);
        // A miss draws both row and column again.
        if (MatchPiece* piece = GameRegistry::PieceGrid[row][column]; IsLiveColor(piece)) {
            return *piece;
        }
    }
}

} // namespace

// There is no release of the board here: a target standing on the grid matches its own type, so at
// least one piece goes.
void MatchManager::JewelDestroyer(const MatchPiece& target) {
    SetParticleColor(target.Type);
    int count = 0;
    for (MatchPiece* piece : GameRegistry::PieceGrid) {
        if (piece->Type == target.Type) {
            Zap(*piece);
            ++count;
        }
    }
    PrizePopup::IncrementPieces(count);
    Global::AudioManagerRef->PlaySound(GameAssetStore::sfx_powerup_jewelDestroyer);
}

void MatchManager::AlmightyLightning(const MatchPiece& target, bool fiveInLine) {
    StrikeLine(target, MatchAlignment::HORIZONTAL);
    if (fiveInLine) {
        StrikeLine(target, MatchAlignment::VERTICAL);
    }

    const Damage damage = Blast(fiveInLine ? GameUtils::GetPiecesInBigT(target)
                                           : GameUtils::GetPiecesInLine(target, MatchAlignment::HORIZONTAL));
    AwardPoints(damage.pieces * LIGHTNING_POINTS, target.TopCenter());
    // For a line of five the batch in ProcessAllMatches reports the pieces, and ProcessMatchFive
    // plays the sound. The board must also stay busy, since the dropper still follows.
    if (fiveInLine) {
        _piecesProcessed += damage.pieces;
        return;
    }

    PrizePopup::IncrementPieces(damage.pieces);
    Global::AudioManagerRef->PlaySound(GameAssetStore::sfx_match_5);
    ReleaseBoardIfUnharmed(damage);
}

void MatchManager::PlasmaBurst(const MatchPiece& target) {
    // The burst counts as an L match for the achievements.
    Achievements::MatchTypesMade[MatchType::L] = true;
    ++Achievements::NumLMatches;

    // The block begins one cell up and left of the target; the extra half cell puts the explosion
    // where ProcessL puts it for a matched L.
    GameRegistry::Effects->GenerateExplosion(
        {target.Rx() - 1.5 * target.RWidth(), target.Ry() - 1.5 * target.RHeight()});
    const Damage damage = Blast(GameUtils::GetPiecesInL(target));
    PrizePopup::IncrementPieces(damage.pieces);
    // One cell above the target's top edge is the top of the block, so the text sits over its
    // middle column.
    AwardPoints(damage.pieces * PLASMA_POINTS, {target.RCenterX(), target.Ry() - target.RHeight()});
    Global::AudioManagerRef->PlaySound(GameAssetStore::sfx_powerup_plasmaBurst);
    ReleaseBoardIfUnharmed(damage);
}

void MatchManager::DestroyBottomRows() {
    GameRegistry::Effects->SetGeneratorColor(ColorEnum::OrangeRed);
    const int count = BreakUpCount();
    for (int i = 0; i < count; ++i) {
        // Each Zap has to mark its piece before the next draw, or the same one could be drawn
        // twice.
        Zap(DrawLowPiece());
    }
    PrizePopup::IncrementPieces(count);
    Global::AudioManagerRef->PlaySound(GameAssetStore::sfx_powerup_plasmaBurst);
    ReleaseBoardIfUnharmed({.pieces = count});
}

// Colours are killed and counted; rocks lose one hit and are reported only when that destroys
// them. Other types pass through unharmed.
MatchManager::Damage MatchManager::Blast(const PieceList& pieces) {
    GameRegistry::Effects->SetGeneratorColor(ColorEnum::CornflowerBlue);
    Damage damage;
    for (MatchPiece* piece : pieces) {
        if (IsColor(piece->Type)) {
            GameRegistry::Effects->GenerateParticleBurst(piece->Center());
            piece->Kill();
            ++damage.pieces;
        } else if (ProcessLockedPiece(*piece, true)) {
            damage.rockDestroyed = true;
        }
    }
    return damage;
}

void MatchManager::ReleaseBoardIfUnharmed(Damage damage) {
    // A rock that is cracked but still standing counts as unharmed: it leaves nothing to remove,
    // so no sweep would free the board.
    if (damage.pieces == 0 && !damage.rockDestroyed) {
        GameRegistry::GameBusy = false;
    }
}

// The burst takes the generator colour that the caller has set beforehand. Each piece shows its
// own score here, whereas Blast leaves the points to its caller.
void MatchManager::Zap(MatchPiece& piece) {
    GameRegistry::Effects->GenerateParticleBurst(piece.Center());
    AwardPoints(ZAP_POINTS, piece.TopCenter());
    GameRegistry::Effects->GenerateLightning(piece.TopLeft(), 1, MatchAlignment::HORIZONTAL);
    piece.Kill();
}

} // namespace brisel

/*
 * Turns the records left by the match finder into effects, sounds, points and rock damage.
 * ProcessAllMatches takes each record through ProcessShape, which shows the shape and returns its
 * multiplier and text position, then through the rock search, and then through CreatePieceEffects,
 * which pays for each destructible piece. A line of five is paid by AlmightyLightning instead and
 * skips that last step. Both routes add to _piecesProcessed, which is reset at the start of a
 * batch and reported at its end, before PieceDropper takes over.
 */
#include "vrq2/core/MatchManager.h"

#include "KVR_Vantle/audio/AudioManager.h"
#include "appstructure/misc/Achievements.h"
#include "appstructure/misc/Player.h"
#include "appstructure/popups/PrizePopup.h"
#include "appstructure/repositories/AppRegistry.h"
#include "vrq2/core/EffectManager.h"
#include "vrq2/core/MatchPiece.h"
#include "vrq2/core/PieceDropper.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameRegistry.h"
#include "vrq2/enum/ScoreValues.h"

#include <string>

namespace brisel {

namespace {

/// Indexed by the value of a piece's type.
constexpr std::array PARTICLE_COLORS = {
    ColorEnum::AntiqueWhite,  ColorEnum::LightGreen, ColorEnum::Purple, ColorEnum::CornflowerBlue,
    ColorEnum::PaleVioletRed, ColorEnum::Yellow,     ColorEnum::Olive,  ColorEnum::Green,
};

/// A piece's own cell, then those above, below, left and right of it.
constexpr std::array<Cell, 5> ROCK_SEARCH_STEPS = {{{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

/// Half a cell above a piece, and `widths` cells to the right of its left edge.
Vector2 Above(const MatchPiece& piece, double widths) {
    // Smaller y is higher up. For a piece at x 100 that is 60 wide, 0.5 gives 130, its own middle,
    // and 1.5 gives 190, the middle of a block three cells wide that starts there.
    return {piece.Rx() + widths * piece.RWidth(), piece.Ry() - piece.RHalfHeight()};
}

} // namespace

void MatchManager::ProcessAllMatches(int count) {
    _piecesProcessed = 0;
    // The vector can be longer than the batch: records past count are spare or left from earlier
    // ones and must not be read.
    for (const MatchRecord& match : std::span(GameRegistry::Matches).first(count)) {
        const PieceList pieces = GameUtils::GetPiecesInMatch(match);
        const std::optional<Scoring> scoring = ProcessShape(match, pieces);
        // Runs for a line of five as well, although that has no scoring left to do.
        LookForLockedPieces(pieces);
        if (scoring) {
            CreatePieceEffects(pieces, match, *scoring);
        }
    }

    // The marks stay up across the whole batch and come down together, so that the next batch
    // starts without them. Each cell is dereferenced unchecked, which is why the grid must be
    // full.
    for (MatchPiece* piece : GameRegistry::PieceGrid) {
        piece->HitThisFrame = false;
    }
    PrizePopup::IncrementPieces(_piecesProcessed);
    PieceDropper::RemoveMatchedPieces(count);
}

// An empty result tells the caller not to pay for the pieces again.
std::optional<MatchManager::Scoring> MatchManager::ProcessShape(const MatchRecord& match, const PieceList& pieces) {
    Achievements::MatchTypesMade[match.type] = true;
    switch (match.type) {
    case MatchType::M3:
        return ProcessMatchThree(match, pieces);
    case MatchType::M4:
        return ProcessMatchFour(match, pieces);
    case MatchType::M5:
        ProcessMatchFive(match);
        return std::nullopt;
    case MatchType::L:
        return ProcessL(pieces);
    case MatchType::BIG_T:
        return ProcessBigT(*match.tConnectedPiece);
    default:
        return std::nullopt;
    }
}

// The lightning covers just the listed pieces, unlike the larger shapes, whose StrikeLine runs
// along a whole row or column.
MatchManager::Scoring MatchManager::ProcessMatchThree(const MatchRecord& match, const PieceList& pieces) {
    const MatchPiece& middle = *pieces[1];
    SetParticleColor(middle.Type);
    GameRegistry::Effects->GenerateLightning(pieces[0]->TopLeft(), static_cast<int>(pieces.size()), match.alignment);
    Global::AudioManagerRef->PlaySound(GameAssetStore::sfx_match_3);
    return {ScoreValues::MATCH_THREE_MULTIPLIER, Above(middle, 0.5)};
}

MatchManager::Scoring MatchManager::ProcessMatchFour(const MatchRecord& match, const PieceList& line) {
    const MatchPiece& middle = *line[line.size() / 2];
    SetParticleColor(middle.Type);
    StrikeLine(middle, match.alignment);
    ++Achievements::NumMatch4s;
    Global::AudioManagerRef->PlaySound(GameAssetStore::sfx_match_4);
    // With an even count, size / 2 is the later of the two middle pieces: index 2 of four. In a
    // row its left edge is the exact centre of the line, hence 0; in a column the text is centred
    // over the piece, hence 0.5.
    return {ScoreValues::MATCH_FOUR_MULTIPLIER, Above(middle, match.alignment == MatchAlignment::VERTICAL ? 0.5 : 0)};
}

void MatchManager::ProcessMatchFive(const MatchRecord& match) {
    const PieceLine& five = match.Line();
    // With the flag set, this clears row and column, awards the points and adds to
    // _piecesProcessed, but returns before its own sound, so the sound is played here.
    AlmightyLightning(*five[five.size() / 2], true);
    ++Achievements::NumMatch5s;
    Global::AudioManagerRef->PlaySound(GameAssetStore::sfx_match_5);
}

MatchManager::Scoring MatchManager::ProcessL(const PieceList& block) {
    const MatchPiece& topLeft = *block[0];
    SetParticleColor(topLeft.Type);
    // The explosion is placed half a cell up and left of the first piece, while the score text
    // goes over the middle of the three columns.
    GameRegistry::Effects->GenerateExplosion(Above(topLeft, -0.5));
    ++Achievements::NumLMatches;
    Global::AudioManagerRef->PlaySound(GameAssetStore::sfx_powerup_plasmaBurst);
    return {ScoreValues::L_MULTIPLIER, Above(topLeft, 1.5)};
}

MatchManager::Scoring MatchManager::ProcessBigT(const MatchPiece& junction) {
    SetParticleColor(junction.Type);
    StrikeLine(junction, MatchAlignment::HORIZONTAL);
    StrikeLine(junction, MatchAlignment::VERTICAL);
    ++Achievements::NumTMatches;
    Global::AudioManagerRef->PlaySound(GameAssetStore::sfx_match_5);
    return {ScoreValues::BIG_T_MULTIPLIER, Above(junction, 0.5)};
}

// Includes each piece's own cell, so a rock inside the list is hit too. Repeats are not filtered:
// a rock beside two listed pieces is visited twice, the second time with HitThisFrame already up.
void MatchManager::LookForLockedPieces(const PieceList& pieces) {
    for (const MatchPiece* piece : pieces) {
        for (const Cell step : ROCK_SEARCH_STEPS) {
            if (const Cell cell = piece->GetCell() + step; cell.IsOnBoard()) {
                ProcessLockedPiece(*GameRegistry::PieceGrid[cell]);
            }
        }
    }
}

bool MatchManager::ProcessLockedPiece(MatchPiece& piece, bool fromPowerUp) {
    if (piece.Type != MatchPieceType::LOCKED) {
        return false;
    }

    // HP is read back below instead of being computed, because a rock can refuse the hit.
    piece.SetHP(piece.HP() - 1);
    if (!fromPowerUp) {
        piece.HitThisFrame = true;
    }

    // The burst shows even when the rock has shrugged the hit off, and grows as the rock weakens.
    const int damage = GameData::LOCKED_PIECE_MAX_HEALTH - piece.HP();
    GameRegistry::Effects->SetGeneratorColor(ColorEnum::White);
    // Multiplying before the integer division keeps small damage visible: 30 particles, damage 1
    // and a maximum of 3 give 10, whereas 1 / 3 first would give 0.
    GameRegistry::Effects->GenerateParticleBurst(piece.Center(), GameData::LOCKED_PIECE_NUM_PARTICLES * damage /
                                                                     GameData::LOCKED_PIECE_MAX_HEALTH);
    return piece.HP() <= 0;
}

void MatchManager::CreatePieceEffects(const PieceList& pieces, const MatchRecord& match, Scoring scoring) {
    int points = 0;
    for (const MatchPiece* piece : pieces) {
        // Indestructible pieces in the list neither pay nor count towards the batch.
        if (IsDestructible(piece->Type)) {
            GameRegistry::Effects->GenerateParticleBurst(piece->Center());
            points += scoring.multiplier * ScoreValues::BASE_SCORE;
            ++_piecesProcessed;
        }
    }
    AwardPoints(points, scoring.textPosition, &match);
}

void MatchManager::SetParticleColor(MatchPieceType type) {
    const auto index = static_cast<std::size_t>(type);
    // Types beyond the table fall back to black instead of reading past its end.
    GameRegistry::Effects->SetGeneratorColor(index < PARTICLE_COLORS.size() ? PARTICLE_COLORS[index]
                                                                            : ColorEnum::Black);
}

void MatchManager::StrikeLine(const MatchPiece& piece, MatchAlignment alignment) {
    const PieceList line = GameUtils::GetPiecesInLine(piece, alignment);
    GameRegistry::Effects->GenerateLightning(line[0]->TopLeft(), static_cast<int>(line.size()), alignment);
}

void MatchManager::AwardPoints(int points, Vector2 position, const MatchRecord* match) {
    // The score comes first, because showing the text also refreshes the HUD.
    AppRegistry::CurrentPlayer->LevelScore += points;
    GameRegistry::Effects->GenerateScoreBurst(position, std::to_string(points), match);
}

} // namespace brisel

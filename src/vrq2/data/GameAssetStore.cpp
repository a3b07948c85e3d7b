/*
 * Builds the lists of paths and scale modes by which the game's pictures and sounds are loaded,
 * then gathers the loaded frames and layout images into texture lists. Initialize fills static
 * containers that the other classes read, and must run before loading. GenerateAnimations belongs
 * after loading, since it fetches by the same numbered names that were listed here.
 */
#include "vrq2/data/GameAssetStore.h"

#include "KVR_Vantle/Global.h"
#include "appstructure/repositories/AppRegistry.h"
#include "appstructure/repositories/LoadLists.h"
#include "appstructure/repositories/NumberedNames.h"

namespace brisel {
namespace {

using load_lists::Append;

// Used twice, to list the files for loading and to fetch the loaded textures, so both follow the
// same names in the same order.
constexpr NumberedNames<16> plasma_frame{"assets/vrq2/textures/Plasma_320/plasma_f##_02.png", 1};
constexpr NumberedNames<AppRegistry::NUM_LEVELS> blocker_locations_level{
    "assets/vrq2/textures/BlockerLocations/level_###.png", 1};

} // namespace

// The order matters: ListAllTextures copies from the containers that the two calls before it fill.
// Calling this again doesn't double the entries, because each list is cleared or assigned anew and
// the maps overwrite by key.
void GameAssetStore::Initialize() {
    const ScaleModeEnum forced = Global::ForcedScaleMode;
    ListPieces(forced);
    ListBoardPictures(forced);
    ListAllTextures(forced);
    gameAudio = {sfx_match_3,
                 sfx_match_4,
                 sfx_match_5,
                 sfx_clock_tick,
                 sfx_clock_tock,
                 sfx_powerup_extendPlay,
                 sfx_powerup_jewelDestroyer,
                 sfx_powerup_plasmaBurst,
                 sfx_time_bonus,
                 sfx_puzzle_clear,
                 sfx_mystery_box_found,
                 music_game_theme};
}

void GameAssetStore::GenerateAnimations() {
    explosionFrames = load_lists::LoadedTextures(plasma_frame);
    blockerLocations = load_lists::LoadedTextures(blocker_locations_level);
}

void GameAssetStore::ListPieces(ScaleModeEnum forced) {
    // Sets both looks of a colour together, so that no colour has a normal picture without a hint
    // one.
    const auto addColor = [forced](MatchPieceType color, std::string_view normal, std::string_view hint) {
        gamePieces[color] = {normal, forced};
        gamePiecesHighlighted[color] = {hint, forced};
    };
    addColor(MatchPieceType::GREEN, game_piece_green, game_piece_highlighted_green);
    addColor(MatchPieceType::PURPLE, game_piece_purple, game_piece_highlighted_purple);
    addColor(MatchPieceType::BLUE, game_piece_blue, game_piece_highlighted_blue);
    addColor(MatchPieceType::RED, game_piece_red, game_piece_highlighted_red);
    addColor(MatchPieceType::YELLOW, game_piece_yellow, game_piece_highlighted_yellow);
    addColor(MatchPieceType::OLIVE, game_piece_olive, game_piece_highlighted_olive);
    addColor(MatchPieceType::ORANGE, game_piece_orange, game_piece_highlighted_orange);
    // Rocks and walls get no hint look, so a lookup in gamePiecesHighlighted must not count on
    // finding these two kinds.
    gamePieces[MatchPieceType::LOCKED] = {game_piece_meteor_1hp, forced};
    gamePieces[MatchPieceType::BLOCKER] = {blocker, forced};
}

void GameAssetStore::ListBoardPictures(ScaleModeEnum forced) {
    for (auto* list : {&outlines, &gameBoard, &spritesheets, &blockerLocationMaps}) {
        list->clear();
    }
    Append(outlines, forced, {outline_four, outline_three, outline_two, outline_one, outline_line, outline_blank});
    Append(gameBoard, forced, {game_board_background, game_board_gameArea});
    // Sheets are scaled frame by frame once they are cut, and a layout is read pixel by pixel.
    Append(spritesheets, ScaleModeEnum::NONE,
           {spritesheet_lightning_size1, spritesheet_lightning_m3, spritesheet_lightning_size7});
    Append(spritesheets, forced, plasma_frame);
    Append(blockerLocationMaps, ScaleModeEnum::NONE, blocker_locations_level);
}

void GameAssetStore::ListAllTextures(ScaleModeEnum forced) {
    // The assignment drops the old list, so the appends below start from one entry. The background
    // keeps its own scale mode whatever the forced one is.
    gameTextures = {{game_background, ScaleModeEnum::EXACT_FIT}};
    Append(gameTextures, forced,
           {game_moveBar, game_timerBar_frame, game_timerBar_fill_white, game_inGameLogo, game_score_area,
            game_mysteryChest_achieved_icon, game_swap_help, game_puzzle_help, game_powerup_help, game_move_help,
            game_meteor_help, game_piece_rescue, game_piece_meteor_2hp, game_piece_meteor_3hp});
    // The maps give 9 normal and 7 hint entries. The heart and the two sturdier meteors are in
    // neither map, which is why they are named above.
    for (const auto* looks : {&gamePieces, &gamePiecesHighlighted}) {
        for (const auto& [type, entry] : *looks) {
            gameTextures.push_back(entry);
        }
    }
    for (const auto* list : {&outlines, &gameBoard, &spritesheets, &blockerLocationMaps}) {
        gameTextures.insert(gameTextures.end(), list->begin(), list->end());
    }
}

} // namespace brisel

#pragma once

#include "KVR_Vantle/data/TextureLoadEntry.h"
#include "KVR_Vantle/util/StaticClass.h"
#include "platform/display/PixelBuffer.h"
#include "vrq2/enum/MatchPieceType.h"

#include <map>
#include <string_view>
#include <vector>

namespace brisel {

/// The pictures and sounds of the board, and the lists by which they are loaded. A path is also the key under which
/// the media store keeps the loaded asset.
class GameAssetStore {
public:
    STATIC_CLASS(GameAssetStore, "The GameAssetStore should not be instantiated.");

    /// Builds the load lists. `Global::ForcedScaleMode` must be settled first.
    static void Initialize();
    /// Collects the explosion's frames and the level layouts, once every texture has loaded.
    static void GenerateAnimations();

    /// The normal look of each colour, of a meteor about to break and of a wall. Hearts are not in it.
    static inline std::map<MatchPieceType, TextureLoadEntry> gamePieces;
    static inline std::map<MatchPieceType, TextureLoadEntry> gamePiecesHighlighted; ///< The hint look of each colour.
    static inline std::map<MatchPieceType, TextureLoadEntry> gamePiecesSelected;    ///< No piece has such a look.
    static inline std::vector<TextureLoadEntry> outlines;
    static inline std::vector<TextureLoadEntry> gameBoard;
    /// The lightning sheets for one, three and nine cells, then the explosion's frames.
    static inline std::vector<TextureLoadEntry> spritesheets;
    static inline std::vector<TextureLoadEntry> blockerLocationMaps; ///< The layout images, indexed by level.

    static inline std::vector<TextureLoadEntry> gameTextures; ///< Every picture of the game, the above included.
    static inline std::vector<std::string_view> gameAudio;

    static inline std::vector<platform::Texture> explosionFrames;
    static inline std::vector<platform::Texture> blockerLocations; ///< The loaded layout images, indexed by level.

    // Scene

    static constexpr std::string_view game_background = "assets/vrq2/textures/background_static_game_01.png";
    static constexpr std::string_view game_board_background = "assets/vrq2/textures/gameboard_frame_03.png";
    static constexpr std::string_view game_board_gameArea = "assets/vrq2/textures/gameboard_game_area_04.png";

    // Jewels and their hint looks

    static constexpr std::string_view game_piece_green = "assets/vrq2/textures/pieceNormal_04_circle_03.png";
    static constexpr std::string_view game_piece_purple = "assets/vrq2/textures/pieceNormal_08_octogon_03.png";
    static constexpr std::string_view game_piece_blue = "assets/vrq2/textures/pieceNormal_07_pear_03.png";
    static constexpr std::string_view game_piece_red = "assets/vrq2/textures/pieceNormal_05_oval_03.png";
    static constexpr std::string_view game_piece_yellow = "assets/vrq2/textures/pieceNormal_01_diamond_03.png";
    static constexpr std::string_view game_piece_olive = "assets/vrq2/textures/pieceNormal_06_elipse_04.png";
    static constexpr std::string_view game_piece_orange = "assets/vrq2/textures/pieceNormal_03_square_03.png";
    static constexpr std::string_view game_piece_highlighted_green =
        "assets/vrq2/textures/pieceHighlighted_04_circle_03.png";
    static constexpr std::string_view game_piece_highlighted_purple =
        "assets/vrq2/textures/pieceHighlighted_08_octogon_03.png";
    static constexpr std::string_view game_piece_highlighted_blue =
        "assets/vrq2/textures/pieceHighlighted_07_pear_03.png";
    static constexpr std::string_view game_piece_highlighted_red =
        "assets/vrq2/textures/pieceHighlighted_05_oval_03.png";
    static constexpr std::string_view game_piece_highlighted_yellow =
        "assets/vrq2/textures/pieceHighlighted_01_diamond_03.png";
    static constexpr std::string_view game_piece_highlighted_olive =
        "assets/vrq2/textures/pieceHighlighted_06_elipse_04.png";
    static constexpr std::string_view game_piece_highlighted_orange =
        "assets/vrq2/textures/pieceHighlighted_03_square_03.png";

    // Meteors by hit points (the file numbers run the other way), heart and wall

    static constexpr std::string_view game_piece_meteor_1hp = "assets/vrq2/textures/rock3.png";
    static constexpr std::string_view game_piece_meteor_2hp = "assets/vrq2/textures/rock2.png";
    static constexpr std::string_view game_piece_meteor_3hp = "assets/vrq2/textures/rock.png";
    static constexpr std::string_view game_piece_rescue = "assets/vrq2/textures/puzzle_rescuePieces.png";
    static constexpr std::string_view blocker = "assets/vrq2/textures/blocker.png";

    // Outline tiles around the walls

    static constexpr std::string_view outline_one = "assets/vrq2/textures/outline_one.png";
    static constexpr std::string_view outline_two = "assets/vrq2/textures/outline_two.png";
    static constexpr std::string_view outline_three = "assets/vrq2/textures/outline_three.png";
    static constexpr std::string_view outline_four = "assets/vrq2/textures/outline_four.png";
    static constexpr std::string_view outline_line = "assets/vrq2/textures/outline_line.png";
    static constexpr std::string_view outline_blank = "assets/vrq2/textures/outline_blank.png";

    // Tutorials

    static constexpr std::string_view game_swap_help = "assets/vrq2/textures/swapHelp_01.png";
    static constexpr std::string_view game_meteor_help = "assets/vrq2/textures/meteorHelp.png";
    static constexpr std::string_view game_puzzle_help = "assets/vrq2/textures/puzzleHelp_02.png";
    static constexpr std::string_view game_powerup_help = "assets/vrq2/textures/powerupHelp_01.png";
    static constexpr std::string_view game_move_help = "assets/vrq2/textures/moveHelp_01.png";

    // Around the board

    static constexpr std::string_view game_inGameLogo = "assets/vrq2/textures/gameLogo_gameScreen_03.png";
    static constexpr std::string_view game_score_area = "assets/vrq2/textures/game_score_area_03.png";
    static constexpr std::string_view game_moveBar = "assets/vrq2/textures/game_bar_move_counter_04.png";
    static constexpr std::string_view game_timerBar_frame = "assets/vrq2/textures/game_bar_timer_base_03.png";
    static constexpr std::string_view game_timerBar_fill_white =
        "assets/vrq2/textures/game_bar_timer_overlay_white_03.png";
    static constexpr std::string_view game_mysteryChest_achieved_icon = "assets/vrq2/textures/icon_mysteryChest_03.png";

    // Lightning over one, three and nine cells

    static constexpr std::string_view spritesheet_lightning_size1 =
        "assets/vrq2/textures/spritesheet_lightning_removeType_04.png";
    static constexpr std::string_view spritesheet_lightning_m3 = "assets/vrq2/textures/spritesheet_lightning_m3_04.png";
    static constexpr std::string_view spritesheet_lightning_size7 =
        "assets/vrq2/textures/spritesheet_lightning_fullRow_04.png";

    // Sounds

    static constexpr std::string_view sfx_match_3 = "assets/vrq2/audio/Match3_01.mp3";
    static constexpr std::string_view sfx_match_4 = "assets/vrq2/audio/Match4_01.mp3";
    static constexpr std::string_view sfx_match_5 = "assets/vrq2/audio/Match5_01.mp3";
    static constexpr std::string_view sfx_clock_tick = "assets/vrq2/audio/OldClockTick_01.mp3";
    static constexpr std::string_view sfx_clock_tock = "assets/vrq2/audio/OldClockTock_01.mp3";
    static constexpr std::string_view sfx_powerup_extendPlay = "assets/vrq2/audio/Powerup_Add_Time_or_Moves_01.mp3";
    static constexpr std::string_view sfx_powerup_jewelDestroyer = "assets/vrq2/audio/Powerup_Match_Type_01.mp3";
    static constexpr std::string_view sfx_powerup_plasmaBurst = "assets/vrq2/audio/Powerup_Plasma_01.mp3";
    static constexpr std::string_view sfx_time_bonus = "assets/vrq2/audio/TimeBonusDing_01.mp3";
    static constexpr std::string_view sfx_puzzle_clear = "assets/vrq2/audio/Puzzle_Ring_Off_Board_01.mp3";
    static constexpr std::string_view sfx_mystery_box_found = "assets/vrq2/audio/Mystery_Box_Powerup_Found_01.mp3";
    static constexpr std::string_view music_game_theme =
        "assets/vrq2/audio/Game_Theme_2_55_mono_loop_05ms_quieter_02.mp3";

private:
    static void ListPieces(ScaleModeEnum forced);
    static void ListBoardPictures(ScaleModeEnum forced);
    static void ListAllTextures(ScaleModeEnum forced);
};

} // namespace brisel

/*
 * Names the files behind the menus' pictures, sounds and font, and holds the lists that carry
 * those names to loading. The order is fixed: `Initialize` fills the lists, the textures are
 * loaded, and only then can `GenerateAnimations` turn stored pictures into frames. An asset is
 * looked up by the same constant that was put in a list, so a changed file name needs an edit in
 * one place. The two loading backgrounds are the exception among the paths, since they can change
 * while the program runs. All state is static and shared by the whole program.
 */
#pragma once

#include "KVR_Vantle/data/FontClass.h"
#include "KVR_Vantle/data/TextureLoadEntry.h"
#include "KVR_Vantle/util/StaticClass.h"
#include "platform/display/PixelBuffer.h"

#include <string_view>
#include <vector>

namespace brisel {

/// The pictures, sounds and font of the menus, and the lists by which they are loaded. A path is also the key under
/// which the media store keeps the loaded asset.
class AppAssetStore {
public:
    STATIC_CLASS(AppAssetStore, "The AppAssetStore should not be instantiated.");

    /// Builds the load lists. `Global::ForcedScaleMode` must be settled first.
    static void Initialize();
    /// Collects the chest's frames, once every texture has loaded.
    static void GenerateAnimations();

    // Each entry pairs a path with the scale mode for its picture, as `load_lists::Append` does.
    // That helper adds to the end and neither clears the list nor looks for duplicates, so filling
    // a list twice would leave two entries for each path.
    static inline std::vector<TextureLoadEntry> preloadTextures; ///< Needed before the loading screens can show.
    // Declaring a path constant in this class puts it in no list. A new picture also has to be
    // appended here or to `preloadTextures`, with a scale mode, before anything can rely on it
    // being loaded.
    static inline std::vector<TextureLoadEntry> appTextures;
    // Sounds need no scale mode, so the bare path is enough. The views do not own their text: put
    // in only string literals or other text that outlives the list.
    static inline std::vector<std::string_view> appAudio;
    // Holds textures and not paths, so it cannot be filled along with the load lists. It is empty
    // until the frames are collected, and code that indexes it earlier would read past the end.
    static inline std::vector<platform::Texture> mysteryBoxFrames;
    static inline std::vector<platform::Texture> chestFrames; ///< Unused: the chest plays `mysteryBoxFrames`.

    static constexpr FontClass font_general{"fonts/Dosis-ExtraBold.otf"};

    // Loading screens; each empties its path when it frees its picture

    static inline std::string_view loading_company_background =
        "assets/appStructure/textures/loadingScreen_company_02.png";
    // Not constexpr, unlike the paths further down, because it has to be emptied later. Check for
    // an empty view before using it as a key. A copy taken earlier keeps the full path, since a
    // view copies only a pointer and a length and the literal itself stays in memory.
    static inline std::string_view loading_game_background = "assets/appStructure/textures/loadingScreen_game_04.png";

    // Title screen

    static constexpr std::string_view title_gameLogo = "assets/appStructure/textures/gameLogo_titleScreen_03.png";
    // The prefix `popup_powerUpSelect` does not tell where a picture belongs: three paths with it
    // stand here with the title screen, others with the daily challenge and the power-ups. Look at
    // the group heading before reusing or removing one.
    static constexpr std::string_view popup_powerUpSelect_button_play =
        "assets/appStructure/textures/buttonOneState_iap_help_play_03.png";
    static constexpr std::string_view popup_powerUpSelect_button_prize =
        "assets/appStructure/textures/prize_button_01.png";
    static constexpr std::string_view popup_powerUpSelect_button_prize_glow =
        "assets/appStructure/textures/dailyChallenge_glow.png";

    // Roll-out menus

    static constexpr std::string_view rollout_options_button_toggleUp =
        "assets/appStructure/textures/buttonOneState_RO_options_03.png";
    static constexpr std::string_view rollout_options_button_soundOn =
        "assets/appStructure/textures/buttonOneState_RO_soundOn_00.png";
    static constexpr std::string_view rollout_options_button_soundOff =
        "assets/appStructure/textures/buttonOneState_RO_soundOff_00.png";
    static constexpr std::string_view rollout_options_button_helpPopup =
        "assets/appStructure/textures/buttonOneState_RO_help_00.png";
    static constexpr std::string_view rollout_social_button_toggleUp =
        "assets/appStructure/textures/buttonOneState_RO_more_03.png";
    static constexpr std::string_view rollout_social_button_inviteFriends =
        "assets/appStructure/textures/buttonOneState_RO_inviteFriends_white_00.png";
    static constexpr std::string_view rollout_social_button_likeUs =
        "assets/appStructure/textures/buttonOneState_RO_likeUs_00.png";
    static constexpr std::string_view rollout_social_button_kvrGames =
        "assets/appStructure/textures/buttonOneState_RO_KVR_00.png";

    // Game-service strip; only the running platform's set is loaded

    static constexpr std::string_view googleGames_button_game = "assets/appStructure/textures/googleGame_00.png";
    // Letter case is part of the key. The file has `LeaderBoard` with a capital B while the
    // constant has `leaderboards`, so copy the text exactly: views compare capitals and small
    // letters as different.
    static constexpr std::string_view googleGames_button_leaderboards =
        "assets/appStructure/textures/googleLeaderBoard_00.png";
    static constexpr std::string_view googleGames_button_achievements =
        "assets/appStructure/textures/googleAchievement_00.png";
    static constexpr std::string_view googleGames_button_signIn =
        "assets/appStructure/textures/googlePlusSignIn_00.png";
    // This set mirrors the Google one name for name: game, leaderboards, achievements and sign-in.
    // A button added to one set needs its partner in the other, and a lookup must use the set of
    // the running platform, because the other set's keys were not loaded.
    static constexpr std::string_view gameCenter_button_game = "assets/appStructure/textures/iosGame_00.png";
    static constexpr std::string_view gameCenter_button_leaderboards =
        "assets/appStructure/textures/iosLeaderBoard_00.png";
    static constexpr std::string_view gameCenter_button_achievements =
        "assets/appStructure/textures/iosAchievement_00.png";
    static constexpr std::string_view gameCenter_button_signIn = "assets/appStructure/textures/iosSignIn_00.png";

    // Parts that the popups share

    static constexpr std::string_view popup_frame_midOpaque = "assets/appStructure/textures/frame_600_720_03.png";
    static constexpr std::string_view popup_common_button_closeUp =
        "assets/appStructure/textures/buttonTwoState_popup_closeUp_03.png";
    static constexpr std::string_view popup_common_button_closeDown =
        "assets/appStructure/textures/buttonTwoState_popup_closeDown_03.png";
    static constexpr std::string_view popup_common_button_closeTouchArea =
        "assets/appStructure/textures/buttonTwoState_popup_closeTouchArea_01.png";
    static constexpr std::string_view popup_infobox_250 = "assets/appStructure/textures/textBox_250_01.png";
    static constexpr std::string_view popup_infobox_350 = "assets/appStructure/textures/textBox_350_01.png";
    static constexpr std::string_view popup_results_star_border = "assets/appStructure/textures/starGrey.png";
    // There is no path per star count: a result runs from 0 to 3 stars, and the grey and the
    // filled star are the two pictures to show it with.
    static constexpr std::string_view popup_results_star_filled = "assets/appStructure/textures/starFilled.png";

    // Level map

    static constexpr std::string_view popup_levelSelect_caption =
        "assets/appStructure/textures/level_selectMode_01.png";
    static constexpr std::string_view popup_levelSelect_arrow =
        "assets/appStructure/textures/level_select_arrow_01.png";
    static constexpr std::string_view levelIcon_base = "assets/appStructure/textures/levelIcon_base.png";
    // This icon and the two after it follow the values of `GameMode`, and the timed and moves
    // icons follow those of `TimerModes`. Level 7, for example, is `{CLASSIC, MOVES}` in the level
    // table, which matches `levelIcon_classic` and `levelIcon_moves`. A new goal or limit would
    // need an icon of its own.
    static constexpr std::string_view levelIcon_classic = "assets/appStructure/textures/levelIcon_classic.png";
    static constexpr std::string_view levelIcon_space = "assets/appStructure/textures/levelIcon_space.png";
    static constexpr std::string_view levelIcon_puzzle = "assets/appStructure/textures/levelIcon_puzzle.png";
    static constexpr std::string_view levelIcon_timed = "assets/appStructure/textures/levelIcon_timed.png";
    static constexpr std::string_view levelIcon_moves = "assets/appStructure/textures/levelIcon_moves.png";
    static constexpr std::string_view levelIcon_locked = "assets/appStructure/textures/levelIcon_locked.png";

    // Results

    static constexpr std::string_view popup_results_success = "assets/appStructure/textures/results_success_01.png";
    // The picture for a failed level, going by its file, and not a button. The button to play
    // again has nearly the same name, `popup_results_button_tryAgain`, and a file of its own, so
    // the two are easily mixed up.
    static constexpr std::string_view popup_results_tryAgain = "assets/appStructure/textures/results_failure_01.png";
    static constexpr std::string_view popup_results_button_nextLevel =
        "assets/appStructure/textures/nextLevel_button_01.png";
    static constexpr std::string_view popup_results_button_tryAgain =
        "assets/appStructure/textures/tryAgain_button_01.png";
    static constexpr std::string_view popup_results_button_goToMenu =
        "assets/appStructure/textures/buttonOneState_small_menu_04.png";
    static constexpr std::string_view popup_results_button_shareFacebook =
        "assets/appStructure/textures/buttonOneState_small_facebook_00.png";
    static constexpr std::string_view popup_results_button_shareTwitter =
        "assets/appStructure/textures/buttonOneState_small_twitter_00.png";
    static constexpr std::string_view popup_results_button_shareEmail =
        "assets/appStructure/textures/buttonOneState_email_00.png";
    static constexpr std::string_view popup_results_captionLast =
        "assets/appStructure/textures/label_score_last_02.png";
    static constexpr std::string_view popup_results_captionTop = "assets/appStructure/textures/label_score_top_02.png";
    static constexpr std::string_view popup_results_captionShare =
        "assets/appStructure/textures/label_score_share_03.png";

    // Pause

    static constexpr std::string_view popup_pause_caption = "assets/appStructure/textures/label_paused_02.png";
    static constexpr std::string_view popup_pause_button_menu =
        "assets/appStructure/textures/buttonOneState_menu_03.png";
    static constexpr std::string_view game_button_pauseUp = "assets/appStructure/textures/buttonOneState_pause_03.png";

    // Like, invitation and credits cards

    static constexpr std::string_view popup_likeUs_rewardText1 = "assets/appStructure/textures/text_likeUs_02.png";
    static constexpr std::string_view popup_likeUs_button_facebookLike =
        "assets/appStructure/textures/buttonOneState_facebook_likeUs_00.png";
    static constexpr std::string_view popup_likeUs_button_twitterFollow =
        "assets/appStructure/textures/buttonOneState_twitter_follow_00.png";
    static constexpr std::string_view popup_likeUs_button_inviteFriends =
        "assets/appStructure/textures/buttonOneState_small_inviteFriends_white_00.png";
    static constexpr std::string_view popup_inviteFriends_rewardText1 =
        "assets/appStructure/textures/text_inviteFriends_02.png";
    static constexpr std::string_view popup_inviteFriends_button_inviteFacebook =
        "assets/appStructure/textures/buttonOneState_facebook_inviteFriends_00.png";
    static constexpr std::string_view popup_inviteFriends_button_likeUs =
        "assets/appStructure/textures/buttonOneState_small_likeUs_00.png";
    static constexpr std::string_view popup_credits = "assets/appStructure/textures/panel_credits_04.png";

    // Daily challenge, prize banner and chests

    static constexpr std::string_view popup_powerUpSelect_button_prize_get =
        "assets/appStructure/textures/get_prize_button.png";
    static constexpr std::string_view prize_border = "assets/appStructure/textures/border.png";
    // No constant in this group names a frame of the chest animation. The frames reach their users
    // as textures in `mysteryBoxFrames`, so a change to the animation is not made among these
    // paths.
    static constexpr std::string_view popup_mysteryBox_button_next =
        "assets/appStructure/textures/buttonOneState_next_04.png";

    // Power-ups: toolbar button, its pressed or empty look, and the prize picture

    static constexpr std::string_view popup_powerUpSelect_button_powerUpOneUp =
        "assets/appStructure/textures/iap_1_jewelDestroyer_03.png";
    // Each power-up has three paths: up, down and big. Their files share a number and a name and
    // differ by `na` or `Big`, so exchange them as a set, or the toolbar and the prize will show
    // different things.
    static constexpr std::string_view popup_powerUpSelect_button_powerUpOneDown =
        "assets/appStructure/textures/iap_1_jewelDestroyer_na_03.png";
    static constexpr std::string_view popup_mysteryBox_powerUpOne_imageBig =
        "assets/appStructure/textures/iap_Big1_jewelDestroyer_03.png";
    // The word in the constant and the digit in the file name agree, here `Two` and `2`, but
    // nothing checks this. The compiler accepts a path from another power-up just as well.
    static constexpr std::string_view popup_powerUpSelect_button_powerUpTwoUp =
        "assets/appStructure/textures/iap_2_almightyLightning_03.png";
    static constexpr std::string_view popup_powerUpSelect_button_powerUpTwoDown =
        "assets/appStructure/textures/iap_2_almightyLightning_na_03.png";
    static constexpr std::string_view popup_mysteryBox_powerUpTwo_imageBig =
        "assets/appStructure/textures/iap_Big2_almightyLightning_03.png";
    static constexpr std::string_view popup_powerUpSelect_button_powerUpThreeUp =
        "assets/appStructure/textures/iap_3_plasmaBurst_03.png";
    static constexpr std::string_view popup_powerUpSelect_button_powerUpThreeDown =
        "assets/appStructure/textures/iap_3_plasmaBurst_na_03.png";
    // The five sets are separate constants and not an array. Code that has a power-up's number
    // must map it to a name itself, and a sixth power-up would need three more paths.
    static constexpr std::string_view popup_mysteryBox_powerUpThree_imageBig =
        "assets/appStructure/textures/iap_Big3_plasmaBurst_03.png";
    static constexpr std::string_view popup_powerUpSelect_button_powerUpFourUp =
        "assets/appStructure/textures/iap_4_boardBreaker_03.png";
    static constexpr std::string_view popup_powerUpSelect_button_powerUpFourDown =
        "assets/appStructure/textures/iap_4_boardBreaker_na_03.png";
    static constexpr std::string_view popup_mysteryBox_powerUpFour_imageBig =
        "assets/appStructure/textures/iap_Big4_boardBreaker_03.png";
    static constexpr std::string_view popup_powerUpSelect_button_powerUpFiveUp =
        "assets/appStructure/textures/iap_5_extendPlay_03.png";
    static constexpr std::string_view popup_powerUpSelect_button_powerUpFiveDown =
        "assets/appStructure/textures/iap_5_extendPlay_na_03.png";
    static constexpr std::string_view popup_mysteryBox_powerUpFive_imageBig =
        "assets/appStructure/textures/iap_Big5_extendPlay_03.png";

    // Loaded, but shown by no screen

    static constexpr std::string_view popup_pause_button_resume =
        "assets/appStructure/textures/buttonOneState_resume_03.png";
    static constexpr std::string_view popup_pause_button_prize = "assets/appStructure/textures/prize_button_pause.png";
    static constexpr std::string_view popup_pause_button_prize_glow =
        "assets/appStructure/textures/prize_button_pause_glow.png";
    static constexpr std::string_view popup_powerUpSelect_button_prize_get_glow =
        "assets/appStructure/textures/get_prize_button_glow.png";
    static constexpr std::string_view prize_star = "assets/appStructure/textures/prizeStar.png";
    static constexpr std::string_view popup_powerUpHelp_caption =
        "assets/appStructure/textures/label_powerupHelp_02.png";
    static constexpr std::string_view popup_results_easyLabel =
        "assets/appStructure/textures/label_gameOver_mode_easy_classic_02.png";
    static constexpr std::string_view popup_results_mediumLabel =
        "assets/appStructure/textures/label_gameOver_mode_medium_puzzle_02.png";
    static constexpr std::string_view popup_results_hardLabel =
        "assets/appStructure/textures/label_gameOver_mode_hard_speedPuzzle_02.png";

    // Sounds

    static constexpr std::string_view music_gameTheme =
        "assets/appStructure/audio/Title_Credits_Results_2-04_mono_loop_05ms_quieter_02.mp3";
    // Sounds use the same kind of key as pictures: the whole path, with folder and extension. They
    // belong in `appAudio`, since a texture list would pass the file on as a picture.
    static constexpr std::string_view sound_buttonTap = "assets/appStructure/audio/ButtonClick.mp3";
    static constexpr std::string_view sound_audioEnable = "assets/appStructure/audio/ting_02a_1s.mp3";
    static constexpr std::string_view sound_powerUpToggle = "assets/appStructure/audio/touch_0347.mp3";
    static constexpr std::string_view sound_mysteryBoxOpen = "assets/appStructure/audio/clickmysterybox.mp3";
};

} // namespace brisel

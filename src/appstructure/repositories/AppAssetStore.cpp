/*
 * Sorts the application's pictures and sounds into lists to load, each picture with the way it is
 * scaled. Initialize fills a short list for the loading backgrounds, a long one for the other
 * pictures and one for audio. It reads the forced scale mode and the platform from Global, so
 * those must be settled before it runs. GenerateAnimations comes later, once the textures are
 * loaded, and turns the chest's numbered pictures into animation frames. A new picture has to be
 * entered under one of the scale modes here to be loaded with the others.
 */
#include "appstructure/repositories/AppAssetStore.h"

#include "KVR_Vantle/Global.h"
#include "appstructure/repositories/LoadLists.h"
#include "appstructure/repositories/NumberedNames.h"

#include <array>

namespace brisel {
namespace {

using load_lists::Append;

// Both the list to load and the animation are made from this one sequence, so the two cannot
// differ in their names, number or order.
constexpr NumberedNames<25> popup_mysteryBox_chestAnimation{
    "assets/appStructure/textures/chest_480/chest_animation_frame_##.png", 0};

/// The pictures that keep their proportions on every screen.
constexpr std::array LETTERBOXED{
    AppAssetStore::title_gameLogo,
    AppAssetStore::popup_powerUpSelect_button_play,
    AppAssetStore::popup_powerUpSelect_button_prize,
    AppAssetStore::popup_powerUpSelect_button_prize_glow,
    AppAssetStore::rollout_options_button_toggleUp,
    AppAssetStore::rollout_options_button_soundOn,
    AppAssetStore::rollout_options_button_soundOff,
    AppAssetStore::rollout_options_button_helpPopup,
    AppAssetStore::rollout_social_button_toggleUp,
    AppAssetStore::rollout_social_button_inviteFriends,
    AppAssetStore::rollout_social_button_likeUs,
    AppAssetStore::rollout_social_button_kvrGames,
    AppAssetStore::popup_common_button_closeUp,
    AppAssetStore::popup_common_button_closeDown,
    AppAssetStore::popup_common_button_closeTouchArea,
    AppAssetStore::popup_infobox_250,
    AppAssetStore::popup_infobox_350,
    AppAssetStore::popup_results_star_border,
    AppAssetStore::popup_results_star_filled,
    AppAssetStore::popup_levelSelect_caption,
    AppAssetStore::popup_levelSelect_arrow,
    AppAssetStore::popup_results_success,
    AppAssetStore::popup_results_tryAgain,
    AppAssetStore::popup_results_button_nextLevel,
    AppAssetStore::popup_results_button_tryAgain,
    AppAssetStore::popup_results_button_goToMenu,
    AppAssetStore::popup_results_button_shareFacebook,
    AppAssetStore::popup_results_button_shareTwitter,
    AppAssetStore::popup_results_button_shareEmail,
    AppAssetStore::popup_results_captionLast,
    AppAssetStore::popup_results_captionTop,
    AppAssetStore::popup_results_captionShare,
    AppAssetStore::popup_pause_button_menu,
    AppAssetStore::popup_likeUs_rewardText1,
    AppAssetStore::popup_likeUs_button_facebookLike,
    AppAssetStore::popup_likeUs_button_twitterFollow,
    AppAssetStore::popup_likeUs_button_inviteFriends,
    AppAssetStore::popup_inviteFriends_rewardText1,
    AppAssetStore::popup_inviteFriends_button_inviteFacebook,
    AppAssetStore::popup_inviteFriends_button_likeUs,
    AppAssetStore::popup_credits,
    AppAssetStore::popup_powerUpSelect_button_prize_get,
    AppAssetStore::prize_border,
    AppAssetStore::popup_mysteryBox_button_next,
    AppAssetStore::popup_powerUpSelect_button_powerUpOneUp,
    AppAssetStore::popup_powerUpSelect_button_powerUpOneDown,
    AppAssetStore::popup_mysteryBox_powerUpOne_imageBig,
    AppAssetStore::popup_powerUpSelect_button_powerUpTwoUp,
    AppAssetStore::popup_powerUpSelect_button_powerUpTwoDown,
    AppAssetStore::popup_mysteryBox_powerUpTwo_imageBig,
    AppAssetStore::popup_powerUpSelect_button_powerUpThreeUp,
    AppAssetStore::popup_powerUpSelect_button_powerUpThreeDown,
    AppAssetStore::popup_mysteryBox_powerUpThree_imageBig,
    AppAssetStore::popup_powerUpSelect_button_powerUpFourUp,
    AppAssetStore::popup_powerUpSelect_button_powerUpFourDown,
    AppAssetStore::popup_mysteryBox_powerUpFour_imageBig,
    AppAssetStore::popup_powerUpSelect_button_powerUpFiveUp,
    AppAssetStore::popup_powerUpSelect_button_powerUpFiveDown,
    AppAssetStore::popup_mysteryBox_powerUpFive_imageBig,
    AppAssetStore::popup_pause_button_resume,
    AppAssetStore::popup_pause_button_prize,
    AppAssetStore::popup_pause_button_prize_glow,
    AppAssetStore::popup_powerUpSelect_button_prize_get_glow,
    AppAssetStore::prize_star,
    AppAssetStore::popup_powerUpHelp_caption,
    AppAssetStore::popup_results_easyLabel,
    AppAssetStore::popup_results_mediumLabel,
    AppAssetStore::popup_results_hardLabel,
};

} // namespace

// The lists are emptied or assigned afresh, so a second call leaves the same entries and not two
// of each.
void AppAssetStore::Initialize() {
    // Kept apart from appTextures, so that the loading screen can have its backgrounds while the
    // long list is still to come.
    preloadTextures.clear();
    Append(preloadTextures, ScaleModeEnum::EXACT_FIT, {loading_company_background, loading_game_background});

    appTextures.clear();
    Append(appTextures, ScaleModeEnum::LETTERBOX, LETTERBOXED);
    Append(appTextures, ScaleModeEnum::LETTERBOX, popup_mysteryBox_chestAnimation);
    // EXACT_FIT fits width and height separately, so these two may change their proportions with
    // the screen, unlike the ones above.
    Append(appTextures, ScaleModeEnum::EXACT_FIT, {popup_frame_midOpaque, popup_pause_caption});
    // The mode for these is not fixed here but taken from Global, so the same pictures can be
    // scaled differently from one run to another.
    Append(appTextures, Global::ForcedScaleMode,
           {game_button_pauseUp, levelIcon_base, levelIcon_classic, levelIcon_space, levelIcon_puzzle, levelIcon_timed,
            levelIcon_moves, levelIcon_locked});
    // Only the running platform's own game service gets its buttons listed. On a platform that is
    // neither, the list goes without them, so code that shows such a button has to allow for that.
    if (Global::IsAndroid()) {
        Append(appTextures, ScaleModeEnum::LETTERBOX,
               {googleGames_button_game, googleGames_button_leaderboards, googleGames_button_achievements,
                googleGames_button_signIn});
    } else if (Global::IsiOS()) {
        Append(appTextures, ScaleModeEnum::LETTERBOX,
               {gameCenter_button_game, gameCenter_button_leaderboards, gameCenter_button_achievements,
                gameCenter_button_signIn});
    }

    appAudio = {music_gameTheme, sound_buttonTap, sound_audioEnable, sound_powerUpToggle, sound_mysteryBoxOpen};
    chestFrames.clear();
}

// Needs the chest pictures in memory, so it cannot be part of Initialize, which only lists them.
void AppAssetStore::GenerateAnimations() {
    mysteryBoxFrames = load_lists::LoadedTextures(popup_mysteryBox_chestAnimation);
}

} // namespace brisel

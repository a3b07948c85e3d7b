/*
 * Starts the app on each device and compares the asset tables with what the code relies on: that
 * the entries load, and that pictures which must fit one another have the right size. The order
 * within the main test matters. Single pictures are measured as soon as all are loaded, because
 * some are dropped when the title is built, whereas the frame lists, the power-ups, the sounds and
 * the font are checked once the title's logo shows.
 */
#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/data/MediaContainer.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/PowerUpData.h"
#include "platform/audio/Sound.h"
#include "support/Driver.h"
#include "vrq2/data/GameAssetStore.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brisel {
namespace {

using App = AppAssetStore;
using Game = GameAssetStore;
using platform::Size;

constexpr Size SCREEN{640, 960};
// The side of one board cell; the sizes of the board, the lightning and the plasma are worked out
// from it.
constexpr Size CELL{64, 64};
constexpr int LIGHTNING_FRAMES = 8;

void ExpectSize(const platform::Texture& picture, Size size, std::string_view name) {
    // The assertion leaves only this function, so a missing picture is reported by name and never
    // dereferenced, and the checks of the other pictures still run.
    ASSERT_NE(picture, nullptr) << name;
    EXPECT_EQ(picture->Width(), size.width) << name;
    EXPECT_EQ(picture->Height(), size.height) << name;
}

void ExpectSize(std::initializer_list<std::string_view> paths, Size size) {
    for (const std::string_view path : paths) {
        ExpectSize(Global::MediaContainerRef->GetTexture(path), size, path);
    }
}

void ExpectSizeOfEach(const std::map<MatchPieceType, TextureLoadEntry>& looks, Size size) {
    for (const auto& [type, entry] : looks) {
        ExpectSize({entry.path}, size);
    }
}

void ExpectFrames(const std::vector<platform::Texture>& frames, std::size_t count, Size size, std::string_view name) {
    // A wrong count does not stop the test, so the frames that are there are still measured.
    EXPECT_EQ(frames.size(), count) << name;
    for (const platform::Texture& frame : frames) {
        ExpectSize(frame, size, name);
    }
}

// Serves as the condition of a wait and is asked again and again, so it returns false for a
// missing picture instead of recording a failure.
bool EveryPictureIsLoaded() {
    const auto isLoaded = [](const TextureLoadEntry& entry) {
        return Global::MediaContainerRef->GetTexture(entry.path) != nullptr;
    };
    // The flag is tested first: as long as the app has not started, the tables are not searched at
    // all.
    return Global::AppStarted && std::ranges::all_of(App::preloadTextures, isLoaded) &&
           std::ranges::all_of(App::appTextures, isLoaded) && std::ranges::all_of(Game::gameTextures, isLoaded);
}

void ExpectBoardSizes() {
    // Nine cells of 64 make a square of 576.
    ExpectSize({Game::game_board_gameArea}, {9 * CELL.width, 9 * CELL.height});
    ExpectSizeOfEach(Game::gamePieces, CELL);
    ExpectSizeOfEach(Game::gamePiecesHighlighted, CELL);
    for (const TextureLoadEntry& outline : Game::outlines) {
        ExpectSize({outline.path}, CELL);
    }
    ExpectSize({Game::game_piece_meteor_2hp, Game::game_piece_meteor_3hp, Game::game_piece_rescue}, CELL);
    // The number is the length of the strip in cells, which the names do not always tell: the one
    // called size7 spans 9 cells and is 9 * 64 = 576 wide. The height is 8 * 64 = 512 for all
    // three.
    for (const auto& [path, cells] : {std::pair{Game::spritesheet_lightning_size1, 1},
                                      {Game::spritesheet_lightning_m3, 3},
                                      {Game::spritesheet_lightning_size7, 9}}) {
        // Eight frames of one strip each, stacked.
        ExpectSize({path}, {cells * CELL.width, LIGHTNING_FRAMES * CELL.height});
    }
}

void ExpectMenuSizes() {
    ExpectSize({App::loading_company_background, App::loading_game_background, Game::game_background}, SCREEN);
    ExpectSize({App::popup_frame_midOpaque}, {600, 720});
    ExpectSize({App::prize_border}, {540, 140});
    // Pictures that are laid over one another, or that take one another's place.
    ExpectSize({App::levelIcon_base, App::levelIcon_classic, App::levelIcon_space, App::levelIcon_puzzle,
                App::levelIcon_timed, App::levelIcon_moves, App::levelIcon_locked},
               {120, 120});
    ExpectSize({App::popup_results_star_border, App::popup_results_star_filled}, {60, 60});
    ExpectSize({App::popup_common_button_closeUp, App::popup_common_button_closeDown}, {64, 64});
    ExpectSize({App::popup_powerUpSelect_button_prize, App::popup_powerUpSelect_button_prize_glow}, {344, 144});
    ExpectSize({App::rollout_options_button_soundOn, App::rollout_options_button_soundOff}, {88, 88});
    ExpectSize({App::popup_results_success, App::popup_results_tryAgain}, {500, 110});
}

void ExpectWhatTheTitleCollects() {
    ExpectFrames(App::mysteryBoxFrames, 25, {480, 480}, "chest");
    // Each plasma frame covers four by four cells, 256 by 256.
    ExpectFrames(Game::explosionFrames, 16, {4 * CELL.width, 4 * CELL.height}, "plasma");
    // One small picture for each of the 96 levels, nine by nine like the board.
    ExpectFrames(Game::blockerLocations, 96, {9, 9}, "layouts");
    // The list counts from 0 and the file names from 1, so index 9 must hold level_010. This
    // catches a list that was collected in the wrong order or is off by one.
    EXPECT_EQ(Game::blockerLocations[9],
              Global::MediaContainerRef->GetTexture("assets/vrq2/textures/BlockerLocations/level_010.png"));
    for (const auto& [id, powerUp] : PowerUpData::Data) {
        ExpectSize({powerUp.upTexture, powerUp.downTexture}, {96, 96});
        ExpectSize({powerUp.bigTexture}, {400, 400});
    }
}

class AssetTablesOn : public testing::TestWithParam<platform::Device> {};

TEST_P(AssetTablesOn, EveryEntryLoadsAtTheSizeThatTheCodeExpects) {
    Driver game({.device = GetParam()});
    game.Launch();
    // The same total is expected on both devices, since each has four buttons for its own service
    // and shares the other entries.
    EXPECT_EQ(App::appTextures.size(), 107);
    // The last four are the buttons of the device's own game service.
    const std::vector<std::string_view> googleGames{App::googleGames_button_game, App::googleGames_button_leaderboards,
                                                    App::googleGames_button_achievements,
                                                    App::googleGames_button_signIn};
    const std::vector<std::string_view> gameCenter{App::gameCenter_button_game, App::gameCenter_button_leaderboards,
                                                   App::gameCenter_button_achievements, App::gameCenter_button_signIn};
    std::vector<std::string_view> serviceButtons;
    // Walks the last four entries in table order, so the comparison below fails for a wrong order
    // as well as for a wrong set.
    for (auto entry = App::appTextures.end() - 4; entry != App::appTextures.end(); ++entry) {
        serviceButtons.push_back(entry->path);
    }
    EXPECT_EQ(serviceButtons, GetParam() == platform::Device::ANDROID ? googleGames : gameCenter);
    EXPECT_EQ(Game::gameTextures.size(), 154);
    EXPECT_EQ(App::appAudio.size() + Game::gameAudio.size(), 17);

    // The sheets and the loading screens' pictures are there only until the title is built.
    ASSERT_TRUE(game.WaitUntil(EveryPictureIsLoaded));
    ExpectBoardSizes();
    ExpectMenuSizes();

    ASSERT_TRUE(game.WaitUntil([&] { return game.ShowsPicture(App::title_gameLogo); }));
    ExpectWhatTheTitleCollects();
    for (const std::string_view path : *Global::AudioToLoad) {
        // A sound must be present and also have a length, so one that was loaded empty does not
        // pass.
        const auto sound = Global::MediaContainerRef->GetAudio(path);
        EXPECT_TRUE(sound != nullptr && sound->milliseconds > 0) << path;
    }
    EXPECT_NE(Global::MediaContainerRef->GetFont(App::font_general), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Device, AssetTablesOn, testing::Values(platform::Device::ANDROID, platform::Device::IOS));

TEST(AssetTables, OnlyTheForcedEntriesFollowAWideScreen) {
    // 768 by 1024 has a ratio of 0.75 against 0.67 for the 640 by 960 layout, so pictures
    // stretched to the screen and pictures that keep their shape come out differently here.
    Driver game({.size = {768, 1024}});
    game.Launch();
    const auto count = [](const std::vector<TextureLoadEntry>& entries, ScaleModeEnum mode) {
        return std::ranges::count(entries, mode, &TextureLoadEntry::scaleMode);
    };
    // The counts of each table add up to its full length, 10 + 97 = 107 and 55 + 99 = 154, so no
    // entry can have slipped into a third mode.
    EXPECT_EQ(count(App::appTextures, ScaleModeEnum::EXACT_FIT), 2 + 8);
    EXPECT_EQ(count(App::appTextures, ScaleModeEnum::LETTERBOX), 97);
    EXPECT_EQ(count(Game::gameTextures, ScaleModeEnum::EXACT_FIT), 1 + 54);
    EXPECT_EQ(count(Game::gameTextures, ScaleModeEnum::NONE), 99);
}

} // namespace
} // namespace brisel

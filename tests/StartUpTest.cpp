/*
 * Drives whole starts of the game and checks what a player meets before the title: how long each
 * loading screen stays, which scale mode the screen size forces, and how a start fails when a
 * packaged file is unusable. The results are read from the screen, from the clock of the runtime
 * and from globals that the start fills in. The failure cases work on a private copy of the
 * package, because they delete and overwrite files in it.
 */
#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/data/MediaContainer.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "platform/Package.h"
#include "support/Driver.h"
#include "support/EarlierRun.h"
#include "vrq2/data/GameAssetStore.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace brisel {
namespace {

namespace fs = std::filesystem;

TEST(StartUpTest, TheWheelAndBothLoadingScreensRunTheirTimesBeforeTheTitle) {
    Driver game;
    const std::string_view company = AppAssetStore::loading_company_background;
    const std::string_view loading = AppAssetStore::loading_game_background;
    // Returns the runtime's clock, not the time since the previous call. The readings of 0.5, 4.5
    // and 7.5 below therefore lie on one time line: the company screen lasts four seconds and the
    // loading screen three.
    const auto secondsUntil = [&](std::string_view picture) {
        game.WaitUntil([&] { return game.ShowsPicture(picture); });
        return static_cast<double>(game.GetRuntime().Milliseconds()) / 1000;
    };
    game.Launch();
    const platform::Texture wheel = game.Screenshot();
    // Two pictures taken in succession must differ, which a wheel that stands still would fail.
    EXPECT_FALSE(std::ranges::equal(wheel->Pixels(), game.Screenshot()->Pixels()));
    game.GoToBackground(); // too early to count
    EXPECT_NEAR(secondsUntil(company), 0.5, 0.05);
    game.Wait(1.1);
    EXPECT_THAT(game.Texts(), testing::ElementsAre("Loading.."));

    EXPECT_NEAR(secondsUntil(loading), 4.5, 0.05);
    EXPECT_FALSE(game.ShowsPicture(company));
    EXPECT_NEAR(secondsUntil(AppAssetStore::title_gameLogo), 7.5, 0.1);
    // Once the title is up, the texture of the loading screen must be gone from the container and
    // the path of the company picture cleared.
    EXPECT_EQ(Global::MediaContainerRef->GetTexture(loading), nullptr);
    EXPECT_TRUE(AppAssetStore::loading_company_background.empty());
}

TEST(StartUpTest, AScreenMoreThanFifteenPercentWiderForcesTheExactFit) {
    using enum ScaleModeEnum;
    // At a width of 2000, a single pixel of height decides: 1104 keeps the letterbox and 1105
    // forces the exact fit.
    const std::pair<platform::Size, ScaleModeEnum> screens[] = {
        {{736, 1400}, LETTERBOX}, {{737, 960}, EXACT_FIT}, {{2000, 1104}, LETTERBOX}, {{2000, 1105}, EXACT_FIT}};
    for (const auto& screen : screens) {
        // The mode is a global, so each size starts in a run of its own and cannot pass on the
        // mode of the size before.
        EarlierRun([&] {
            Driver({.size = screen.first}).Launch();
            EXPECT_EQ(Global::ForcedScaleMode, screen.second) << screen.first.width << "x" << screen.first.height;
        });
    }
}

struct BrokenPackageTest : testing::TestWithParam<std::tuple<std::string_view, bool>> {};

TEST_P(BrokenPackageTest, AMissingOrUndecodableFileStopsTheStartAndIsNamedWithWhatMendsIt) {
    const auto [path, present] = GetParam();
    const DataDirectory package;
    for (const char* folder : {"assets", "fonts"}) {
        fs::copy(fs::canonical(platform::Package("").Locate(folder)), fs::path(package.Path()) / folder,
                 fs::copy_options::recursive);
    }
    // Removal returns false for a path that is not there, so this also proves that the name
    // belongs to a packaged file.
    ASSERT_TRUE(fs::remove(fs::path(package.Path()) / path));
    if (present) {
        package.Write(path, "neither a picture, nor a sound, nor a font");
    }
    Driver game({.packageDirectory = package.Path()});
    EXPECT_THAT([&] { game.Start(); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                           testing::HasSubstr(path), testing::HasSubstr("installing the game again"))));
}

// Three files, each once missing and once filled with useless text, make six cases.
INSTANTIATE_TEST_SUITE_P(Files, BrokenPackageTest,
                         testing::Combine(testing::Values(GameAssetStore::game_piece_red, GameAssetStore::sfx_match_3,
                                                          AppAssetStore::font_general.path),
                                          testing::Bool()));

} // namespace
} // namespace brisel

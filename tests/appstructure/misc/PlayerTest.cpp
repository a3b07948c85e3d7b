/*
 * Checks how the power-up stock starts, how it is saved as comma-separated counts and how it is
 * read back. The first test saves through the started game's player; the second writes a text to
 * the stock file and lets a fresh Player read it.
 */
#include "appstructure/misc/Player.h"

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/data/DataLoader.h"
#include "appstructure/repositories/AppRegistry.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace brisel {
namespace {

using testing::Pair;
using testing::UnorderedElementsAre;

constexpr std::string_view STOCK_FILE = "powerUpCounts.txt";

TEST(Player, StartsEmptyHandedAndSavesInToolbarOrder) {
    Driver game;
    game.Start();
    Player& player = *AppRegistry::CurrentPlayer;
    EXPECT_THAT(player.PowerUpCounts, testing::AllOf(testing::SizeIs(5), testing::Each(Pair(testing::_, 0))));
    EXPECT_EQ(game.SavedFile(STOCK_FILE), std::nullopt);

    // The saved line has no place for "boardBreaker": its 9 is missing from "3,0,12,1,".
    player.PowerUpCounts = {
        {"jewelDestroyer", 3}, {"almightyLightning", 0}, {"plasmaBurst", 12}, {"boardBreaker", 9}, {"extendaPlay", 1}};
    player.SaveCurrentPowerUpCounts();
    EXPECT_EQ(game.SavedFile(STOCK_FILE), "3,0,12,1,");
}

TEST(Player, KeepsWhatCanBeReadOfADamagedStock) {
    Driver game;
    game.Start();
    // An unreadable or empty field counts as 0 but keeps its place: in "1,x,,4,5,6" the 4 still
    // lands in the fourth count, while 5 and 6 are dropped.
    const std::pair<std::string_view, std::array<int, 4>> cases[] = {
        {"3,0,12,1,", {3, 0, 12, 1}},
        {"5", {5, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
        {"1,x,,4,5,6", {1, 0, 0, 4}},
        {"-2,2.9,nan,7", {0, 2, 0, 7}},
        {"1e30,", {1'000'000'000, 0, 0, 0}},
    };
    for (const auto& [text, counts] : cases) {
        Global::DataLoaderRef->WriteToTextFile(text, STOCK_FILE);
        Player player;
        player.Initialize();
        EXPECT_THAT(player.PowerUpCounts,
                    UnorderedElementsAre(Pair("jewelDestroyer", counts[0]), Pair("almightyLightning", counts[1]),
                                         Pair("plasmaBurst", counts[2]), Pair("extendaPlay", counts[3])))
            << text;
    }
}

} // namespace
} // namespace brisel

/*
 * Checks how stars are loaded, saved and worked out from a level's score. Damaged files are read
 * during the start of the game, and later saves must keep the best result, the total and the file
 * in step. The score tests cover the targets and the strict comparison against them.
 */
#include "appstructure/misc/StarsManager.h"

#include "appstructure/misc/Player.h"
#include "appstructure/repositories/AppRegistry.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace brisel {
namespace {

TEST(StarsManager, HoldsDamagedFilesToZeroToThreeStars) {
    DataDirectory files;
    // The files must be in place before the game starts, because the start loads them.
    files.Write("stars0.vrq2", "2");
    files.Write("stars1.vrq2", "");
    files.Write("stars2.vrq2", "250");
    files.Write("stars3.vrq2", "-1");
    files.Write("stars4.vrq2", "three");
    files.Write("stars95.vrq2", "1");
    Driver game({.dataDirectory = files.Path()});
    game.Start();

    const std::vector first(AppRegistry::starsEarned.begin(), AppRegistry::starsEarned.begin() + 6);
    EXPECT_THAT(first, testing::ElementsAre(2, 0, 3, 0, 0, 0));
    // 2 + 3 from the levels compared above, where "250" is held to 3, and 1 from level 95.
    EXPECT_EQ(AppRegistry::totalStarsEarned, 6);

    StarsManager::SaveStarData(4, 1);
    EXPECT_EQ(game.SavedFile("stars4.vrq2"), "1");
}

TEST(StarsManager, KeepsTheBestResultAndIgnoresNonsense) {
    Driver game;
    game.Start();
    StarsManager::SaveStarData(7, 0);
    EXPECT_EQ(game.SavedFile("stars7.vrq2"), "");

    // 1 and 3 raise the result, 2 and 0 fall short of it, and 4 and -1 are outside the range. The
    // total ends at 3, not 1 + 3.
    for (const int stars : {1, 3, 2, 0, 4, -1}) {
        StarsManager::SaveStarData(7, stars);
    }
    StarsManager::SaveStarData(96, 2);
    StarsManager::SaveStarData(-1, 2);
    EXPECT_EQ(game.SavedFile("stars7.vrq2"), "3");
    EXPECT_EQ(game.SavedFile("stars96.vrq2"), std::nullopt);
    EXPECT_EQ(AppRegistry::starsEarned[7], 3);
    EXPECT_EQ(AppRegistry::totalStarsEarned, 3);
}

TEST(StarsManager, TargetsDropTheirFractions) {
    // For level 95, two stars need 99999 * 1.25 = 124998.75, cut to 124998. A star count or level
    // out of range gives -1.
    const std::array<int, 3> cases[] = {{0, 95, 99999}, {1, 95, 99999}, {2, 95, 124998}, {3, 95, 164998}, {2, 53, 8750},
                                        {4, 0, -1},     {-1, 0, -1},    {1, 96, -1},     {1, -2, -1}};
    for (const auto& [stars, level, target] : cases) {
        EXPECT_EQ(StarsManager::GetTargetScore(stars, level), target) << stars << " stars, level " << level;
    }
}

TEST(StarsManager, AScoreMustLieAboveAThreshold) {
    Player player;
    AppRegistry::CurrentPlayer = &player;
    const std::pair<std::uint32_t, int> cases[] = {{6000, 0}, {6001, 1}, {7500, 1}, {7501, 2}, {9900, 2}, {9901, 3}};
    for (const auto& [score, stars] : cases) {
        player.LevelScore = score;
        EXPECT_EQ(StarsManager::StarsForLevelScore(), stars) << score;
        EXPECT_EQ(StarsManager::IsNewThreeStarScore(), stars == 3) << score;
    }
    // The score is still 9901, but a level that already has three stars no longer counts as new.
    AppRegistry::starsEarned[0] = 3;
    EXPECT_FALSE(StarsManager::IsNewThreeStarScore());
}

} // namespace
} // namespace brisel

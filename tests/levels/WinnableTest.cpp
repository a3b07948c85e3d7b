#include "appstructure/popups/LevelSelectPopup.h"
#include "appstructure/repositories/AppRegistry.h"
#include "bot/Bot.h"
#include "support/Menus.h"

#include <gmock/gmock.h>

namespace brisel {
namespace {

constexpr int PAGE_SIZE = LevelSelectPopup::LEVELS_PER_PAGE;
/// The hardest level, which is won about one time in four, loses this many in a row once in a million.
constexpr std::uint64_t SEEDS = 50;
constexpr int MOST_DEAL_ATTEMPTS = 2000;

/// Every run replays the same games up to the same win. The seeds are tried in order rather than recorded, since any
/// change to an effect's use of chance would spoil a recorded one.
bool WinsWithSomeSeed(Harness& game, int level) {
    for (std::uint64_t seed = 1; seed <= SEEDS; ++seed) {
        const bot::Outcome outcome = bot::PlaySeededGame(game, level, seed);
        EXPECT_LE(outcome.dealAttempts, MOST_DEAL_ATTEMPTS);
        if (outcome.won) {
            return true;
        }
    }
    return false;
}

using MapPage = testing::TestWithParam<int>;

// The first page is played as a newcomer meets it, through all the tutorials.
TEST_P(MapPage, EveryLevelIsWonByTouchesAndOpensTheNext) {
    Driver game;
    menus::StartAtTitle(game);
    const int first = GetParam() * PAGE_SIZE;
    if (first > 0) {
        menus::SkipTutorials();
    }

    for (int level = first; level < first + PAGE_SIZE; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        EXPECT_TRUE(WinsWithSomeSeed(game, level));
        EXPECT_EQ(game.SavedFile(AppRegistry::LEVEL_SAVE_NAME),
                  std::to_string(std::min(level + 1, AppRegistry::NUM_LEVELS - 1)));
    }
}

INSTANTIATE_TEST_SUITE_P(Winnable, MapPage, testing::Range(0, AppRegistry::NUM_LEVELS / PAGE_SIZE));

} // namespace
} // namespace brisel

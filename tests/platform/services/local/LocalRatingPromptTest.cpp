/*
 * Checks when the rating prompt's conditions are met and what each answer changes for later runs.
 * Each `AppRun` is a separate start of the application, and runs share nothing but the data
 * directory. A temporary `AppRun` ends with its statement, so the next one reads what it has
 * saved.
 */
#include "platform/services/local/LocalRatingPrompt.h"

#include "platform/services/local/ui/DialogQueue.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace brisel::platform {
namespace {

/// One run of one version of an application that wants two events.
struct AppRun : Harness {
    AppRun(const DataDirectory& directory, const std::string& version, int days = 0)
        : Harness({.dataDirectory = directory.Path()}),
          prompt(GetRuntime(), std::make_shared<DialogQueue>(GetRuntime()), version) {
        prompt.Create({.iosAppId = "",
                       .storePage = "https://example.org/store",
                       .daysUntilPrompt = days,
                       .eventsUntilPrompt = 2});
    }

    // Events add up with those of earlier runs, and `MetAfter(0)` merely asks.
    bool MetAfter(int events) {
        for (int event = 0; event < events; ++event) {
            prompt.CountSignificantEvent();
        }
        return prompt.ConditionsMet();
    }

    /// Also waits for the frame that tells whether the store's page opened.
    void Answer(std::string_view label) {
        prompt.Show({"Title", "Message", "Rate", "Later", "Never"});
        TapText(label);
        Frames();
    }

    LocalRatingPrompt prompt;
};

TEST(LocalRatingPromptTest, ARatingCountsForItsVersionAndARefusalForAll) {
    const DataDirectory directory;
    EXPECT_FALSE(AppRun(directory, "1").MetAfter(1));
    // One event in each of two runs makes the two that are wanted, so the count must survive a
    // restart.
    EXPECT_TRUE(AppRun(directory, "1").MetAfter(1));

    AppRun(directory, "1").Answer("Rate");
    EXPECT_TRUE(AppRun(directory, "1").prompt.HasRatedCurrentVersion());
    EXPECT_FALSE(AppRun(directory, "2").prompt.HasRatedCurrentVersion());

    AppRun(directory, "2").Answer("Never");
    // Ten events are more than enough, so the refusal given to version 2 is what still holds in
    // version 3.
    EXPECT_FALSE(AppRun(directory, "3").MetAfter(10));
}

TEST(LocalRatingPromptTest, AStorePageThatDoesNotOpenIsNoRating) {
    const DataDirectory directory;
    AppRun run(directory, "1");
    run.Backend().hasBrowser = false;
    run.Answer("Rate");
    EXPECT_FALSE(run.prompt.HasRatedCurrentVersion());
    // The failed attempt leaves the prompt open to another try: two events still meet its
    // conditions.
    EXPECT_TRUE(run.MetAfter(2));
}

TEST(LocalRatingPromptTest, TheDaysCountFromTheFirstStart) {
    const DataDirectory directory;
    AppRun run(directory, "1", 20);
    run.SetWallClock({2027, 3, 31, 23, 0, 0});
    EXPECT_FALSE(run.MetAfter(2));
    // One hour later it is the next day, and no event is added, so the date alone makes the
    // difference. The clock moves after construction, which leaves the first start at its earlier
    // date.
    run.SetWallClock({2027, 4, 1, 0, 0, 0});
    EXPECT_TRUE(run.MetAfter(0));
}

TEST(LocalRatingPromptTest, ADamagedFileIsSetAsideAndTheCountStartsAnew) {
    const DataDirectory directory;
    const std::string name(LocalRatingPrompt::FILE_NAME);
    directory.Write(name, "not a database");
    EXPECT_FALSE(AppRun(directory, "1").MetAfter(1));
    // The second run reaches two events, which shows that the file started anew was saved in place
    // of the damaged one.
    EXPECT_TRUE(AppRun(directory, "1").MetAfter(1));
    EXPECT_EQ(directory.Read(name + ".damaged"), "not a database");
}

} // namespace
} // namespace brisel::platform

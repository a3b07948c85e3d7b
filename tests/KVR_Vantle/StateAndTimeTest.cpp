/*
 * Checks settings, state changes, the stop watch, looping text, the frame rate display and random
 * integers without real waiting. A test builds its `Framework` or `Harness` first, since the code
 * under test works through `Global`. Objects that need time are handed to `Framework::Drive`, and
 * `Frames` or `Wait` then moves them on, by 1/60 of a second a frame in the stop watch tests.
 * Durations such as 0.49 end just short of a whole number of frames, so rounding cannot shift the
 * expected tick.
 */
#include "KVR_Vantle/FrameworkFixture.h"
#include "KVR_Vantle/display/text/LoopingText.h"
#include "KVR_Vantle/events/KVREvents.h"
#include "KVR_Vantle/math/MathUtils.h"
#include "KVR_Vantle/util/FPSDisplay.h"

namespace brisel {
namespace {

using testing::ElementsAre;

TEST(MobileGameTest, NamesOnlyTheFirstMissingSetting) {
    const Harness harness;
    Framework::FillSettings();
    Global::SourceWidth = Global::UNSET;
    Global::AudioToLoad.reset();
    EXPECT_ERROR(MobileGame(), "Global.SourceWidth must be set in Main prior to MobileGame instantiation.");
}

TEST(MobileGameTest, APausedApplicationDoesNotUpdateAndDoesNotMeasureTheTimeAway) {
    Framework framework;
    StopWatch watch;
    watch.SetUpParameters(10);
    watch.Start();
    Framework::Drive(watch);
    Global::Paused = true;
    // Five seconds pass here, yet the single frame after the pause may take off just 1/60. Had the
    // time away been measured, about 5 would remain instead of 9.983.
    framework.Wait(5);
    Global::Paused = false;
    framework.Frames();
    EXPECT_NEAR(watch.TimeRemaining(), 10 - 1.0 / 60, 0.001);
}

std::string stateLog;

template <char NAME>
struct LoggedState : StateBase {
    LoggedState() { stateLog += {'*', NAME}; }
    void Initialize() override {
        stateLog += {'+', NAME};
        // Changing state from within `Initialize` makes the manager re-enter itself while its
        // first change is still under way, which is what the test wants to see survive.
        if constexpr (NAME == 'p') {
            Global::StateManagerRef->ChangeState<LoggedState<'a'>>();
        }
    }
    void Deactivate() override { stateLog += {'-', NAME}; }
};

TEST(StateManagerTest, BuildsEachStateOnceAndLetsAStatePassStraightOn) {
    const Framework framework;
    Global::StateManagerRef->ChangeState<LoggedState<'a'>>();
    Global::StateManagerRef->ChangeState<LoggedState<'a'>>();
    Global::StateManagerRef->ChangeState<LoggedState<'p'>>();
    // The three calls log "*a+a", "-a+a" and "-a*p+p-p+a". The second restarts the same state
    // without building it anew, and in the third 'p' is deactivated before 'a' comes back.
    EXPECT_EQ(stateLog, "*a+a-a+a-a*p+p-p+a");
    EXPECT_TRUE(StateClass::Of<LoggedState<'a'>>().Matches(Global::StateManagerRef->CurrentState()));
}

struct StopWatchTest : testing::Test {
    StopWatchTest() { Framework::Drive(watch); }

    Framework framework;
    StopWatch watch;
    EventCounter completions{watch, KVREvents::STOP_WATCH_COMPLETE};
};

TEST_F(StopWatchTest, CountsDownOnceAndShowsMinutesAndSeconds) {
    watch.CreateDisplay();
    watch.SetUpParameters(125.7);
    EXPECT_TRUE(watch.Complete);
    watch.Start();
    framework.Frames();
    EXPECT_EQ(watch.MobileTextObject()->Text(), "2:05");

    // 179 frames take 2.983 of the 2.99 seconds, so the watch is still running. The next frame
    // ends it, and the nine after that must not report completion again.
    watch.SetTimeRemaining(2.99);
    framework.Frames(179);
    EXPECT_FALSE(watch.Complete);
    framework.Frames(10);
    EXPECT_TRUE(watch.Complete);
    EXPECT_EQ(completions.count, 1);
    EXPECT_EQ(watch.MobileTextObject()->Text(), "0:00");
}

TEST_F(StopWatchTest, StopAndReplayGoBackToTheSetUpTimeOrToThatOfAReset) {
    watch.SetUpParameters(10);
    watch.Reset(4);
    EXPECT_FALSE(watch.Complete);
    watch.Stop();
    EXPECT_EQ(watch.TimeRemaining(), 10);
    // Replays from the 4 of the reset, not the 10 of the set-up: 60 frames leave 3, and the paused
    // 60 take nothing more.
    watch.Replay(true);
    framework.Frames(60);
    watch.Replay(); // ignored while running
    watch.Pause();
    framework.Frames(60);
    EXPECT_NEAR(watch.TimeRemaining(), 3, 0.001);
}

TEST_F(StopWatchTest, CountsUpAfterItsDelay) {
    // The delay of 0.49 runs out on frame 30, at 0.5 seconds, and the excess is not counted, so
    // the full 1 still remains. Even when counting up, `TimeRemaining` falls to 0.
    watch.SetUpParameters(1, 0.49, false);
    watch.Start();
    framework.Frames(30);
    EXPECT_EQ(watch.TimeRemaining(), 1);
    framework.Frames(61);
    EXPECT_EQ(watch.TimeRemaining(), 0);
    EXPECT_EQ(completions.count, 1);
}

TEST(LoopingTextTest, GrowsByACharacterATickAndStartsOver) {
    Framework framework;
    LoopingText text;
    text.CreateTextLoop("Go", "Go..", 0.49);
    text.SetParameters();
    text.Start();
    Framework::Drive(text);
    std::vector<std::string> shown;
    for (int tick = 0; tick < 4; ++tick) {
        framework.Frames(30);
        shown.push_back(text.Text());
    }
    EXPECT_THAT(shown, ElementsAre("Go.", "Go..", "Go", "Go."));
}

TEST(FPSDisplayTest, CountsOnlyWhileShown) {
    Framework framework;
    framework.GetRuntime().frameRate = 8;
    framework.Wait(3);
    EXPECT_THAT(framework.Texts(), testing::IsEmpty());
    Global::FPSDisplayRef->AddToDisplayList();
    framework.Wait(2);
    ASSERT_TRUE(framework.ShowsText("8"));
    EXPECT_EQ(framework.FindText("8")->Format().color, 0xFF0000);
}

TEST(MathUtilsTest, RandomIntegersCoverTheClosedRangeEvenly) {
    const Harness harness;
    std::map<int, int> counts;
    for (int draw = 0; draw < 3000; ++draw) {
        ++counts[MathUtils::GetRandomInteger(-1, 1)];
    }
    // 3000 draws average 1000 a value. Rounding a fraction between -1 and 1 would fail here, as
    // both ends would get about 750 and the middle 1500. The matcher also rejects a value outside
    // the range, which would add an entry.
    const auto aThird = testing::AllOf(testing::Gt(900), testing::Lt(1100));
    EXPECT_THAT(counts, ElementsAre(testing::Pair(-1, aThird), testing::Pair(0, aThird), testing::Pair(1, aThird)));
}

} // namespace
} // namespace brisel

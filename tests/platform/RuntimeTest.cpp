/*
 * Checks the frame clock, the opening of addresses, tweens, the sound mixer and the launch
 * options. The tests that depend on frames step a harness by hand, so an outcome can be pinned to
 * the frame in which it must appear. The mixer and the option parser are called directly, without
 * a harness.
 */
#include "platform/audio/Mixer.h"
#include "platform/desktop/CommandLine.h"
#include "support/Harness.h"
#include "support/ScriptedServices.h"

#include <gmock/gmock.h>

namespace brisel::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(RuntimeTest, FramesComeAtTheSetRateAndTheCalendarRunsWithThem) {
    Harness harness({.wallClock = {2028, 2, 28, 23, 59, 50}});
    harness.Frames(600);
    EXPECT_EQ(harness.GetRuntime().Milliseconds(), 10'000);
    harness.GetRuntime().frameRate = 5;
    harness.Frames(5);
    // 600 frames took ten seconds, and five at the new rate take one more, so 23:59:50 becomes
    // 00:00:01. The day is the 29th because 2028 is a leap year.
    EXPECT_EQ(harness.GetRuntime().WallClock(), (LocalTime{2028, 2, 29, 0, 0, 1}));
}

TEST(RuntimeTest, OnlyWebAndMailAddressesAreOpenedAndEachVerdictComesInALaterFrame) {
    struct Owner : Tracked {};
    Harness harness;
    Runtime& runtime = harness.GetRuntime();
    const auto& alerts = Install<ScriptedAlerts>(runtime.GetServices().alerts);
    const Owner owner;
    std::vector<std::pair<std::string, bool>> verdicts;
    const auto open = [&](const std::string& address, const Tracked& listener) {
        // The callback runs in a later frame, so it keeps its own copy of the address.
        runtime.OpenUrl(address, listener,
                        [&verdicts, address](bool opened) { verdicts.emplace_back(address, opened); });
    };
    for (const char* address : {"https://example.org", "file:///etc/passwd", "--help", "mailto:a@example.org"}) {
        open(address, owner);
    }
    EXPECT_THAT(harness.Backend().openedUrls, ElementsAre("https://example.org", "mailto:a@example.org"));
    EXPECT_THAT(verdicts, IsEmpty());
    harness.Frames();
    EXPECT_THAT(verdicts, ElementsAre(Pair("https://example.org", true), Pair("file:///etc/passwd", false),
                                      Pair("--help", false), Pair("mailto:a@example.org", true)));
    // Each of the two refused addresses raised an alert.
    EXPECT_EQ(alerts.shown.size(), 2);

    // Asked for in a frame's finished work, it is answered in the next frame; a gone owner hears nothing.
    harness.Backend().hasBrowser = false;
    // Optional, so that this owner can be destroyed between the question and its answer.
    std::optional<Owner> gone(std::in_place);
    runtime.Post(owner, [&] {
        open("mailto:b@example.org", owner);
        open("https://example.org/gone", *gone);
        runtime.OpenUrl("https://example.org/unheard");
    });
    harness.Frames();
    gone.reset();
    EXPECT_EQ(verdicts.size(), 4);
    EXPECT_EQ(alerts.shown.size(), 2);
    harness.Frames(2);
    EXPECT_THAT(verdicts.back(), Pair("mailto:b@example.org", false));
    // All three addresses failed, which takes the alerts from two to five. Only one verdict was
    // added, since one owner is gone and one call had no listener.
    EXPECT_EQ(verdicts.size(), 5);
    ASSERT_EQ(alerts.shown.size(), 5);
    EXPECT_EQ(alerts.shown[2].message, "No e-mail program was found on this device.");
    EXPECT_EQ(alerts.shown[4].message, "No browser on this device could open the page.");
    EXPECT_EQ(runtime.ListenerCount(), 0);
}

TEST(TweenTest, AFrameTweenEasesEndsExactlyAndHonoursBothPauses) {
    Harness harness;
    double value = 0;
    int completions = 0;
    Tween tween(
        QuarticEaseIn, Tween::Unit::FRAMES, [&](double now) { value = now; }, [&] { ++completions; });
    // After one frame of 2.5 the progress is 0.4, and 0.4 to the fourth power times 625 is 16.
    // After two it is 0.8, which gives 256.
    tween.Start(0, 625, 2.5);
    harness.Frames();
    EXPECT_DOUBLE_EQ(value, 16);

    // Each pause lasts longer than the whole tween, so ignoring either would show as a finished
    // value.
    for (bool* pause : {&tween.paused, &harness.GetRuntime().Tweens().pauseAll}) {
        *pause = true;
        harness.Frames(5);
        *pause = false;
    }
    harness.Frames();
    EXPECT_DOUBLE_EQ(value, 256);
    // The third frame passes the end at 2.5, so the value must stop at exactly 625, and the frames
    // after it must not complete the tween again.
    harness.Frames(5);
    EXPECT_EQ(value, 625);
    EXPECT_EQ(completions, 1);
}

TEST(TweenTest, ACompletionMayRestartOneTweenAndDestroyAnother) {
    Harness harness;
    int steps = 0;
    // Any step fails the test: the completion of `first` has to destroy this tween before its turn
    // in the same frame.
    std::optional<Tween> other(std::in_place, QuarticEaseIn, Tween::Unit::SECONDS, [](double) { FAIL(); });
    // Filled in afterwards, because its own completion refers to it.
    std::optional<Tween> first;
    first.emplace(
        QuarticEaseIn, Tween::Unit::FRAMES, [&](double) { ++steps; },
        [&] {
            other.reset();
            first->Start(0, 1, 1);
        });
    first->Start(0, 1, 1);
    other->Start(0, 1, 1);
    harness.Frames(3);
    // Each one-frame run completes and restarts, and a restarted tween waits for the next frame,
    // so three frames make three steps.
    EXPECT_EQ(steps, 3);
}

TEST(MixerTest, AnEndlessSoundHasNoGapAndLoudSumsDoNotWrapAround) {
    const auto loop = std::make_shared<Sound>(Sound{"", 0, {1, 2, 3, 4}});
    const auto loud = std::make_shared<Sound>(Sound{"", 0, {30000, -30000}});
    Mixer mixer;
    const auto voice = mixer.Start(loop, 0, true);
    std::vector<std::int16_t> stream(6);
    mixer.Mix(stream);
    // Six samples from a sound of four: the loop starts over in the middle of the buffer.
    EXPECT_THAT(stream, ElementsAre(1, 2, 3, 4, 1, 2));

    mixer.Stop(voice);
    mixer.Start(loud, 0, false);
    mixer.Start(loud, 0, false);
    stream.resize(1000);
    mixer.Mix(stream);
    // Two voices add up to 60000, beyond the 16-bit limit of 32767; wrapped around, the sum would
    // come out as -5536.
    EXPECT_GT(stream[0], 30000);
    EXPECT_LT(stream[1], -30000);
    // The buffer outlasts the two-sample sound, so its end must be silent, and the stopped loop
    // must not be heard either.
    EXPECT_EQ(stream.back(), 0);
}

TEST(CommandLineTest, ReadsTheOptionsAndRefusesBadOnesInOneLine) {
    const auto parse = [](std::vector<const char*> arguments) {
        // The program's own name comes first, as in `argv`.
        arguments.insert(arguments.begin(), "brisel");
        return ParseCommandLine(arguments);
    };
    const LaunchOptions options = parse({"--size", "768x1024", "--device", "ios", "--data-dir", "saves"}).value();
    EXPECT_EQ(options.stageSize, (Size{768, 1024}));
    EXPECT_EQ(options.device, Device::IOS);
    EXPECT_EQ(options.dataDirectory, "saves");

    // In turn: no height, hexadecimal, a third part, a negative number, one too large for an int,
    // an unknown device, an unknown option and a stray word.
    for (const char* bad : {"--size=640", "--size=0x960", "--size=640x960x", "--size=-640x960",
                            "--size=99999999999x960", "--device=pc", "--frobnicate", "stray"}) {
        EXPECT_THAT([&] { parse({bad}); },
                    testing::ThrowsMessage<std::exception>(testing::Not(testing::HasSubstr("\n"))))
            << bad;
    }
}

} // namespace
} // namespace brisel::platform

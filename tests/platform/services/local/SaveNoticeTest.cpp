/*
 * Follows the notice about failed saves through one run, from the first failure until every file
 * has landed. `UnsavedChanges` is told of failures and landings directly, without a real write,
 * and after frames have run the texts on the stage show how the notice reacted.
 */
#include "LocalDevice.h"
#include "platform/Package.h"
#include "platform/display/TextField.h"
#include "platform/storage/UnsavedChanges.h"

#include <gmock/gmock.h>

namespace brisel::platform {
namespace {

using testing::ElementsAre;

TEST(SaveNoticeTest, SaysWhyInFrontOfDialogsLetsTouchesThroughAndGivesWayToATextBeneath) {
    LocalDevice device;
    Runtime& runtime = device.GetRuntime();
    TouchCounter stage;
    runtime.GetStage().AddEventListener(TouchEvent::BEGIN, {&stage, &TouchCounter::OnTouch});
    UnsavedChanges& unsaved = runtime.Unsaved();
    unsaved.Failed("file", SaveFailure::DISK_FULL);
    device.Frames();
    EXPECT_THAT(device.Texts(), ElementsAre("Progress cannot\nbe saved", "The disk is full"));
    // The tap hits the notice itself, yet the listener on the stage must still count it.
    device.Tap(*device.FindText("The disk is full"));
    EXPECT_EQ(stage.touches, 1);

    device.Clients().alerts->Show({"", "An alert"});
    device.Frames();
    const std::vector<std::string> texts = device.Texts();
    // Stops the test here if the list is too short for the iterators below.
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts.front(), "An alert");
    EXPECT_THAT(std::vector(texts.end() - 2, texts.end()),
                ElementsAre("Progress cannot\nbe saved", "The disk is full"));
    device.TapText("OK");

    TextField title;
    title.defaultFormat = {.font = runtime.GetPackage().ReadFont("fonts/Dosis-ExtraBold.otf"), .size = 30};
    title.SetText("A title");
    title.x = 100;
    title.y = 100;
    // The title lies where the notice stands, which makes it shrink to a single line.
    runtime.GetStage().AddChild(title);
    device.Frames();
    EXPECT_THAT(device.Texts(), ElementsAre("A title", "Progress cannot be saved: the disk is full"));

    unsaved.Failed("other", SaveFailure::READ_ONLY);
    // With the first file landed, the notice must switch to the reason of the one still failing.
    unsaved.Landed("file");
    title.RemoveFromParent();
    device.Frames();
    EXPECT_THAT(device.Texts(), ElementsAre("Progress cannot\nbe saved", "The data folder is read-only"));

    unsaved.Landed("other");
    device.Frames();
    EXPECT_THAT(device.Texts(), ElementsAre());
}

} // namespace
} // namespace brisel::platform

/*
 * Works the local alerts as a player would, by taps, drags and the back key, and checks which
 * answers ran, which texts show and whether anything reached the stage beneath. An alert shown
 * while another is open waits for its turn, so several tests raise two and look for the second to
 * tell whether the first has gone. The layout tests repeat their checks on several screen sizes,
 * upright and wide.
 */
#include "LocalDevice.h"
#include "platform/display/TextField.h"
#include "platform/services/local/ui/PushButton.h"

#include <gmock/gmock.h>

namespace brisel::platform {
namespace {

using testing::ElementsAre;

TEST(LocalAlertsTest, AlertsRaisedTogetherShowInTurnAndKeepTouchesFromTheStage) {
    LocalDevice device;
    TouchCounter stage;
    device.GetRuntime().GetStage().AddEventListener(TouchEvent::BEGIN, {&stage, &TouchCounter::OnTouch});
    std::vector<std::string> answers;
    Alerts& alerts = *device.Clients().alerts;
    const auto answer = [&](const std::string& label) {
        // The label is copied because the button is pressed long after this call. Each answer also
        // raises an alert from within its callback, which must line up behind "second".
        return AlertButton{label, [&, label] {
                               answers.push_back(label);
                               alerts.Show({"", "third"});
                           }};
    };
    alerts.Show({"Title", "first", {answer("Left"), answer("Right")}});
    alerts.Show({"", "second"});

    // A tap in the corner, off the dialog, must neither close the alert nor reach the stage.
    device.Tap(Point{5, 5});
    EXPECT_TRUE(device.ShowsText("Title") && device.ShowsText("first"));
    EXPECT_FALSE(device.ShowsText("second"));

    device.TapText("Right");
    // An alert given no buttons gets an "OK", which is how these two are closed.
    for (const char* message : {"second", "third"}) {
        EXPECT_TRUE(device.ShowsText(message)) << message;
        device.TapText("OK");
    }
    EXPECT_THAT(answers, ElementsAre("Right"));
    EXPECT_EQ(stage.touches, 0);

    // The same corner now reaches the stage, which shows that the zero above was the dialog's
    // doing.
    device.Tap(Point{5, 5});
    EXPECT_EQ(stage.touches, 1);
}

TEST(LocalAlertsTest, AnAlertIsAnsweredOnceAndOnlyByAWholeTap) {
    LocalDevice device;
    int answers = 0;
    const auto count = [&] { ++answers; };
    device.Clients().alerts->Show({"", "first", {{"Left", count}, {"Right", count}}});
    device.Clients().alerts->Show({"", "second"});
    // Both centres are taken now, while the first alert is the one on screen.
    const Point left = device.FindText("Left")->StageBounds().Center();
    const Point right = device.FindText("Right")->StageBounds().Center();

    // Pressing one button and letting go over the other is a tap on neither.
    device.Drag(left, right);
    EXPECT_EQ(answers, 0);

    // Two fingers rest on the two buttons at once. The first to lift answers the alert; the second
    // must neither answer it again nor close the alert that follows.
    device.Press(left, 0);
    device.Press(right, 1);
    device.Backend().Send({Input::Kind::TOUCH_UP, 0, left});
    device.Release(right, 1);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(device.ShowsText("second"));
}

// Backing out of a question means no, not now or cancel; an alert with one button only goes, and a closable one
// closes unanswered.
TEST(LocalAlertsTest, TheBackKeyGivesTheFirstAnswerThatDoesNotGoAheadAndReachesNothingBeneath) {
    // Each button is a label and whether it goes ahead. `answers` lists the labels expected to be
    // heard after one press of the back key.
    struct Case {
        std::vector<std::pair<std::string, bool>> buttons;
        bool closable;
        std::vector<std::string> answers;
        bool staysOpen;
    };
    // With "Rate", "Later" and "Never", the back key passes over "Rate", which goes ahead, and
    // takes "Later" as the first that does not. Two buttons that both go ahead leave it nothing to
    // choose, so that alert stays open unless it is closable.
    const std::vector<Case> cases{{{}, false, {}, false},
                                  {{{"Fine", true}}, false, {"Fine"}, false},
                                  {{{"No", false}, {"Yes", true}}, false, {"No"}, false},
                                  {{{"Rate", true}, {"Later", false}, {"Never", false}}, false, {"Later"}, false},
                                  {{{"Go", true}, {"Also go", true}}, false, {}, true},
                                  {{{"No", false}, {"Yes", true}}, true, {}, false},
                                  {{{"Go", true}, {"Also go", true}}, true, {}, false}};
    for (const Case& test : cases) {
        LocalDevice device;
        Shape behind;
        // Fills the stage and accepts the back key itself, so it would count a tap if the key got
        // past the dialog.
        behind.graphics.FillRect({0, 0, 640, 960}, 0, 0);
        behind.backControl = true;
        TouchCounter counter;
        behind.AddEventListener(TouchEvent::TAP, {&counter, &TouchCounter::OnTouch});
        device.GetRuntime().GetStage().AddChild(behind);

        std::vector<std::string> answers;
        std::vector<AlertButton> buttons;
        for (const auto& [label, affirmative] : test.buttons) {
            buttons.push_back({label, [&answers, label] { answers.push_back(label); }, affirmative});
        }
        device.Clients().alerts->Show({"", "question", buttons, test.closable});
        device.PressBack();
        // Gives the key press and the closing of the dialog time to take effect.
        device.Frames(2);
        const std::string name = std::to_string(test.buttons.size()) + " buttons" + (test.closable ? ", closable" : "");
        EXPECT_EQ(answers, test.answers) << name;
        EXPECT_EQ(device.ShowsText("question"), test.staysOpen) << name;
        EXPECT_EQ(counter.touches, 0) << "the dialog's dimming covers what lies beneath";
    }
}

/// The one button without a label.
const DisplayObject* CloseControl(LocalDevice& device) {
    const DisplayObject* found = nullptr;
    // Looks at every push button on the overlay and searches its parts for a text field. The
    // result is null when each button has a label, which the test uses as proof that there is no
    // close control.
    WalkFrom(device.GetRuntime().Overlay(), [&](const DisplayObject& object) {
        if (dynamic_cast<const PushButton*>(&object) != nullptr) {
            bool labelled = false;
            WalkFrom(object, [&](const DisplayObject& part) {
                labelled = labelled || dynamic_cast<const TextField*>(&part) != nullptr;
                return true;
            });
            if (!labelled) {
                found = &object;
            }
        }
        // Asks to go on only until one has been found.
        return found == nullptr;
    });
    return found;
}

TEST(LocalAlertsTest, OnlyAClosableAlertHasACloseControlWhichClosesItUnansweredClearOfItsWords) {
    // A first word of wide letters and no spaces pushes the text towards the edges, where it might
    // run into the close control.
    const std::string longLine = "Mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm and more words";
    for (const Size size : {Size{640, 960}, Size{768, 1024}, Size{720, 1280}, Size{1000, 600}}) {
        for (const std::string& title : {std::string(), longLine}) {
            LocalDevice device({.size = size});
            int answers = 0;
            const auto count = [&] { ++answers; };
            device.Clients().alerts->Show({title, longLine, {{"No", count}, {"Yes", count, true}}});
            EXPECT_EQ(CloseControl(device), nullptr);
            // This answer is the only one that may be counted; the second alert is closed without
            // any.
            device.TapText("No");
            device.Frames(2);

            device.Clients().alerts->Show({title, longLine, {{"No", count}, {"Yes", count, true}}, true});
            const DisplayObject* close = CloseControl(device);
            ASSERT_NE(close, nullptr);
            const Rect bounds = close->StageBounds();
            const Stage& screen = device.GetRuntime().Overlay();
            // A rectangle equals its intersection with the screen only if it lies wholly within
            // it.
            EXPECT_EQ(Rect({0, 0, screen.stageWidth, screen.stageHeight}).Intersection(bounds), bounds) << "on screen";
            // Covers the title and the button labels as well as the message.
            for (const TextField* field : device.TextFields()) {
                EXPECT_TRUE(field->StageBounds().Intersection(bounds).IsEmpty()) << field->Text();
            }
            device.Tap(*close);
            device.Frames(2);
            EXPECT_EQ(answers, 1) << "only the first alert's No";
            EXPECT_FALSE(dialogs::AnyOpen(device));
        }
    }
}

TEST(LocalAlertsTest, ALastWordIsNotLeftAloneOnItsLine) {
    LocalDevice device;
    device.Clients().alerts->Show({"", "We hope you're having fun with Brisel?"});
    // The break that wrapping puts in shows up as a newline in the text. Three words move down
    // together, rather than the last one by itself.
    EXPECT_EQ(device.TextFields().front()->Text(), "We hope you're having\nfun with Brisel?");
}

TEST(LocalAlertsTest, AMessageIsWrappedWithoutLosingOrSplittingACharacter) {
    std::string longWord;
    for (int count = 0; count < 60; ++count) {
        // Takes two bytes in UTF-8, C3 and A9, so the word is 60 characters but 120 bytes, with no
        // space to break at.
        longWord += "é";
    }
    for (const Size size : {Size{640, 960}, Size{768, 1024}, Size{720, 1280}, Size{1000, 600}}) {
        LocalDevice device({.size = size});
        const std::string message = "One line\n\nand many more words than could ever fit on one line: " + longWord;
        device.Clients().alerts->Show({"", message});

        const TextField& field = *device.TextFields().front();
        const Rect bounds = field.StageBounds();
        // The text has to keep a tenth of the screen's width free on either side.
        EXPECT_GT(bounds.x, 0.1 * size.width);
        EXPECT_LT(bounds.Right(), 0.9 * size.width);
        EXPECT_THAT(field.Text(), testing::StartsWith("One line\n\nand many"));
        // A9 is the second byte of the letter, so a newline right before it would mean that a
        // character was cut in two.
        EXPECT_THAT(field.Text(), testing::Not(testing::HasSubstr("\n\xA9")));
        EXPECT_TRUE(dialogs::Says(device, "and many more words than could ever fit on one line: é"));
        // One such byte for each letter: all 60 have survived the wrapping.
        EXPECT_EQ(std::ranges::count(field.Text(), '\xA9'), 60);
    }
}

} // namespace
} // namespace brisel::platform

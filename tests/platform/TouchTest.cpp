/*
 * Sends presses, moves and releases through a harness to pads of 100 pixels and compares what they
 * heard. All pads of a test write to one log, so its order is the order of delivery across
 * objects. Two pads lie side by side on the stage from the start, and single tests nest, cover,
 * move or destroy others.
 */
#include "platform/TestPictures.h"
#include "platform/display/Image.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace brisel::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A square of 100 pixels that writes down the touches that it hears.
struct Pad : Container {
    // The log is held by reference and has to outlive the pad, which joins its parent at once.
    Pad(std::vector<std::string>& sharedLog, std::string ownName, Container& parent, double left)
        : log(sharedLog), name(std::move(ownName)) {
        graphics.FillRect({0, 0, 100, 100}, 0, 0);
        x = left;
        parent.AddChild(*this);
        for (const auto type : {TouchEvent::BEGIN, TouchEvent::END, TouchEvent::OUT, TouchEvent::TAP}) {
            AddEventListener(type, {this, &Pad::Hear});
        }
    }

    void Hear(TouchEvent& touch) {
        log.push_back(name + " " + std::string(touch.type));
        lastLocal = touch.local;
        touch.stopped = stops;
    }

    std::vector<std::string>& log;
    std::string name;
    Point lastLocal;
    bool stops = false;
};

struct TouchTest : testing::Test {
    Harness harness;
    Stage& stage = harness.GetRuntime().GetStage();
    std::vector<std::string> log;
    // The pads come after the stage and the log that they use, so they are also destroyed before
    // them.
    Pad left{log, "left", stage, 0};
    Pad right{log, "right", stage, 100};
};

TEST_F(TouchTest, ATapIsABeginAndAnEndOnOneObject) {
    harness.Tap({130, 40});
    EXPECT_THAT(log, ElementsAre("right touchBegin", "right touchEnd", "right touchTap"));
    // The pad starts at 100, so stage position 130 is 30 within it.
    EXPECT_EQ(right.lastLocal, (Point{30, 40}));

    log.clear();
    harness.Drag({50, 50}, {150, 50});
    // The right pad hears the end but no tap, because the touch began on the left one.
    EXPECT_THAT(log, ElementsAre("left touchBegin", "left touchOut", "right touchEnd"));
}

TEST_F(TouchTest, AFingerThatSlidesOffAndComesBackMakesNoTap) {
    harness.Press({50, 50});
    harness.MoveTo({50, 150});
    harness.MoveTo({50, 50});
    harness.Release({50, 50});
    EXPECT_THAT(log, ElementsAre("left touchBegin", "left touchOut", "left touchEnd"));
}

TEST_F(TouchTest, WhatLiesBeyondTheStagesEdgeCannotBeTouched) {
    // The pad now spans -50 to 50, so both taps lie within it, but only the second lies on the
    // stage.
    left.x = -50;
    harness.Tap({-10, 40});
    EXPECT_THAT(log, IsEmpty());
    harness.Tap({10, 40});
    EXPECT_THAT(log, ElementsAre("left touchBegin", "left touchEnd", "left touchTap"));
}

TEST_F(TouchTest, TouchesTravelUpUnlessStoppedAndAFingerThatStaysInsideDoesNotLeave) {
    Pad inner(log, "inner", left, 50);
    // The finger leaves `inner`, which begins at 50, but stays within its parent, so the parent
    // hears no leaving and gets a tap of its own.
    harness.Drag({75, 50}, {25, 50});
    EXPECT_THAT(log,
                ElementsAre("inner touchBegin", "left touchBegin", "inner touchOut", "left touchEnd", "left touchTap"));

    log.clear();
    inner.stops = true;
    harness.Press({75, 50});
    EXPECT_THAT(log, ElementsAre("inner touchBegin"));
}

TEST_F(TouchTest, AnInvisiblePictureWithoutAHandlerShieldsUnlessItLetsTouchesThrough) {
    Image shield;
    // Neither a fully transparent texture nor an alpha of 0 lets the tap through; only `touchable`
    // does.
    shield.texture = SolidPicture(100, 100, 0);
    shield.alpha = 0;
    for (Stage* root : {&stage, &harness.GetRuntime().Overlay()}) {
        root->AddChild(shield);
        harness.Tap({50, 50});
        EXPECT_THAT(log, IsEmpty());
    }
    shield.touchable = false;
    harness.Press({50, 50});
    EXPECT_THAT(log, ElementsAre("left touchBegin"));
}

TEST_F(TouchTest, AnObjectDestroyedUnderTheFingerLeavesTheTreeAndMakesNoTap) {
    auto doomed = std::make_unique<Pad>(log, "doomed", stage, 0);
    harness.Press({50, 50});
    doomed.reset();
    harness.Release({50, 50});
    // The release goes to the pad that lay beneath, which gets no tap since the press was not its
    // own.
    EXPECT_THAT(log, ElementsAre("doomed touchBegin", "left touchEnd"));
    EXPECT_EQ(stage.NumChildren(), 2);
}

TEST_F(TouchTest, FingersAreFollowedApartAndTheBackgroundLetsGoOfThem) {
    harness.Press({50, 50}, 0);
    harness.Press({150, 50}, 1);
    harness.Release({150, 50}, 1);
    // Finger 0 is still down, so its pad hears it leave, and the later release says nothing more.
    harness.GoToBackground();
    harness.Release({50, 50}, 0);
    EXPECT_THAT(
        log, ElementsAre("left touchBegin", "right touchBegin", "right touchEnd", "right touchTap", "left touchOut"));
}

TEST_F(TouchTest, AScrollRectangleMovesAndLimitsWhatCanBeTouched) {
    Container view;
    stage.AddChild(view);
    view.y = 200;
    view.AddChild(right);
    // Shows the content from (100, 60) at the view's corner, 20 high. The press at 205 is 5 down,
    // at (110, 65) in the content and (10, 65) in the pad; the one at 225 is 25 down, past the
    // edge.
    view.scrollRect = Rect{100, 60, 100, 20};
    harness.Press({10, 225}, 0);
    EXPECT_THAT(log, IsEmpty());
    harness.Press({10, 205}, 1);
    EXPECT_EQ(right.lastLocal, (Point{10, 65}));
}

} // namespace
} // namespace brisel::platform

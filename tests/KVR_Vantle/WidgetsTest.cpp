/*
 * Drives buttons, the rollout menu and the scrollable view with simulated fingers and a wheel,
 * then checks pictures, positions, sounds and event counts. The fixtures declare the framework
 * first, so that it exists before the widgets and outlives them. Each widget is set up, then put
 * on display with `Initialize`, and taken off with `RemoveFromDisplayList`, after which it can be
 * initialized again. Positions are in stage pixels on a stage 960 high, and widget sizes and
 * places are given partly as fractions of it.
 */
#include "KVR_Vantle/FrameworkFixture.h"
#include "KVR_Vantle/display/BasicRollout.h"
#include "KVR_Vantle/display/ScrollableSprite.h"
#include "KVR_Vantle/display/screens/PopupDisplay.h"
#include "platform/display/Shape.h"

namespace brisel {
namespace {

struct ButtonTest : testing::Test {
    void Create(bool toggle) {
        button.CreateButton(Framework::AddPicture("up", 100, 100), taps.Handler(),
                            Framework::AddPicture("down", 100, 100), Framework::SOUND, toggle);
    }
    int Clicks() { return framework.Sounds().TimesPlayed(Framework::SOUND); }

    // The button covers 0 to 100 both ways, so this is its centre and `OFF` lies 50 pixels past
    // its right edge.
    static constexpr platform::Point ON{50, 50};
    static constexpr platform::Point OFF{150, 50};
    Framework framework;
    EventCounter taps;
    MobileButton button;
};

TEST_F(ButtonTest, ShowsItsPressClicksOnReleaseAndIsSilentWhenTheFingerLeaves) {
    Create(false);
    button.Initialize();
    framework.Press(ON);
    EXPECT_TRUE(framework.ShowsPicture("down"));
    framework.Release(ON);
    framework.Drag(ON, OFF);
    EXPECT_TRUE(framework.ShowsPicture("up"));
    // Both counts come from the press and release on the button. The drag that ends outside adds
    // neither a tap nor a click.
    EXPECT_EQ(taps.count, 1);
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(ButtonTest, AToggleHoldsUntilItIsRemoved) {
    Create(true);
    button.Initialize();
    framework.Tap(ON);
    framework.Drag(ON, OFF);
    // Dragging off, which brings a plain button back up, leaves a toggle down. Removal is what
    // resets it.
    EXPECT_FALSE(button.UpShown());
    button.RemoveFromDisplayList();
    EXPECT_TRUE(button.UpShown());
}

TEST_F(ButtonTest, TheHandlerAnswersWithoutFeedbackWhenMerelyPlacedOrDisabled) {
    Create(false);
    button.AddToDisplayList();
    framework.Tap(ON);
    button.RemoveFromDisplayList();
    button.Initialize();
    // Disabling takes away the sound but not the handler, which still counts this tap.
    button.Disabled = true;
    framework.Tap(ON);
    EXPECT_EQ(taps.count, 2);
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(ButtonTest, OnlyADimmingPopupSwallowsTouches) {
    Create(false);
    button.Initialize();
    const EventCounter stageTaps(*Global::StageRef, platform::TouchEvent::TAP);
    for (const double opacity : {0.5, 0.0}) {
        // Lives for one round, so the dimming popup is gone before the clear one opens. The counts
        // run on across rounds: 0 after the first tap, 1 after the second.
        PopupDisplay popup;
        popup.CreatePopup(opacity);
        popup.AddToDisplayList();
        framework.Tap(ON);
        EXPECT_EQ(taps.count, opacity == 0 ? 1 : 0);
        EXPECT_EQ(stageTaps.count, taps.count);
    }
}

struct RolloutTest : testing::Test {
    RolloutTest() {
        menu.AddToggleButton(Framework::AddPicture("toggle", 100, 100));
        menu.SetParameters(2, 0.2, 35);
        menu.SetPosition(0, 0.875);
        // Buttons stack upwards in the order they are added, so the first is the lowest.
        menu.AddRolloutButton(Framework::AddPicture("low", 80, 80), {});
        menu.AddRolloutButton(Framework::AddPicture("high", 80, 80), touches.Handler());
        menu.Initialize();
        Framework::Drive(menu);
    }
    void Toggle() { framework.TapPicture("toggle"); }

    Framework framework;
    BasicRollout menu;
    EventCounter touches;
};

TEST_F(RolloutTest, OpensFromTheLowestButtonToOneGapAboveTheHighestAndClosesAgain) {
    // The second round shows that closing leaves nothing behind that would change the next
    // opening.
    for (int round = 0; round < 2; ++round) {
        Toggle();
        // Stops as soon as the lowest button appears, to catch the menu half open. The highest
        // must not show yet, as the buttons come out one after another.
        ASSERT_TRUE(framework.WaitUntil([&] { return framework.ShowsPicture("low"); }));
        EXPECT_FALSE(framework.ShowsPicture("high"));
        Toggle(); // ignored while it moves
        framework.Wait(1);
        // The toggle's top is at 0.875 * 960 = 840. With gaps of 20, the lower button starts at
        // 840 - 20 - 80 = 740 and the higher at 640. The backing begins one gap above, at 620, and
        // its height of 270 reaches 890, the middle of the toggle.
        EXPECT_EQ(framework.Pictures("high").at(0)->StageBounds(), (platform::Rect{10, 640, 80, 80}));
        EXPECT_EQ(Global::TopDisplayLayerRef->Children().front()->Bounds(), (platform::Rect{5, 620, 90, 270}));

        Toggle();
        EXPECT_EQ(Global::TopDisplayLayerRef->Children().back(), &menu.ToggleButton());
        framework.Wait(1);
        EXPECT_EQ(Global::TopDisplayLayerRef->NumChildren(), 2);
    }
}

TEST_F(RolloutTest, ItsButtonsStayBeneathAPopupThatOpensWhileItUnrolls) {
    PopupDisplay popup;
    popup.CreatePopup();
    // The popup opens while buttons are still to come, so those added later must also end up
    // beneath it. The tap it swallows is lost, not delivered after its removal.
    Toggle();
    popup.AddToDisplayList();
    framework.Wait(1);
    framework.TapPicture("high");
    EXPECT_EQ(touches.count, 0);
    popup.RemoveFromDisplayList();
    framework.TapPicture("high");
    EXPECT_EQ(touches.count, 1);
}

TEST_F(RolloutTest, ComesBackClosedAfterItsRemoval) {
    Toggle();
    framework.Wait(1);
    menu.RemoveFromDisplayList();
    EXPECT_EQ(Global::TopDisplayLayerRef->NumChildren(), 0);
    menu.Initialize();
    // One toggle has to open the menu. If it still thought itself open after the removal, this
    // would close it.
    Toggle();
    framework.Wait(1);
    EXPECT_TRUE(framework.ShowsPicture("high"));
}

/// A view of 240 pixels onto 400 pixels of content, at the stage's top-left corner.
struct ScrollableSpriteTest : testing::Test {
    ScrollableSpriteTest() {
        // A quarter of the stage's 960 gives the view its height of 240. Two items of 200 make
        // 400, so scrolling ends at 400 - 240 = 160.
        view.SetParameters(1, 0.25);
        Framework::AddPicture("item", 100, 200);
        for (MobileBitmap& item : items) {
            item.ApplyTexture("item");
            view.AddItem(item);
        }
        view.Initialize();
    }
    double Scrolled() const { return -items[0].StageBounds().y; }

    Framework framework;
    ScrollableSprite view;
    std::array<MobileBitmap, 2> items;
};

TEST_F(ScrollableSpriteTest, FollowsTheFingerWithinItsContentWithoutJumping) {
    const auto scrolledAfter = [&](platform::Point finger) {
        framework.MoveTo(finger);
        return Scrolled();
    };
    framework.Press({50, 200});
    // Pulling down at the top changes nothing, but the finger's new place counts: going back up
    // from 230 to 200 then scrolls 30, although the finger is merely where it was pressed.
    EXPECT_EQ(scrolledAfter({50, 230}), 0);
    EXPECT_EQ(scrolledAfter({50, 200}), 30);
    EXPECT_EQ(scrolledAfter({300, 100}), 30);
    // Coming back onto the view only sets a new starting point. From there, 230 to 10 would scroll
    // 220 further, to 250, and is held at 160.
    EXPECT_EQ(scrolledAfter({50, 230}), 30);
    EXPECT_EQ(scrolledAfter({50, 10}), 160);

    view.RemoveFromDisplayList();
    view.Initialize();
    // The second item is back at 200, directly below the first, so the view returns to the top and
    // has not laid its items out twice.
    EXPECT_EQ(items[1].StageBounds().y, 200);
}

TEST_F(ScrollableSpriteTest, ADragEndsWhereverItsFingerLiftsAndTheViewThenIgnoresFingersThatOnlyPassOver) {
    platform::Shape dialog; // of the system, in front of the stage
    dialog.graphics.FillRect({300, 500, 300, 300}, 0, 0.5);
    framework.GetRuntime().Overlay().AddChild(dialog);
    const std::size_t listeners = framework.ListenerCount();

    // Beside the view, beyond the stage's edges, and on the dialog.
    for (const platform::Point lift : {platform::Point{200, 100}, {-20, 100}, {50, 1000}, {400, 600}}) {
        framework.Press({50, 200});
        framework.MoveTo({50, 170});
        framework.MoveTo(lift);
        framework.Release(lift);
        // A drag adds listeners for its duration. Were a lift outside the view missed, they would
        // stay, and the count would differ from the one at rest.
        EXPECT_EQ(framework.ListenerCount(), listeners);

        const double scrolled = Scrolled();
        // This press lands beside the view, so the 130 pixels the finger then travels over it must
        // not scroll.
        framework.Press({200, 230});
        framework.MoveTo({50, 230});
        framework.MoveTo({50, 100});
        framework.Release({50, 100});
        EXPECT_EQ(Scrolled(), scrolled) << lift.x << ", " << lift.y;
    }
    // Four drags of 30 each, from 200 to 170. The total stays below the limit of 160, so the limit
    // cannot hide a missing or extra step.
    EXPECT_EQ(Scrolled(), 120);

    // Taken off in the middle of a drag, it listens no longer than it does when taken off at rest.
    framework.Press({50, 200});
    view.RemoveFromDisplayList();
    const std::size_t removedWhileDragged = framework.ListenerCount();
    framework.Release({50, 200});
    view.Initialize();
    view.RemoveFromDisplayList();
    EXPECT_EQ(framework.ListenerCount(), removedWhileDragged);
}

TEST_F(ScrollableSpriteTest, ASecondFingerNeitherSteersNorEndsTheDragOfTheFirst) {
    framework.Press({50, 200});
    framework.MoveTo({50, 170});
    // Down on the view, along it, off it and up beside it.
    framework.Press({50, 100}, 1);
    framework.MoveTo({50, 40}, 1);
    framework.MoveTo({200, 40}, 1);
    framework.Release({200, 40}, 1);
    // The second finger moved up 60 on the view, which would have made this 90 if it steered.
    EXPECT_EQ(Scrolled(), 30);

    framework.MoveTo({50, 140});
    // The first finger goes on from its own last place, 170 to 140, so the lift of the second has
    // not ended its drag.
    EXPECT_EQ(Scrolled(), 60);
    framework.Release({50, 140});
}

TEST_F(ScrollableSpriteTest, TheWheelScrollsAnEighthOfTheViewANotchWithinTheContentAndOnlyOverTheView) {
    // Notches towards the player, and the distance scrolled from the top after them.
    for (const auto& [notches, scrolled] : {std::pair{1.0, 30.0}, {0.5, 45}, {10, 160}, {-2, 100}, {-10, 0}}) {
        framework.Wheel({50, 100}, notches);
        EXPECT_EQ(Scrolled(), scrolled) << notches;
    }
    framework.Wheel({200, 100}, 1);
    EXPECT_EQ(Scrolled(), 0);
}

} // namespace
} // namespace brisel

#include "KVR_Vantle/FrameworkFixture.h"
#include "KVR_Vantle/display/BasicRollout.h"
#include "KVR_Vantle/display/ScrollableSprite.h"
#include "KVR_Vantle/display/screens/PopupDisplay.h"

namespace brisel {
namespace {

struct ButtonTest : testing::Test {
    void Create(bool toggle) {
        button.CreateButton(Framework::AddPicture("up", 100, 100), taps.Handler(),
                            Framework::AddPicture("down", 100, 100), Framework::SOUND, toggle);
    }
    int Clicks() { return framework.Sounds().TimesPlayed(Framework::SOUND); }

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
    EXPECT_EQ(taps.count, 1);
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(ButtonTest, AToggleHoldsUntilItIsRemoved) {
    Create(true);
    button.Initialize();
    framework.Tap(ON);
    framework.Drag(ON, OFF);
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
    for (int round = 0; round < 2; ++round) {
        Toggle();
        ASSERT_TRUE(framework.WaitUntil([&] { return framework.ShowsPicture("low"); }));
        EXPECT_FALSE(framework.ShowsPicture("high"));
        Toggle(); // ignored while it moves
        framework.Wait(1);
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
    Toggle();
    framework.Wait(1);
    EXPECT_TRUE(framework.ShowsPicture("high"));
}

TEST(ScrollableSpriteTest, FollowsTheFingerWithinItsContentWithoutJumping) {
    Framework framework;
    ScrollableSprite view;
    std::array<MobileBitmap, 2> items;
    view.SetParameters(1, 0.25);
    Framework::AddPicture("item", 100, 200);
    for (MobileBitmap& item : items) {
        item.ApplyTexture("item");
        view.AddItem(item);
    }
    view.Initialize();
    const auto scrolledAfter = [&](platform::Point finger) {
        framework.MoveTo(finger);
        return -items[0].StageBounds().y;
    };
    framework.Press({50, 200});
    EXPECT_EQ(scrolledAfter({50, 230}), 0);
    EXPECT_EQ(scrolledAfter({50, 200}), 30);
    EXPECT_EQ(scrolledAfter({300, 100}), 30);
    EXPECT_EQ(scrolledAfter({50, 230}), 30);
    EXPECT_EQ(scrolledAfter({50, 10}), 160);

    view.RemoveFromDisplayList();
    view.Initialize();
    EXPECT_EQ(items[1].StageBounds().y, 200);
}

} // namespace
} // namespace brisel

/*
 * Tests how display objects are placed, measured, animated, pooled and outlined on a running
 * framework. Most tests place an object on the stage or the top layer and then compare the exact
 * order of the children, since that order decides what is drawn over what. Time moves only when a
 * test asks for frames, so animations can be read frame by frame. The expected numbers rest on a
 * screen of 640 by 960, except in the last test, which picks its own.
 */
#include "KVR_Vantle/FrameworkFixture.h"
#include "KVR_Vantle/display/DisplayObjectManager.h"
#include "KVR_Vantle/display/text/MobileText.h"
#include "KVR_Vantle/display/text/MobileTextOutline.h"
#include "KVR_Vantle/events/KVREvents.h"
#include "KVR_Vantle/object/DisplayObjectPool.h"

namespace brisel {
namespace {

using testing::_;
using testing::ElementsAre;

std::vector<platform::DisplayObject*> ChildrenOf(const platform::Container& container) {
    return {container.Children().begin(), container.Children().end()};
}

struct DisplayKitTest : testing::Test {
    // Declared first because it creates the globals that the references below bind to, and so
    // destroyed last, after the sprite and the bitmap.
    Framework framework;
    platform::Stage& stage = *Global::StageRef;
    TopDisplayLayer& topLayer = *Global::TopDisplayLayerRef;
    MobileSprite sprite;
    MobileBitmap bitmap;
};

TEST_F(DisplayKitTest, TheStageKeepsTheTopLayerLastAndAnObjectIsPlacedOnlyOnce) {
    sprite.AddToDisplayList();
    bitmap.Initialize(&stage);
    EXPECT_ERROR(bitmap.AddToDisplayList(&topLayer),
                 "The BitmapObject must be deactivated before it can be activated again. Call SwapDisplayList() "
                 "instead if you wish to change the Container it is stored in.");
    // The first child is one that the test did not place. The bitmap was added after the top layer
    // was there and still lies beneath it.
    EXPECT_THAT(ChildrenOf(stage), ElementsAre(_, &sprite, &bitmap, &topLayer));

    bitmap.SwapDisplayList(topLayer);
    sprite.RemoveFromDisplayList();
    // Removing an object that is not placed does nothing.
    sprite.RemoveFromDisplayList();
    EXPECT_THAT(ChildrenOf(stage), ElementsAre(_, &topLayer));
    EXPECT_THAT(ChildrenOf(topLayer), ElementsAre(&bitmap));
}

TEST_F(DisplayKitTest, LeavingAStateSweepsTheStageAndOnlyTheRegisteredOfTheTopLayer) {
    MobileBitmap unregistered;
    sprite.AddToDisplayList();
    bitmap.AddToDisplayList(&topLayer, true);
    unregistered.AddToDisplayList(&topLayer, true);
    // Removal also ends the registration made above. Added again without the flag, the bitmap
    // outlives the change of state, while the registered one is swept away.
    unregistered.RemoveFromDisplayList();
    unregistered.AddToDisplayList(&topLayer);
    Global::StateManagerRef->ChangeState<Framework::State>();
    EXPECT_EQ(stage.NumChildren(), 2);
    EXPECT_THAT(ChildrenOf(topLayer), ElementsAre(&unregistered));
}

TEST_F(DisplayKitTest, RelativeMeasuresIgnoreTheParentAndATurnKeepsTheCentre) {
    bitmap.ApplyTexture(Framework::AddPicture("wide", 64, 96));
    sprite.SetScale(2);
    bitmap.AddToDisplayList(&sprite);
    bitmap.SetPosition(0.5, 0.25);
    // 0.5 of 640 is 320, and 64 more make 384, which is 0.6 of the width. Down the screen, 0.25 of
    // 960 is 240, and half of 96 brings the centre to 288, or 0.3. The parent's scale of 2 enters
    // neither.
    EXPECT_DOUBLE_EQ(bitmap.RRight(), 0.6);
    EXPECT_DOUBLE_EQ(bitmap.RCenterY(), 0.3);
    bitmap.Rotate(90);
    // The centre stays at (352, 288) while width and height change places: 352 - 48 = 304 and 288
    // - 32 = 256.
    EXPECT_EQ(bitmap.Bounds(), (platform::Rect{304, 256, 96, 64}));
}

TEST_F(DisplayKitTest, TheRegistryAllowsOneHandlerForEachTypeAndObject) {
    EventCounter first;
    EventCounter second;
    sprite.AddListener("ping", first.Handler());
    // The refused handler leaves the first in place, so the next ping is counted by the first
    // alone.
    EXPECT_ERROR(sprite.AddListener("ping", second.Handler()),
                 "An event listener of type ping has already been added to this MobileSprite.");
    sprite.DispatchEvent("ping");
    sprite.RemoveListener("ping");
    sprite.AddListener("ping", second.Handler());
    sprite.DispatchEvent("ping");
    // Deleting the sprite drops its listeners, so the last ping reaches nobody and both counts
    // stay at 1.
    sprite.Delete();
    sprite.DispatchEvent("ping");
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 1);
}

TEST_F(DisplayKitTest, AnAnimationShowsAFrameEverySecondUpdateAndRemovesItself) {
    // The widths 1, 2 and 3 tell the frames apart, so reading the bitmap's width shows which one
    // is on.
    const std::vector frames{SolidPicture(1, 1), SolidPicture(2, 1), SolidPicture(3, 1)};
    bitmap.ApplyAnimationWithFrames(frames, 3, 600);
    const EventCounter ends(*bitmap.Animator(), KVREvents::ANIMATION_COMPLETE);
    bitmap.AddToDisplayList();
    bitmap.Animator()->Play(false);
    Framework::Drive(*bitmap.Animator());
    std::vector<double> widths;
    // Ends when the animation takes the bitmap off the display list; the limit of 10 stops a test
    // whose animation never does.
    while (bitmap.IsActive && widths.size() < 10) {
        framework.Frames();
        widths.push_back(bitmap.Width());
    }
    EXPECT_THAT(widths, ElementsAre(1, 1, 1, 2, 2, 3));
    // The animator is still updated after its end and must not announce it again.
    framework.Frames(10);
    EXPECT_EQ(ends.count, 1);
}

TEST_F(DisplayKitTest, ASheetIsCutRowByRowAndLoopsFromItsSecondFrame) {
    // Four frames of one pixel each, numbered 0 to 3 in the lowest byte. Only three are asked for
    // below, so a 3 must never show.
    const auto sheet = std::make_shared<platform::PixelBuffer>(
        platform::Size{2, 2}, std::vector<platform::Argb>{0xFF000000, 0xFF000001, 0xFF000002, 0xFF000003});
    Global::MediaContainerRef->AddTexture("sheet", sheet, ScaleModeEnum::NONE);
    Global::MediaContainerRef->GenerateAnimation("sheet", 1, 1, 3, 16);
    // Cutting the sheet into frames gives up the sheet's own texture.
    EXPECT_EQ(Global::MediaContainerRef->GetTexture("sheet"), nullptr);

    sprite.ApplyAnimation("sheet");
    sprite.Animator()->Play();
    Framework::Drive(*sprite.Animator());
    std::string shown;
    for (int frame = 0; frame < 15; ++frame) {
        framework.Frames();
        shown += std::to_string(sprite.Bitmap().texture->GetPixel(0, 0) & 0xFF);
    }
    EXPECT_EQ(shown, "000011111222220");
}

TEST_F(DisplayKitTest, APoolHandsOutWhatIsNotPlacedAndGrowsByItsStep) {
    DisplayObjectPool<MobileBitmap> pool(1, 2);
    MobileBitmap& first = pool.GetObject();
    // Asking does not reserve: an object that is not placed is handed out again.
    EXPECT_EQ(&pool.GetObject(), &first);
    first.AddToDisplayList();
    const MobileBitmap& grown = pool.GetObject();
    EXPECT_EQ(&grown, pool.ObjectVector().back().get());
    // One object to begin with and a step of two make 3, and the newest is handed out first.
    EXPECT_EQ(pool.Length(), 3);
    pool.RemoveFromDisplayListAllObjects();
    // From here on, being handed out is enough to count as taken, so the second request gets
    // another object though nothing was placed.
    pool.ForceObjectActivation();
    EXPECT_EQ(&pool.GetObject(), &first);
    EXPECT_NE(&pool.GetObject(), &first);
}

TEST_F(DisplayKitTest, AnOutlineLiesBeneathItsTextAndFollowsIt) {
    MobileText text;
    MobileTextOutline outline;
    outline.SetWeight(2);
    outline.SetColor(0x0000FF);
    text.LinkOutline(outline);
    text.SetParameters({}, 50, 0xFF0000);
    text.SetText("I");
    text.SetPosition(0.5, 0.5);
    text.AddToDisplayList(&topLayer);
    EXPECT_THAT(ChildrenOf(topLayer), ElementsAre(&outline, &text));
    // A weight of 2 reaches that far beyond the text on every side: the text starts at (320, 480),
    // the outline at (318, 478), and both measures grow by 4.
    EXPECT_EQ(outline.Bounds(), (platform::Rect{318, 478, text.Width() + 4, text.Height() + 4}));

    const platform::Texture screen = framework.Screenshot();
    std::string across;
    for (int x = 318; x < text.Bounds().Right(); ++x) {
        const platform::Argb pixel = screen->GetPixel(x, static_cast<int>(text.Bounds().Center().y));
        const char seen = (pixel >> 16 & 0xFF) > 200 ? 'T' : (pixel & 0xFF) > 200 ? 'o' : ' ';
        // Blank pixels are skipped and a run of one colour is written once, so "ooTTTo" shortens
        // to "oTo": outline, letter, outline.
        across += seen == ' ' || across.ends_with(seen) ? "" : std::string(1, seen);
    }
    EXPECT_EQ(across, "oTo");

    text.RemoveFromDisplayList();
    EXPECT_EQ(topLayer.NumChildren(), 0);
}

TEST(MobileTextTest, TheSizeFollowsTheScreenAndANewLookWaitsForTheNextText) {
    const Framework framework({.size = {640, 1920}});
    MobileText text;
    text.SetParameters({}, 50, 0x111111);
    text.SetText("one");
    text.SetTextColor(0x222222);
    // The screen is twice as high as the 960 of the design and no wider, so 50 becomes 100: the
    // height sets the size.
    EXPECT_EQ(text.Format().size, 100);
    EXPECT_EQ(text.Format().color, 0x111111);
    // Setting the same words again is enough to bring in the waiting colour.
    text.SetText("one");
    EXPECT_EQ(text.Format().color, 0x222222);
}

} // namespace
} // namespace brisel

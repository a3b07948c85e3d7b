/*
 * Checks what reaches the screen by putting pictures, shapes and text on a 200 by 200 stage and
 * reading single pixels back from screenshots. The fixture owns the harness and one image that is
 * already on the stage, so a test usually just gives that image a texture and a place before it
 * calls Screenshot. The pixels read lie just inside and just outside an expected edge, so that a
 * shift of one pixel fails. The text test measures bounds instead, and the resampling test at the
 * end works on a bare texture without a stage.
 */
#include "platform/Package.h"
#include "platform/TestPictures.h"
#include "platform/display/Font.h"
#include "platform/display/Image.h"
#include "platform/display/Shape.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <array>
#include <numbers>

namespace brisel::platform {
namespace {

// Opacity sits in the top byte. Tints and fills below are given without it, so a fill of 0xFF0000
// is compared with RED. BLACK is also what a screenshot holds where nothing was drawn.
constexpr Argb BLACK = 0xFF000000;
constexpr Argb RED = 0xFFFF0000;
constexpr Argb GREEN = 0xFF00FF00;
constexpr Argb BLUE = 0xFF0000FF;
constexpr Argb WHITE = 0xFFFFFFFF;

struct DrawingTest : testing::Test {
    DrawingTest() { stage.AddChild(image); }

    // Declared first because the stage reference below is taken from it, and so that it is
    // destroyed after the image.
    Harness harness{{.size = {200, 200}}};
    Stage& stage = harness.GetRuntime().GetStage();
    Image image;
};

// Turns are clockwise about the picture's top left corner, which is put at 10, 10. At 90 degrees
// the centre of the red pixel moves from 0.5, 0.5 to -0.5, 0.5 and so lands in pixel 9, 10. The
// last case fixes the order: mirroring before turning gives 10, 10, while turning first would give
// 9, 9.
TEST_F(DrawingTest, QuarterTurnsAndMirrorsAreExact) {
    image.texture = std::make_shared<PixelBuffer>(Size{3, 2}, std::vector{RED, WHITE, GREEN, BLUE, WHITE, WHITE});
    image.x = image.y = 10;
    const struct {
        double rotation, scaleY;
        int redX, redY, greenX, greenY;
    } cases[] = {{0, 1, 10, 10, 12, 10}, {90, 1, 9, 10, 9, 12}, {180, 1, 9, 9, 7, 9},
                 {-90, 1, 10, 9, 10, 7}, {0, -1, 10, 9, 12, 9}, {90, -1, 10, 10, 10, 12}};
    for (const auto& turn : cases) {
        image.rotation = turn.rotation;
        image.scaleY = turn.scaleY;
        const Texture screen = harness.Screenshot();
        EXPECT_EQ(screen->GetPixel(turn.redX, turn.redY), RED) << turn.rotation << " " << turn.scaleY;
        EXPECT_EQ(screen->GetPixel(turn.greenX, turn.greenY), GREEN) << turn.rotation << " " << turn.scaleY;
    }
}

TEST_F(DrawingTest, TintOpacityAndClipReachThePixels) {
    Container view;
    stage.AddChild(view);
    view.AddChild(image);
    view.scrollRect = Rect{0, 0, 20, 20};
    view.alpha = 0.5;
    // An opacity above one counts as one. The green expected below is 0.5 * 255, about 128, where
    // an unlimited product of 0.75 would give about 191.
    image.alpha = 1.5;
    image.texture = SolidPicture(50, 50);
    image.tint = 0x00FF00;
    const Texture screen = harness.Screenshot();
    EXPECT_EQ(screen->GetPixel(19, 19) & 0xFF00FF, 0);
    EXPECT_NEAR(screen->GetPixel(19, 19) >> 8 & 0xFF, 128, 2);
    // The clip is 20 wide, so column 19 is its last and column 20 stays empty although the picture
    // reaches to 50.
    EXPECT_EQ(screen->GetPixel(20, 19), BLACK);
}

TEST_F(DrawingTest, AHugelyZoomedPictureShowsItsRightPart) {
    std::vector<Argb> halves(2000, RED);
    std::fill(halves.begin() + 1000, halves.end(), BLUE);
    image.texture = std::make_shared<PixelBuffer>(Size{2000, 1}, halves);
    image.scaleX = 20;
    image.scaleY = 200;
    // Puts the seam between the halves, 1000 * 20 = 20000 from the picture's left edge, at column
    // 100 of the stage. Column 60 then shows source pixel 998 and column 140 shows 1002, out of a
    // picture 40000 wide.
    image.x = 100 - 20000;
    const Texture screen = harness.Screenshot();
    EXPECT_EQ(screen->GetPixel(60, 100), RED);
    EXPECT_EQ(screen->GetPixel(140, 100), BLUE);
}

TEST_F(DrawingTest, AScaledPictureFollowsEveryChangeOfSizeAndTexture) {
    harness.Backend().drawing = true;
    for (const auto& [scale, color] : {std::pair{2, RED}, {3, RED}, {3, BLUE}}) {
        // Keeps the texture while the colour stays red, so that the second step changes the size
        // alone and the third the texture alone.
        image.texture = image.texture && color == RED ? image.texture : SolidPicture(10, 10, color);
        image.SetScale(scale);
        // Looks at once and again 30 frames later, since a picture must be right both straight
        // after the change and once it has been left alone for a while.
        for (const int framesLater : {0, 30}) {
            harness.Frames(framesLater);
            const Texture screen = harness.Screenshot();
            EXPECT_EQ(screen->GetPixel(10 * scale - 1, 10 * scale - 1), color);
            EXPECT_EQ(screen->GetPixel(10 * scale, 10 * scale - 1), BLACK);
        }
    }
}

TEST_F(DrawingTest, AnUnchangedPictureIsNotDrawnAgain) {
    image.texture = SolidPicture(10, 10);
    harness.Backend().drawing = true;
    harness.Frames(5);
    // A fifth of a pixel is too little to count as a change, so all ten frames together draw one
    // picture. The count is read before the first screenshot, and the larger changes after it must
    // show.
    image.x = 0.2;
    harness.Frames(5);
    EXPECT_EQ(harness.Backend().PicturesDrawn(), 1);
    image.texture = SolidPicture(10, 10, RED);
    EXPECT_EQ(harness.Screenshot()->GetPixel(0, 0), RED);
    image.x = 50;
    EXPECT_EQ(harness.Screenshot()->GetPixel(0, 0), BLACK);
}

TEST_F(DrawingTest, AFlattenedContainerLooksTheSameAndFollowsItsContent) {
    Container stack;
    Image above;
    stage.AddChild(stack);
    stack.x = stack.y = 20;
    stack.AddChild(image);
    stack.AddChild(above);
    image.texture = SolidPicture(10, 10, 0xC0FF0000);
    above.texture = SolidPicture(10, 10, 0x800000FF);
    // The upper picture covers 15 to 24 on the stage and the lower one 20 to 29. The diagonal from
    // 10 to 34 thus crosses bare stage, each picture alone and both blended, with a tolerance of 3
    // for rounding.
    above.x = above.y = -5;
    const Texture layered = harness.Screenshot();
    stack.Flatten();
    const Texture flat = harness.Screenshot();
    for (int i = 10; i < 35; ++i) {
        for (const int shift : {0, 8, 16}) {
            EXPECT_NEAR(flat->GetPixel(i, i) >> shift & 0xFF, layered->GetPixel(i, i) >> shift & 0xFF, 3) << i;
        }
    }
    above.texture = SolidPicture(10, 10, GREEN);
    EXPECT_EQ(harness.Screenshot()->GetPixel(22, 22), GREEN);
    above.SetScale(2); // cannot be merged
    // At double size the upper picture reaches to 34. Pixel 33 lies beyond both its old edge and
    // the lower picture, so green there can come only from the new scale.
    EXPECT_GT(harness.Screenshot()->GetPixel(33, 33) >> 8 & 0xFF, 250);
}

TEST_F(DrawingTest, AScaledCircleCoversItsArea) {
    Shape dot;
    dot.graphics.FillCircle({0, 0}, 2, 0x0000FF);
    dot.x = dot.y = 100;
    dot.SetScale(20);
    stage.AddChild(dot);
    double area = 0;
    const Texture screen = harness.Screenshot();
    for (const Argb pixel : screen->Pixels()) {
        // Pixels on the rim count by the share of them that is covered. The radius is 2 * 20 = 40,
        // and a circle cut as an inscribed polygon of 16 sides would cover only 97.4 percent and
        // fail.
        area += (pixel & 0xFF) / 255.0;
    }
    EXPECT_NEAR(area / (std::numbers::pi * 40 * 40), 1, 0.02);
}

TEST_F(DrawingTest, AClearedShapeShowsOnlyWhatIsFilledAfterwards) {
    Shape shape;
    stage.AddChild(shape);
    shape.graphics.FillPolygon(std::array<Point, 3>{{{10, 10}, {60, 10}, {10, 60}}}, 0xFF0000);
    shape.graphics.FillRect({100, 100, 40, 40}, 0x00FF00);
    Texture screen = harness.Screenshot();
    EXPECT_EQ(screen->GetPixel(15, 15), RED);
    EXPECT_EQ(screen->GetPixel(120, 120), GREEN);

    shape.graphics.Clear();
    EXPECT_TRUE(shape.graphics.IsEmpty());
    shape.graphics.FillPolygon(std::array<Point, 3>{{{150, 10}, {190, 10}, {150, 50}}}, 0x0000FF);
    screen = harness.Screenshot();
    EXPECT_EQ(screen->GetPixel(155, 15), BLUE);
    EXPECT_EQ(screen->GetPixel(15, 15), BLACK);
    EXPECT_EQ(screen->GetPixel(120, 120), BLACK);
    // The bounds forget the cleared shapes too, and span only the new triangle, from 150 to 190
    // and from 10 to 50.
    EXPECT_EQ(shape.graphics.Bounds(), (Rect{150, 10, 40, 40}));
}

TEST_F(DrawingTest, AnAutoSizedTextKeepsItsAnchorAndEqualTextsShareOnePicture) {
    const auto font = harness.GetRuntime().GetPackage().DeviceFont("Arial Bold");
    TextField field;
    field.defaultFormat = {.font = font, .size = 20};
    field.autoSize = AutoSize::RIGHT;
    field.SetText("1");
    const Rect before = field.Bounds();
    field.SetText("1000\n0");
    EXPECT_EQ(field.Bounds().Right(), before.Right());
    EXPECT_GT(field.Width(), 3 * (before.width - 2 * TextBlock::MARGIN));
    // One line is as high as its text plus two margins, so two lines make 2 * (height - margin):
    // the text doubles but the margins do not.
    EXPECT_EQ(field.Height(), 2 * (before.height - TextBlock::MARGIN));

    EXPECT_EQ(font->Layout("same", {.size = 20}), font->Layout("same", {.size = 20}));
    // Colour is part of what makes two texts equal.
    EXPECT_NE(font->Layout("same", {.size = 20}), font->Layout("same", {.size = 20, .color = 1}));
}

TEST(ResampleTest, ClearPixelsLendNoColourAndShedPixelsComeBack) {
    const Texture source = std::make_shared<PixelBuffer>(Size{2, 1}, std::vector<Argb>{RED, 0x0000FF00});
    const Texture scaled = Resample(source, {8, 3});
    scaled->Shed();
    EXPECT_EQ(scaled->GetPixel(0, 1), RED);
    // The clear pixel holds green that must not bleed into the blend: only the opacity fades
    // towards it, while the colour stays pure red.
    EXPECT_EQ(scaled->GetPixel(4, 1) & 0xFFFFFF, 0xFF0000);
    // Columns 3 and 4 lie equally far from the seam, so their opacities add up to one full 255.
    EXPECT_NEAR((scaled->GetPixel(3, 1) >> 24) + (scaled->GetPixel(4, 1) >> 24), 255, 1);
    EXPECT_EQ(scaled->GetPixel(7, 1), 0);
}

} // namespace
} // namespace brisel::platform

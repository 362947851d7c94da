// Saved images: copying them back, and exclusive or twice restoring the picture.
#include <cstdint>
#include <vector>

#include "graphics_test_support.h"

namespace {

// Sixteen colours in stripes, so that a mixed-up pixel shows.
void DrawStripes() {
  for (int y = 0; y <= GetMaxY(); ++y) {
    for (int x = 0; x <= GetMaxX(); ++x) PutPixel(x, y, (x / 3 + y) % 16);
  }
}

// Both corners belong to the rectangle. The result is a copy of its own, so drawing over the
// screen afterwards leaves it unchanged.
std::vector<uint8_t> Saved(int x1, int y1, int x2, int y2) {
  std::vector<uint8_t> image(ImageSize(x1, y1, x2, y2));
  GetImage(x1, y1, x2, y2, image.data());
  return image;
}

TEST_F(GraphicsTest, ImageSizeHoldsEveryPixelOfTheRectangle) {
  // Subtracting the size of a one-pixel image cancels any fixed overhead, which leaves one byte
  // for each further pixel.
  EXPECT_EQ(ImageSize(10, 10, 30, 10) - ImageSize(0, 0, 0, 0), 21u - 1u);
  EXPECT_EQ(ImageSize(218, 198, 422, 302) - ImageSize(0, 0, 0, 0), 205u * 105u - 1u);
  EXPECT_EQ(ImageSize(30, 40, 10, 20), ImageSize(10, 20, 30, 40));
}

TEST_F(GraphicsTest, CopiedImagePutsBackTheSavedPixels) {
  DrawStripes();
  const auto before = TheMachine().graphics.pixels;
  const auto image = Saved(218, 198, 422, 302);
  SetFillStyle(kSolidFill, 1);
  // Reaches 18 pixels beyond the saved rectangle on every side, so a copy that is too large or
  // misplaced shows in the margin.
  Bar(200, 180, 440, 320);
  PutImage(218, 198, image.data(), kCopyPut);
  for (int y = 180; y <= 320; ++y) {
    for (int x = 200; x <= 440; ++x) {
      const bool saved = x >= 218 && x <= 422 && y >= 198 && y <= 302;
      ASSERT_EQ(GetPixel(x, y), saved ? before[y * 640 + x] : 1) << x << "," << y;
    }
  }
}

TEST_F(GraphicsTest, ExclusiveOrTwiceRestoresThePictureAlsoAtTheEdges) {
  SetColor(15);
  Line(50, 240, 70, 240);
  const auto bar = Saved(50, 240, 70, 240);  // the crosshair's bar: 21 white pixels
  DrawStripes();
  const auto before = TheMachine().graphics.pixels;
  // The bar is 21 pixels wide: at -15 its last 6 columns are visible, at 630 its first 10, at
  // -1000 none.
  for (int x : {300, -15, 630, -1000}) {
    for (int y : {100, 0, 479, 5000}) {
      PutImage(x, y, bar.data(), kXorPut);
      // Without this check a PutImage that draws nothing would pass too. Here the stripe colour is
      // (305 / 3 + 100) % 16 = 9, and 9 ^ 15 gives 6.
      if (x == 300 && y == 100) {
        EXPECT_EQ(GetPixel(305, 100), before[100 * 640 + 305] ^ 15);
      }
      PutImage(x, y, bar.data(), kXorPut);
      ASSERT_TRUE(TheMachine().graphics.pixels == before) << x << "," << y;
    }
  }
}

TEST_F(GraphicsTest, ImageTakenPartlyOffTheScreenHoldsBlackThere) {
  SetFillStyle(kSolidFill, 6);
  Bar(0, 0, 639, 479);
  const auto image = Saved(-5, -5, 4, 4);
  StartGraphics();
  // Screen pixel (0, 0) is at offset 5 in the 10 x 10 image, so it lands on (105, 105) and 5 x 5
  // pixels keep colour 6.
  PutImage(100, 100, image.data(), kCopyPut);
  EXPECT_EQ(GetPixel(104, 104), 0);
  EXPECT_EQ(GetPixel(105, 105), 6);
  EXPECT_EQ(GetPixel(109, 109), 6);
  EXPECT_EQ(CountPixels(6), 25);
}

}  // namespace

// Image ports at the depths Cairo cannot draw into: worked pixels, written by hand, for every layout.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "framework/drawing/pictures/image.h"
#include "surface_fixture.h"

namespace Tarvo {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Sample16(std::uint16_t value) {
  Bytes bytes(2);
  std::memcpy(bytes.data(), &value, 2);
  return bytes;
}

Bytes Word32(std::uint32_t value) {
  Bytes bytes(4);
  std::memcpy(bytes.data(), &value, 4);
  return bytes;
}

Bytes PixelAt(CImage& image, int x, int y) {
  CDisplayPixmap& pixmap = image.GetDisplayPixmap();
  const std::int32_t size = pixmap.GetDepth() / 8;
  const std::uint8_t* at = pixmap.GetBaseAddress() + y * pixmap.GetRowBytes() + x * size;
  return Bytes(at, at + size);
}

void SetEveryPixel(CImage& image, const Bytes& pixel) {
  CDisplayPixmap& pixmap = image.GetDisplayPixmap();
  for (int y = 0; y < pixmap.GetHeight(); ++y)
    for (int x = 0; x < pixmap.GetWidth(); ++x)
      std::memcpy(pixmap.GetBaseAddress() + y * pixmap.GetRowBytes() + x * pixel.size(), pixel.data(), pixel.size());
}

// The word a snapshot of the port shows at (x, y).
std::uint32_t SnapshotPixel(CImage& image, int x, int y) {
  cairo_surface_t* snapshot = image.CreateImage(true);
  EXPECT_NE(snapshot, nullptr);
  if (snapshot == nullptr) return 0;
  cairo_surface_flush(snapshot);
  std::uint32_t word;
  std::memcpy(&word, cairo_image_surface_get_data(snapshot) + y * cairo_image_surface_get_stride(snapshot) + 4 * x, 4);
  cairo_surface_destroy(snapshot);
  return word;
}

struct DepthCase {
  const char* name;
  std::int32_t model;
  std::int32_t depth;
  Bytes background;  // stored before the context is made; kept where nothing is drawn
  Bytes drawn;       // 0x3366CC as the layout stores it
};

// 0x3366CC is red 51, green 102, blue 204. In 5 bits: 51 x 31 / 255 = 6.2, 102 x 31 / 255 = 12.4 and
// 204 x 31 / 255 = 24.8 round to 6, 12, 25: 6 << 10 | 12 << 5 | 25 = 0x1999. Its grey is 0.299 x 51 + 0.587 x 102
// + 0.114 x 204 = 98.379: 98 in 8 bits, 98.379 x 257 = 25283.4 in 16. The 16-bit grey background 1000 is no
// multiple of 257 and the colour background 0xFFFF has the unused bit set: both must stay as they are.
const DepthCase kDepths[] = {
    {"colour 16", CImagePort::kRGBModel, 16, Sample16(0xFFFF), Sample16(0x1999)},
    {"colour 24", CImagePort::kRGBModel, 24, Bytes{1, 2, 3}, Bytes{0x33, 0x66, 0xCC}},
    {"colour 32", CImagePort::kRGBModel, 32, Word32(0), Word32(0xFF3366CC)},
    {"grey 8", CImagePort::kGrayModel, 8, Bytes{7}, Bytes{98}},
    {"grey 16", CImagePort::kGrayModel, 16, Sample16(1000), Sample16(25283)},
};

TEST(ImageDepths, AFilledRectangleLandsInTheTopLeftQuarterOfThePixmapsOwnBytes) {
  for (const DepthCase& c : kDepths) {
    SCOPED_TRACE(c.name);
    CImage image(c.model, c.depth, 10, 10);
    SetEveryPixel(image, c.background);
    image.MakeContext();  // takes the pixels as they are now
    ASSERT_NE(image.GetGraphicsContext(), nullptr);
    image.FillRect(CRectL{0, 0, 5, 5}, CBrush(0x3366CC, kCopyTransfer));
    // The drawing has ended: the pixmap holds it without any further call.
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x)
        ASSERT_EQ(PixelAt(image, x, y), x < 5 && y < 5 ? c.drawn : c.background) << x << "," << y;
  }
}

TEST(ImageDepths, StoredPixelsWidenToTheNearestEightBitValues) {
  struct Case {
    const char* name;
    std::int32_t model;
    std::int32_t depth;
    Bytes stored;
    std::uint32_t shown;
  };
  // 5 bits widen by v x 255 / 31 rounded: 31 -> 255, 16 -> 131.6 = 132, 1 -> 8.2 = 8, 15 -> 123.4 = 123.
  // 16-bit grey narrows by v / 257 rounded: 257 -> 1, 128 -> 0.498 = 0, 129 -> 0.502 = 1.
  const Case cases[] = {
      {"white 16", CImagePort::kRGBModel, 16, Sample16(0x7FFF), 0xFFFFFFFF},
      {"unused bit", CImagePort::kRGBModel, 16, Sample16(0x8000), 0xFF000000},
      {"16, 1, 15", CImagePort::kRGBModel, 16, Sample16(16 << 10 | 1 << 5 | 15), 0xFF84087B},
      {"bytes 24", CImagePort::kRGBModel, 24, Bytes{0x12, 0x34, 0x56}, 0xFF123456},
      {"grey 8", CImagePort::kGrayModel, 8, Bytes{0x80}, 0xFF808080},
      {"grey 257", CImagePort::kGrayModel, 16, Sample16(257), 0xFF010101},
      {"grey 128", CImagePort::kGrayModel, 16, Sample16(128), 0xFF000000},
      {"grey 129", CImagePort::kGrayModel, 16, Sample16(129), 0xFF010101},
      {"grey 65535", CImagePort::kGrayModel, 16, Sample16(65535), 0xFFFFFFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CImage image(c.model, c.depth, 3, 2);
    SetEveryPixel(image, c.stored);
    image.MakeContext();
    EXPECT_EQ(SnapshotPixel(image, 2, 1), c.shown);
    EXPECT_EQ(PixelAt(image, 2, 1), c.stored);  // reading writes nothing back over undrawn pixels
  }
}

TEST(ImageDepths, DrawnColoursNarrowToTheNearestStoredValue) {
  struct Case {
    const char* name;
    std::int32_t model;
    std::int32_t depth;
    std::uint32_t colour;
    Bytes stored;
    std::uint32_t shownAfter;  // what later drawing blends with
  };
  // 8-bit 4 x 31 / 255 = 0.49 -> 0, 5 -> 0.61 -> 1, 132 -> 16.05 -> 16; grey of pure red 0.299 x 255 = 76.2,
  // green 149.7, blue 29.1; 16-bit grey of red 76.245 x 257 = 19595.0.
  const Case cases[] = {
      {"white", CImagePort::kRGBModel, 16, 0xFFFFFF, Sample16(0x7FFF), 0xFFFFFFFF},
      {"4, 5, 132", CImagePort::kRGBModel, 16, 0x040584, Sample16(0 << 10 | 1 << 5 | 16), 0xFF000884},
      {"red", CImagePort::kGrayModel, 8, 0xFF0000, Bytes{76}, 0xFF4C4C4C},
      {"green", CImagePort::kGrayModel, 8, 0x00FF00, Bytes{150}, 0xFF969696},
      {"blue", CImagePort::kGrayModel, 8, 0x0000FF, Bytes{29}, 0xFF1D1D1D},
      {"grey stays", CImagePort::kGrayModel, 8, 0x5A5A5A, Bytes{0x5A}, 0xFF5A5A5A},
      {"red 16", CImagePort::kGrayModel, 16, 0xFF0000, Sample16(19595), 0xFF4C4C4C},
      {"white 16", CImagePort::kGrayModel, 16, 0xFFFFFF, Sample16(65535), 0xFFFFFFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CImage image(c.model, c.depth, 2, 2);
    image.FillRect(CRectL{0, 0, 2, 2}, CBrush(c.colour, kCopyTransfer));
    EXPECT_EQ(PixelAt(image, 1, 1), c.stored);
    EXPECT_EQ(SnapshotPixel(image, 1, 1), c.shownAfter);
  }
}

TEST(ImageDepths, DrawingStraightIntoTheContextReachesThePixelsWhenTheyAreRead) {
  CImage image(CImagePort::kRGBModel, 24, 4, 4);
  SetEveryPixel(image, Bytes{0, 0, 0});
  image.MakeContext();
  cairo_t* context = image.GetGraphicsContext();
  ASSERT_NE(context, nullptr);
  cairo_set_source_rgb(context, 1, 0, 0);
  cairo_rectangle(context, 1, 1, 1, 1);
  cairo_fill(context);
  EXPECT_EQ(PixelAt(image, 1, 1), (Bytes{0, 0, 0}));  // no drawing of the port's has ended yet
  image.Flush();
  EXPECT_EQ(PixelAt(image, 1, 1), (Bytes{0xFF, 0, 0}));

  // The display pixmap's own image of 24-bit pixels is an opaque copy, taken after the port wrote its drawing back.
  cairo_rectangle(context, 2, 2, 1, 1);
  cairo_fill(context);
  CDisplayPixmap& pixmap = image.GetDisplayPixmap();
  cairo_surface_t* copy = pixmap.CreateImage(false);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(PixelAt(image, 2, 2), (Bytes{0xFF, 0, 0}));
  EXPECT_NE(cairo_image_surface_get_data(copy), pixmap.GetBaseAddress());
  EXPECT_EQ(cairo_image_surface_get_format(copy), CAIRO_FORMAT_RGB24);
  std::uint32_t word;
  std::memcpy(&word, cairo_image_surface_get_data(copy) + 2 * cairo_image_surface_get_stride(copy) + 8, 4);
  EXPECT_EQ(word, 0xFFFF0000u);
  cairo_surface_destroy(copy);

  // A drawing of the port writes back at once also where the origin has moved: port (23, 33) is pixel (3, 3).
  image.SetOrigin(CPointL{20, 30});
  image.FillRect(CRectL{23, 33, 24, 34}, CBrush(0x00FF00, kCopyTransfer));
  EXPECT_EQ(PixelAt(image, 3, 3), (Bytes{0, 0xFF, 0}));
}

TEST(ImageDepths, EightBitGreyAndTwentyFourBitColourPixmapsGiveImagesOfTheirPixels) {
  CDisplayPixmap grey(8, 3, 2);
  grey.GetBaseAddress()[grey.GetRowBytes() + 2] = 0x40;
  CDisplayPixmap colour(24, 3, 2);
  std::uint8_t* last = colour.GetBaseAddress() + colour.GetRowBytes() + 6;
  last[0] = 0x10;
  last[1] = 0x20;
  last[2] = 0x30;
  const struct {
    CDisplayPixmap* pixmap;
    std::uint32_t shown;
  } cases[] = {{&grey, 0xFF404040}, {&colour, 0xFF102030}};
  for (const auto& c : cases) {
    cairo_surface_t* image = c.pixmap->CreateImage(true);
    ASSERT_NE(image, nullptr) << c.pixmap->GetDepth();
    EXPECT_EQ(cairo_image_surface_get_width(image), 3);
    EXPECT_EQ(cairo_image_surface_get_height(image), 2);
    std::uint32_t word;
    std::memcpy(&word, cairo_image_surface_get_data(image) + cairo_image_surface_get_stride(image) + 8, 4);
    EXPECT_EQ(word & 0xFFFFFF, c.shown & 0xFFFFFF) << c.pixmap->GetDepth();
    cairo_surface_destroy(image);
  }
}

TEST(ImageDepths, ResizingKeepsDrawingInThePixmapAndCopiesComeThroughTheSnapshot) {
  CImage image(CImagePort::kGrayModel, 16, 4, 4);
  image.SetPixmapBounds(CRectL{0, 0, 12, 6});
  ASSERT_NE(image.GetGraphicsContext(), nullptr);
  image.FillRect(CRectL{0, 0, 12, 6}, CBrush(kBlackColor, kCopyTransfer));
  image.FillRect(CRectL{10, 4, 12, 6}, CBrush(kWhiteColor, kCopyTransfer));
  EXPECT_EQ(PixelAt(image, 11, 5), Sample16(65535));
  EXPECT_EQ(PixelAt(image, 9, 5), Sample16(0));
  testing::SurfaceFixture fixture(20, 20);
  fixture.Clear(0xFF0000FF);
  fixture.Port().CopyBits(image, CRectL{8, 4, 12, 6}, CRectL{0, 0, 4, 2});
  EXPECT_EQ(fixture.Pixel(3, 1), 0xFFFFFFFFu);
  EXPECT_EQ(fixture.Pixel(0, 0), 0xFF000000u);
  EXPECT_EQ(fixture.Pixel(4, 2), 0xFF0000FFu);
}

}  // namespace
}  // namespace Tarvo

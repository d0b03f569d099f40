/*
 * Tests drawing through ports. The PortImages group draws pictures, pixmaps, masks and theme parts
 * on a white SurfaceFixture and compares the set of changed pixels, and some colours, with what is
 * expected. The ImagePort group draws into a CImage or a CDisplayPixmap attached to a port and
 * reads the pixel memory itself. Rectangles are left, top, right, bottom, with right and bottom
 * outside. Nearly every draw gets a new fixture, because Changed() would otherwise hold the pixels
 * of earlier draws too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/files/file_location.h"
#include "framework/drawing/pictures/graphic.h"
#include "framework/drawing/pictures/image.h"
#include "framework/drawing/pictures/picture.h"
#include "pictures/picture_fixture.h"
#include "surface_fixture.h"

namespace Tarvo {
namespace {

using testing::PixelsOf;
using testing::SurfaceFixture;

constexpr std::uint32_t kWhite = 0xFFFFFFFF;

double RoundDown(double value) { return std::floor(value); }
double RoundHalfUp(double value) { return std::floor(value + 0.5); }

// An 8-bit pixmap whose every pixel has the given samples, one per plane.
CMemoryPixmap Solid(std::int32_t width, std::int32_t height, std::initializer_list<std::uint8_t> samples) {
  // The number of values in the list sets the number of planes.
  CMemoryPixmap pixmap(8, width, height, static_cast<std::int32_t>(samples.size()), 4, 0);
  int plane = 0;
  for (std::uint8_t value : samples) {
    // Planes lie one after another, each GetRowBytes() x height bytes long. The fill covers whole
    // rows, including any bytes past the width, and plane++ moves on once per sample.
    std::uint8_t* base = pixmap.GetBaseAddress() + plane++ * pixmap.GetRowBytes() * height;
    std::fill(base, base + pixmap.GetRowBytes() * height, value);
  }
  return pixmap;
}

TEST(PortImages, APictureIsPlacedOnItsAnchorByTheCallersRounding) {
  testing::Process();
  testing::ScratchResources resources;
  resources.Add("PNGf", 0, "Block", testing::SolidPng(21, 11, 0, 0, /*rgb=*/true));
  resources.Open();
  const CPicture block(FromUtf8("Block"));
  ASSERT_TRUE(block.IsLoaded());
  SurfaceFixture down(200, 100);
  // The offset from the anchor is rounded, not the final position. 21 x 0.5 = 10.5 rounds down to
  // 10, so left is 100 - 10 = 90; 11 x 0.5 = 5.5 gives 5, so top is 45. Rounding half up gives 11
  // and 6, hence 89 and 44. Rounding the position 89.5 down would have given 89 instead of 90.
  down.Port().DrawPicture(block, CPointL{100, 50}, RoundDown, 0.5, 0.5);
  EXPECT_EQ(down.Changed(), PixelsOf(90, 45, 111, 56));
  SurfaceFixture halfUp(200, 100);
  halfUp.Port().DrawPicture(block, CPointL{100, 50}, RoundHalfUp, 0.5, 0.5);
  EXPECT_EQ(halfUp.Changed(), PixelsOf(89, 44, 110, 55));
}

TEST(PortImages, TheDeviceScaleChoosesWhichPixmapOfAPictureIsDrawn) {
  testing::Process();
  testing::ScratchResources resources;
  // The 1x pixmaps are black and the 2x ones gray 200, which is 0xC8, so the colour of one pixel
  // tells which pixmap was drawn.
  resources.Add("PNGf", 0, "Both", testing::SolidPng(4, 3, 0, 0, true));
  resources.Add("HNGf", 0, "Both", testing::SolidPng(8, 6, 200, 0, true));
  resources.Add("PNGf", 0, "Low", testing::SolidPng(4, 3, 0, 0, true));
  resources.Add("HNGf", 0, "High", testing::SolidPng(8, 6, 200, 0, true));
  resources.Open();
  const CRectL rect{0, 0, 4, 3};
  struct Case {
    const char* name;
    double scale;
    std::uint32_t pixel;
  };
  // Scale 2 takes the 2x pixmap when there is one; scale 1 takes the 1x pixmap, or the 2x one scaled down.
  for (const Case& c : {Case{"Both", 2, 0xFFC8C8C8}, Case{"Both", 1, 0xFF000000}, Case{"Low", 2, 0xFF000000},
                        Case{"High", 1, 0xFFC8C8C8}, Case{"High", 2, 0xFFC8C8C8}}) {
    SurfaceFixture fixture(10, 10, c.scale);
    fixture.Port().DrawPicture(CPicture(FromUtf8(c.name)), rect);
    // Changed() and Pixel() count device pixels: at scale 2 the 4 x 3 rectangle covers 8 x 6 of
    // them, whichever pixmap fills it.
    const int side = static_cast<int>(c.scale);
    EXPECT_EQ(fixture.Changed(), PixelsOf(0, 0, 4 * side, 3 * side)) << c.name << " at " << c.scale;
    EXPECT_EQ(fixture.Pixel(1, 1), c.pixel) << c.name << " at " << c.scale;
  }
  SurfaceFixture none(10, 10, 2);
  none.Port().DrawPicture(CPicture(FromUtf8("Absent")), rect);
  EXPECT_TRUE(none.Changed().empty());
}

TEST(PortImages, APictureKeepsItsSurfaceUntilItIsFaded) {
  testing::Process();
  testing::ScratchResources resources;
  resources.Add("PNGf", 0, "Shade", testing::SolidPng(2, 2, 0, 255));
  resources.Open();
  CPicture shade(FromUtf8("Shade"));
  const CPicture kept = shade;
  // The surface is made once and kept with the pixmap, so asking again, or asking a copy, must
  // return the same pointer. The pointer is only borrowed: the test does not destroy it.
  cairo_surface_t* surface = shade.GetSurface(false);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(shade.GetSurface(false), surface);
  EXPECT_EQ(kept.GetSurface(true), surface);  // shared with the copy; no 2x pixmap, so the 1x one
  // After a fade the old surface no longer matches the pixels. The faded picture must draw from a
  // new one, or it would still come out solid black, while the copy keeps both its pixels and its
  // surface.
  shade.Fade(0.4);
  SurfaceFixture faded(4, 4);
  faded.Port().DrawPicture(shade, CRectL{0, 0, 2, 2});
  EXPECT_EQ(faded.Pixel(0, 0), 0xFF999999u);  // black at alpha 102 over white: 255 - 102 = 153
  SurfaceFixture whole(4, 4);
  whole.Port().DrawPicture(kept, CRectL{0, 0, 2, 2});
  EXPECT_EQ(whole.Pixel(0, 0), 0xFF000000u);
  EXPECT_EQ(kept.GetSurface(false), surface);
}

TEST(PortImages, PixmapsDrawOpaqueOrWithTheirAlphaByPlaneCount) {
  struct Case {
    CMemoryPixmap pixmap;
    std::uint32_t pixel;
  };
  // The plane count decides the meaning: 1 is gray, 2 gray and alpha, 3 RGB, 4 RGB and alpha. In
  // the last case red stays 255 over white, while green and blue become 255 - 128 = 127, or 0x7F.
  Case cases[] = {
      {Solid(3, 3, {90}), 0xFF5A5A5A},
      {Solid(3, 3, {0, 128}), 0xFF7F7F7F},  // half black over white
      {Solid(3, 3, {10, 20, 30}), 0xFF0A141E},
      {Solid(3, 3, {255, 0, 0, 128}), 0xFFFF7F7F},
  };
  for (Case& c : cases) {
    SurfaceFixture fixture(12, 12);
    fixture.Port().DrawPixmap(c.pixmap, c.pixmap.GetBounds(), CRectL{2, 2, 8, 8});  // scaled up twice
    EXPECT_EQ(fixture.Changed(), PixelsOf(2, 2, 8, 8)) << c.pixmap.GetPlaneCount();
    EXPECT_EQ(fixture.Pixel(5, 5), c.pixel) << c.pixmap.GetPlaneCount();
  }
  SurfaceFixture fixture(12, 12);
  // Neither a pixmap of five planes nor an empty source rectangle draws anything. Both calls can
  // share one fixture because it must stay untouched.
  const CMemoryPixmap five = Solid(2, 2, {1, 2, 3, 4, 5});
  fixture.Port().DrawPixmap(five, five.GetBounds(), CRectL{0, 0, 4, 4});
  fixture.Port().DrawPixmap(cases[0].pixmap, CRectL{}, CRectL{0, 0, 4, 4});
  EXPECT_TRUE(fixture.Changed().empty());
}

TEST(PortImages, AMaskFillsTheBrushWhereItIsSetOrWhereItIsClearWhenInverted) {
  CMemoryPixmap mask = Solid(4, 2, {0, 0});
  for (int y = 0; y < 2; ++y) {
    // Plane 1, the alpha, starts after the two rows of plane 0, hence GetRowBytes() x 2. Only this
    // plane is changed; the gray plane stays 0 everywhere.
    std::uint8_t* alpha = mask.GetBaseAddress() + mask.GetRowBytes() * 2 + y * mask.GetRowBytes();
    alpha[0] = alpha[1] = 255;  // the left half is set
  }
  const CBrush black(kBlackColor, kCopyTransfer);
  for (bool invert : {false, true}) {
    SurfaceFixture fixture(20, 10);
    // The port gets a green brush while the fill is given a black one. A black pixel then proves
    // that the argument was used, and SharesRecordWith checks that the port has the same brush
    // record again, not just an equal colour.
    const CBrush own(0x00FF00, kCopyTransfer);
    fixture.Port().SetBrush(own, false);
    fixture.Port().FillThroughMask(mask, mask.GetBounds(), CRectL{0, 0, 8, 4}, black, invert);
    // The 4 x 2 mask is stretched to 8 x 4, so its two set columns cover x 0 to 3 and the two
    // clear ones x 4 to 7.
    EXPECT_EQ(fixture.Changed(), invert ? PixelsOf(4, 0, 8, 4) : PixelsOf(0, 0, 4, 4)) << invert;
    EXPECT_EQ(fixture.Pixel(invert ? 6 : 1, 1), 0xFF000000u);
    EXPECT_TRUE(fixture.Port().GetBrush().SharesRecordWith(own));  // the port's brush is put back
  }
}

TEST(PortImages, TheFocusRingIsDrawnOutsideTheContentAndUnknownPartsDrawNothing) {
  SurfaceFixture fixture(30, 30);
  // With false as the last argument the rectangle is the outer one, and the content is what
  // remains inside the outset: 0 + 4 = 4 to 20 - 4 = 16. With true, as below, the rectangle is the
  // content itself, and both calls must give the same ring.
  fixture.Port().DrawThemePart(CRectL{0, 0, 20, 20}, 1, 1, false);  // the focus-ring outset is 4
  // The ring is three pixels wide: it runs from 1 to 19 with the content from 4 to 16 cut out,
  // which leaves one pixel free at the outer edge.
  std::set<std::pair<int, int>> ring = PixelsOf(1, 1, 19, 19);
  for (const auto& pixel : PixelsOf(4, 4, 16, 16)) ring.erase(pixel);
  EXPECT_EQ(fixture.Changed(), ring);
  SurfaceFixture content(30, 30);
  content.Port().DrawThemePart(CRectL{4, 4, 16, 16}, 1, 1, true);
  EXPECT_EQ(content.Changed(), ring);
  // Kinds 1 to 9 draw something; the values just outside that range and a negative one must be
  // ignored.
  for (std::int32_t kind : {0, 10, -3}) {
    SurfaceFixture nothing(30, 30);
    nothing.Port().DrawThemePart(CRectL{0, 0, 20, 20}, kind, 1, false);
    EXPECT_TRUE(nothing.Changed().empty()) << kind;
  }
  for (std::int32_t kind = 2; kind <= 9; ++kind) {
    SurfaceFixture part(30, 30);
    part.Port().DrawThemePart(CRectL{2, 2, 24, 24}, kind, 1, false);
    const auto changed = part.Changed();
    EXPECT_FALSE(changed.empty()) << kind;
    // A part may reach one pixel beyond its rectangle on each side: 2 - 1 = 1 is the lowest
    // coordinate allowed and 24 the highest.
    for (const auto& [x, y] : changed) EXPECT_TRUE(x >= 1 && y >= 1 && x < 25 && y < 25) << kind;
  }
}

TEST(PortImages, BothGroupBoxesAreTheOpaquePrimaryBox) {
  SurfaceFixture primary(30, 30);
  primary.Port().DrawThemePart(CRectL{2, 2, 24, 24}, 6, 1, false);
  SurfaceFixture secondary(30, 30);
  secondary.Port().DrawThemePart(CRectL{2, 2, 24, 24}, 7, 1, false);
  EXPECT_EQ(secondary.Changed(), primary.Changed());
  // The two sets of changed pixels could agree for bare frames as well, so a point well inside is
  // checked for being filled and for its colour.
  EXPECT_TRUE(secondary.Changed().count({12, 12}));  // the inside is filled, not only the frame
  EXPECT_EQ(secondary.Pixel(12, 12), primary.Pixel(12, 12));
}

// The image's pixel as a native word, 0xAARRGGBB premultiplied.
std::uint32_t ImagePixel(CImage& image, int x, int y) {
  // Works only for a 32-bit pixmap that has its pixels, since it steps 4 bytes per pixel and
  // checks neither the depth nor the coordinates.
  CDisplayPixmap& pixmap = image.GetDisplayPixmap();
  return *reinterpret_cast<const std::uint32_t*>(pixmap.GetBaseAddress() + y * pixmap.GetRowBytes() + 4 * x);
}

TEST(ImagePort, DrawingLandsInThePixmapsPixelsYDown) {
  CImage image(CImagePort::kRGBModel, 32, 10, 10);
  ASSERT_NE(image.GetGraphicsContext(), nullptr);
  CDisplayPixmap& pixels = image.GetDisplayPixmap();
  std::fill(pixels.GetBaseAddress(), pixels.GetBaseAddress() + pixels.GetImageBytes(),
            0);  // new pixels are not cleared
  // The brush colour 0x3366CC must arrive as 0xFF3366CC, with full alpha. Only the first five rows
  // in memory may change, which shows that y = 0 is the first row and that y grows downwards.
  image.FillRect(CRectL{0, 0, 5, 5}, CBrush(0x3366CC, kCopyTransfer));
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      EXPECT_EQ(ImagePixel(image, x, y), x < 5 && y < 5 ? 0xFF3366CCu : 0u) << x << "," << y;
    }
  }
  image.SetOrigin(CPointL{20, 30});
  EXPECT_EQ(image.GetDisplayPixmap().GetOrigin(), (CPointL{20, 30}));
  CRectL bounds;
  image.GetPixmapBounds(bounds);
  EXPECT_EQ(bounds, (CRectL{20, 30, 30, 40}));
  // Drawing follows the origin: (20, 30) is the first pixel.
  image.FillRect(CRectL{29, 39, 30, 40}, CBrush(kBlackColor, kCopyTransfer));
  // Port point (29, 39) less the origin (20, 30) is pixel (9, 9), the last one of the pixmap.
  EXPECT_EQ(ImagePixel(image, 9, 9), 0xFF000000u);
}

TEST(ImagePort, OnlyTheDepthsOfEachColourModelGetAContext) {
  // Model 5 differs from both named models: at depth 16 it gets no context where RGB does, and at
  // 32 it gets one where gray does not.
  const struct {
    std::int32_t model;
    std::int32_t depth;
    bool context;
  } cases[] = {{CImagePort::kRGBModel, 16, true},   {CImagePort::kRGBModel, 24, true},
               {CImagePort::kRGBModel, 32, true},   {CImagePort::kGrayModel, 8, true},
               {CImagePort::kGrayModel, 16, true},  {5, 32, true},
               {CImagePort::kGrayModel, 32, false}, {CImagePort::kGrayModel, 24, false},
               {CImagePort::kRGBModel, 8, false},   {5, 16, false}};
  for (const auto& c : cases) {
    CImage image(c.model, c.depth, 4, 4);
    EXPECT_EQ(image.GetGraphicsContext() != nullptr, c.context) << c.model << "/" << c.depth;
    cairo_surface_t* snapshot = image.CreateImage(true);
    EXPECT_EQ(snapshot != nullptr, c.context) << c.model << "/" << c.depth;
    // The caller owns the surface that CreateImage returns and must destroy it. It is null in the
    // same cases in which there is no context.
    if (snapshot != nullptr) cairo_surface_destroy(snapshot);
  }
  // A port takes only pixmaps of its own depth.
  CImagePort port(CImagePort::kRGBModel, 24);
  CDisplayPixmap pixmap(32, 4, 4);
  pixmap.SetPort(&port);
  EXPECT_EQ(port.GetGraphicsContext(), nullptr);
  pixmap.SetPort(nullptr);
  CImage resized(CImagePort::kRGBModel, 32, 4, 4);
  // The new size is 14 - (-2) = 16 by 9 - (-3) = 12. The image must have a context for the new
  // pixels too, and the point drawn below lies outside the old 4 x 4 area.
  resized.SetPixmapBounds(CRectL{-2, -3, 14, 9});
  ASSERT_NE(resized.GetGraphicsContext(), nullptr);
  EXPECT_EQ(resized.GetDisplayPixmap().GetSize(), (CPointL{16, 12}));
  // The pixmap moved, the port's origin did not: port point (13, 8) is still pixel (13, 8).
  resized.FillRect(CRectL{13, 8, 14, 9}, CBrush(kWhiteColor, kCopyTransfer));
  EXPECT_EQ(ImagePixel(resized, 13, 8), kWhite);
}

TEST(ImagePort, ADisplayPixmapAttachesToAPortAndLeavesWithoutItsPixels) {
  CImagePort port(CImagePort::kRGBModel, 32);
  CDisplayPixmap pixmap(32, 6, 4);
  // One call sets both links, pixmap to port and port to pixmap, and gives the port its context.
  // SetPort(nullptr) undoes all of this.
  pixmap.SetPort(&port);
  EXPECT_EQ(pixmap.GetPort(), &port);
  EXPECT_EQ(port.GetPixmap(), &pixmap);
  EXPECT_NE(port.GetGraphicsContext(), nullptr);
  CRectL frame;
  port.GetPortFrame(frame);
  EXPECT_EQ(frame, (CRectL{0, 0, 6, 4}));
  cairo_surface_t* shared = port.CreateImage(false);
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(cairo_image_surface_get_data(shared), pixmap.GetBaseAddress());  // over the pixels themselves
  // This surface points into the pixmap's own memory, so it is destroyed before the pixmap is
  // detached and gives up its pixels.
  cairo_surface_destroy(shared);
  pixmap.SetPort(nullptr);
  EXPECT_EQ(port.GetPixmap(), nullptr);
  EXPECT_EQ(port.GetGraphicsContext(), nullptr);
  EXPECT_EQ(pixmap.GetBaseAddress(), nullptr);
  EXPECT_EQ(port.CreateImage(true), nullptr);
  for (std::int32_t depth : {1, 4, 16}) EXPECT_EQ(CDisplayPixmap(depth, 4, 4).CreateImage(true), nullptr) << depth;
}

TEST(ImagePort, CopyBitsScalesAPartOfAnotherPort) {
  CImage image(CImagePort::kRGBModel, 32, 8, 8);
  // The white surround makes a wrong source rectangle visible. Only the red 2 x 2 square is
  // copied, scaled up to 4 x 4, and its corner pixel (13, 13) must be pure red with no white mixed
  // in.
  image.FillRect(CRectL{0, 0, 8, 8}, CBrush(kWhiteColor, kCopyTransfer));
  image.FillRect(CRectL{2, 2, 4, 4}, CBrush(0xFF0000, kCopyTransfer));
  SurfaceFixture fixture(20, 20);
  fixture.Port().CopyBits(image, CRectL{2, 2, 4, 4}, CRectL{10, 10, 14, 14});
  EXPECT_EQ(fixture.Changed(), PixelsOf(10, 10, 14, 14));
  EXPECT_EQ(fixture.Pixel(13, 13), 0xFFFF0000u);
  CImage none(CImagePort::kGrayModel, 32, 8, 8);  // makes no image: nothing happens
  SurfaceFixture untouched(20, 20);
  untouched.Port().CopyBits(none, CRectL{0, 0, 8, 8}, CRectL{0, 0, 8, 8});
  EXPECT_TRUE(untouched.Changed().empty());
}

TEST(ImagePort, ResetStateMovesThePixmapToTheNewOrigin) {
  CImage image(CImagePort::kRGBModel, 32, 8, 8);
  // Red is set first so that black afterwards shows the brush was reset.
  image.SetBrush(CBrush(0xFF0000, kCopyTransfer), false);
  image.ResetState(CPointL{2, 3}, CRegion(CRectL{0, 0, 4, 4}));
  EXPECT_EQ(image.GetDisplayPixmap().GetOrigin(), (CPointL{2, 3}));
  EXPECT_EQ(image.GetBrush().GetColour(), kBlackColor);
  CRegion clip;
  image.GetClip(clip);
  // The clip comes back as it was given: it is in port coordinates and is not shifted by the new
  // origin (2, 3).
  EXPECT_EQ(clip.GetBounds(), (CRectL{0, 0, 4, 4}));
}

// Even the default ID finds nothing, so callers of FindToolSet must be ready for a null result.
TEST(ImagePort, NoToolSetIsEverFound) { EXPECT_EQ(FindToolSet(GetDefaultToolSetID()), nullptr); }

}  // namespace
}  // namespace Tarvo

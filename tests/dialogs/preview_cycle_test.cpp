// The preview's fetch, run and blend cycle against a host whose requests are counted and whose answers are chosen.
#include "dialogs/preview/preview_cycle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <random>
#include <vector>

#include "abi/suites.h"
#include "dialogs/preview/preview_blend.h"
#include "dialogs/preview/preview_pixels.h"
#include "filters/common/preview_state.h"
#include "preview_host.h"

namespace Project {
namespace {

using testing::PreviewHost;

// Planes 0 to 6 start at 0, 50, 100, 150, 200, 250 and 44, all different, so a sample read from
// the wrong plane shows up as a wrong value.
std::uint8_t Pattern(std::int32_t x, std::int32_t y, std::int32_t plane) {
  return static_cast<std::uint8_t>((x * 7 + y * 13 + plane * 50) & 0xFF);
}

// Inverts the record's output rectangle from the delivered input, wherever the two lie.
class InvertingEngine : public PreviewEngine {
 public:
  explicit InvertingEngine(abi::FilterRecord& record, bool scaled = false) : record_(record), scaled_(scaled) {}

  // Decides whether the cycle runs the engine on the reduced image or at full size with the result
  // thinned afterwards. The tests choose it through the constructor.
  bool PreviewOnScaledImage() override { return scaled_; }
  bool GetEnginePreviewFlag() override { return flag; }
  void SetEnginePreviewFlag(bool on) override { flag = on; }
  void PreparePreview() override { ++prepared; }
  // Notes the flag and the input rate as they stand during the render, because the cycle may
  // change both before the test can look at them.
  void RenderPreview() override {
    ++renders;
    flagWhileRendering = flag;
    rateWhileRendering = record_.inputRate;
    const abi::Rect16& in = record_.inRect;
    const abi::Rect16& out = record_.outRect;
    // The plane bounds are inclusive, so 0 to 2 means three interleaved samples a pixel.
    const std::int32_t inPlanes = record_.inHiPlane - record_.inLoPlane + 1;
    const std::int32_t outPlanes = record_.outHiPlane - record_.outLoPlane + 1;
    auto* input = static_cast<const std::uint8_t*>(record_.inData);
    auto* output = static_cast<std::uint8_t*>(record_.outData);
    for (std::int32_t y = out.top; y < out.bottom; ++y) {
      for (std::int32_t x = out.left; x < out.right; ++x) {
        for (std::int32_t p = 0; p < outPlanes; ++p) {
          // Sample p counts from the low plane on both sides, so the output is the inverse of the
          // same plane only when the input and output ranges start at the same plane.
          const std::uint8_t sample = input[(y - in.top) * record_.inRowBytes + (x - in.left) * inPlanes + p];
          output[(y - out.top) * record_.outRowBytes + (x - out.left) * outPlanes + p] =
              static_cast<std::uint8_t>(255 - sample);
        }
      }
    }
  }

  bool flag = false;
  bool flagWhileRendering = false;
  abi::Fixed rateWhileRendering = 0;
  int prepared = 0;
  int renders = 0;

 private:
  abi::FilterRecord& record_;
  bool scaled_;
};

class NoSurface : public PreviewSurface {
 public:
  // Any non-null pointer will do as a context here, since the pixels are read back from the host
  // and not from a surface.
  void* TileContext() override { return this; }
  // Keeps the places in the order they were given, so that a test can look at the last tile.
  void PlaceTile(const PreviewRect& place) override { places.push_back(place); }
  std::vector<PreviewRect> places;
};

// Rectangles are written top, left, bottom, right, so height comes before width. The image
// rectangle equals the bounds, which stands for a view that has not been panned.
PreviewView Pane(std::int32_t width, std::int32_t height, double zoom) {
  PreviewView view;
  view.bounds = {0, 0, height, width};
  view.imageRect = {0, 0, height, width};
  view.zoom = zoom;
  return view;
}

class PreviewCycleTest : public ::testing::Test {
 protected:
  // The record, the sampling factor and the failure state are reached through free functions and
  // not through a cycle, so they are cleared here to keep one test from affecting the next.
  void TearDown() override { ResetPreviewState(); }
};

TEST(PreviewBlend, MaskWeighsTheFilteredSampleOverTheOriginal) {
  EXPECT_EQ(BlendSample(std::uint8_t{255}, std::uint8_t{0}, 128), 128);
  EXPECT_EQ(BlendSample(std::uint8_t{201}, std::uint8_t{17}, 255), 201);
  EXPECT_EQ(BlendSample(std::uint8_t{201}, std::uint8_t{17}, 0), 17);
  // Gives 4194431 / 255, cut to 16448. The 127 added before the division rounds to the nearest
  // value.
  EXPECT_EQ(BlendSample(std::uint16_t{32768}, std::uint16_t{0}, 128), (128 * 32768 + 127) / 255);
  // A mask of 51 is 51 / 255, exactly one fifth.
  EXPECT_FLOAT_EQ(BlendSample(1.0f, 0.0f, 51), 0.2f);
}

TEST(PreviewPixels, SixteenBitSamplesAreRepeatedBlendedAndClippedToThePicture) {
  // Two by two delivered pixels, each repeated 2 x 2 into a picture of 3 x 3 inside a 5 x 5 allocation that holds
  // 500 everywhere; the mask weighs each filtered sample over the 500 already there.
  const std::uint16_t delivered[] = {1000, 2000, 3000, 4000};
  const std::uint8_t coverage[] = {255, 0, 128, 255};
  // The allocation is larger than the 3 x 3 picture, so a write past the picture's right or bottom
  // edge changes a 500 and is noticed.
  std::vector<std::uint16_t> buffer(25, 500);
  const preview::Plane from{reinterpret_cast<const std::uint8_t*>(delivered), {0, 0, 2, 2}, 4, 2};
  const preview::Placement at{0, 0, 2, 1};
  // The third value repeats each delivered pixel twice in both directions, making 4 x 4 pixels, of
  // which the picture takes the first three rows and columns.
  const preview::Target to{reinterpret_cast<std::uint8_t*>(buffer.data()), 10, 2, 1, 3, 3};
  const preview::MaskView mask{coverage, {0, 0, 2, 2}, 2};
  preview::PutPixels(16, from, at, to, &mask);
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      // Leads from a buffer position back to the delivered pixel. Row 2, column 0 belongs to pixel
      // 2, whose mask of 128 gives (128 * 3000 + 127 * 500 + 127) / 255 = 1755. Past the picture
      // this index can exceed the four delivered pixels, so the condition below is tested before
      // the index is used.
      const int pixel = row / 2 * 2 + column / 2;
      const int expected = row < 3 && column < 3
                               ? (coverage[pixel] * delivered[pixel] + (255 - coverage[pixel]) * 500 + 127) / 255
                               : 500;
      EXPECT_EQ(buffer[row * 5 + column], expected) << column << ", " << row;
    }
  }
}

TEST(PreviewPixels, OneToOneSamplesAreCopiedAndClippedWhetherPixelsArePackedAlikeOrNot) {
  // A 4 x 3 rectangle at image (1, 2) of four-sample pixels, sample value 100 * x + 10 * y + s; the buffer starts at
  // image (2, 1) and holds 3 x 3 pixels of the first `samples` samples, 9 everywhere before. Only image columns 2-4
  // and rows 2-3 land.
  std::vector<std::uint8_t> delivered;
  // Samples are stored interleaved: four for a pixel, four pixels for a row, which makes the 16
  // row bytes given below.
  for (int y = 2; y < 5; ++y)
    for (int x = 1; x < 5; ++x)
      for (int s = 0; s < 4; ++s) delivered.push_back(std::uint8_t((100 * x + 10 * y + s) % 256));
  // With 3 samples the fourth of each delivered pixel has to be skipped, while with 4 both sides
  // have the same pixel size.
  for (const int samples : {3, 4}) {
    std::vector<std::uint8_t> buffer(3 * 3 * samples, 9);
    const preview::Plane from{delivered.data(), {2, 1, 5, 5}, 16, 4};
    // The buffer begins at image row 1 and column 2. Delivered column 1 therefore falls to its
    // left and delivered row 4 below it, and both have to be clipped.
    const preview::Placement at{1, 2, 1, 1};
    const preview::Target to{buffer.data(), 3 * samples, samples, samples, 3, 3};
    preview::PutPixels(8, from, at, to, nullptr);
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        const int x = column + 2, y = row + 1;
        for (int s = 0; s < samples; ++s) {
          // Buffer row 0 is image row 1, above the delivered rows, and keeps its 9. Image pixel
          // (4, 3) with sample 1 gives 431, stored as 175.
          const int expected = y >= 2 && x <= 4 ? (100 * x + 10 * y + s) % 256 : 9;
          EXPECT_EQ(buffer[(row * 3 + column) * samples + s], expected) << samples << ": " << x << ", " << y;
        }
      }
    }
  }
}

TEST_F(PreviewCycleTest, AGreyDocumentReservesTwoPlanesOfItsDisplayAndTheSlack) {
  PreviewHost host(64, 64, 1, Pattern);
  ReservePreviewSpace(&host.record, nullptr);
  // One display plane counts 1014 * 2028 = 2,056,392 bytes, and the slack adds 100,000. The null
  // passed as the result pointer is accepted.
  EXPECT_EQ(host.record.bufferSpace, 2'156'392);
}

// The reservation, the whole-image reduction, the zoom factors and the mask blend written out on their own and
// compared with the preview's on random records, rectangles, zooms and samples.
TEST_F(PreviewCycleTest, TheReservationReductionFactorsAndBlendFollowTheirRules) {
  // The seed is fixed, so the generator yields the same numbers in each run and a failure can be
  // repeated.
  std::mt19937 random(13103);
  // Yields a value from 0 to n - 1, so n has to be positive.
  auto below = [&](int n) { return static_cast<std::int32_t>(random() % static_cast<unsigned>(n)); };
  const std::int16_t tableModes[] = {1, 3, 4, 5, 6, 9, 10, 11, 12, 13, 16, 17};
  const std::int16_t tablePlanes[] = {1, 3, 4, 3, 3, 3, 1, 3, 3, 4, 3, 1};
  for (int i = 0; i < 4000; ++i) {
    abi::FilterRecord record{};
    // About a quarter of the records draw their mode from 0 to 19, which also reaches modes that
    // are not in the table.
    record.imageMode = static_cast<std::int16_t>(below(4) == 0 ? below(20) : tableModes[below(12)]);
    record.planes = static_cast<std::int16_t>(1 + below(40));
    record.inLayerPlanes = static_cast<std::int16_t>(below(3) == 0 ? 0 : below(45));
    record.isFloating = below(4) == 0;
    record.inTransparencyMask = static_cast<std::int16_t>(below(2));
    record.inLayerMasks = static_cast<std::int16_t>(below(3));
    record.inInvertedLayerMasks = static_cast<std::int16_t>(below(3));
    record.maxSpace = 50'000'000;
    // About one record in ten starts with more space reserved than the maximum, to reach the
    // refusal checked below.
    record.bufferSpace = below(10) == 0 ? record.maxSpace + 1 : below(1'000'000);
    const std::int32_t before = record.bufferSpace;
    // The layer's plane count is used when it lies between 1 and the document's count, otherwise
    // the document's count. With 5 planes, a layer count of 9 or 0 gives 5. A mode in the table
    // then replaces either.
    std::int32_t planes =
        record.inLayerPlanes > 0 && record.inLayerPlanes <= record.planes ? record.inLayerPlanes : record.planes;
    for (int m = 0; m < 12; ++m) planes = record.imageMode == tableModes[m] ? tablePlanes[m] : planes;
    // The product is narrowed to 16 bits before it is widened. 32 planes give 32,448, but 33 give
    // 33,462, which becomes -32,074, and the expected sum follows that.
    std::int64_t expected = static_cast<std::int64_t>(static_cast<std::int16_t>(planes * 1014)) * 2028 + 100000;
    // Masks count only for a layer that is not floating. Each layer mask, inverted or not, takes
    // 16 bytes more than the transparency plane does.
    if (!record.isFloating && record.inLayerPlanes != 0) {
      expected += record.inTransparencyMask != 0 ? 2'056'392 : 0;
      expected += 2'056'408 * (record.inLayerMasks + record.inInvertedLayerMasks);
    }
    std::int16_t result = 0;
    ReservePreviewSpace(&record, &result);
    ASSERT_EQ(PreviewDisplayPlanes(record), planes) << "mode " << record.imageMode;
    // A record already over its maximum is refused with -108, and its reservation has to stay as
    // it was.
    if (before > record.maxSpace) {
      ASSERT_EQ(result, -108);
      ASSERT_EQ(record.bufferSpace, before);
    } else {
      ASSERT_EQ(result, 0);
      ASSERT_EQ(record.bufferSpace, before + expected) << "mode " << record.imageMode << ", " << planes << " planes";
    }
  }
  for (int i = 0; i < 4000; ++i) {
    const std::int16_t left = static_cast<std::int16_t>(below(3000)), top = static_cast<std::int16_t>(below(3000));
    // The largest edge is 2999 + 1 + 8999 = 11999, which fits the rectangle's 16-bit fields.
    const abi::Rect16 filter{top, left, static_cast<std::int16_t>(top + 1 + below(9000)),
                             static_cast<std::int16_t>(left + 1 + below(9000))};
    const std::int32_t width = 1 + below(400), height = 1 + below(400);
    const double scale = std::vector<double>{1, 2, 1.5, 3}[below(4)];
    const std::int32_t fitWidth = static_cast<std::int32_t>(width * scale);
    const std::int32_t fitHeight = static_cast<std::int32_t>(height * scale);
    std::int32_t g = 1;
    std::int32_t edges[4];
    // Counting up from 1 finds the smallest factor whose reduced rectangle fits. The top and left
    // edges round down and the bottom and right ones up, so the reduced rectangle covers the whole
    // filter rectangle.
    for (;; ++g) {
      const std::int32_t raw[4] = {filter.top / g, filter.left / g, (filter.bottom + g - 1) / g,
                                   (filter.right + g - 1) / g};
      for (int e = 0; e < 4; ++e) {
        // Above scale 1 each edge is cut down to a multiple of the scale: at scale 2 an edge of 7
        // becomes 3 and then 6.
        edges[e] = scale > 1 ? static_cast<std::int32_t>(static_cast<std::int32_t>(raw[e] / scale) * scale) : raw[e];
      }
      if (edges[3] - edges[1] <= fitWidth && edges[2] - edges[0] <= fitHeight) break;
    }
    abi::Rect16 reduced{};
    Tarvo::os::Fixed rate = 0;
    ASSERT_EQ(FitSamplingFactor(filter, &reduced, &rate, width, height, scale), scale);
    ASSERT_EQ(PreviewSamplingFactor(), g) << width << " x " << height << " at " << scale;
    // The rate is a 16.16 fixed-point number, in which 65536 stands for 1.
    ASSERT_EQ(rate, g * 65536);
    ASSERT_EQ((std::vector<std::int32_t>{reduced.top, reduced.left, reduced.bottom, reduced.right}),
              (std::vector<std::int32_t>{edges[0], edges[1], edges[2], edges[3]}));
    EXPECT_TRUE(PreviewWholeImageMode());
  }
  // The reductions above left the whole-image mode on, so the state is reset before a cycle is
  // built to test the zoom factors.
  ResetPreviewState();
  PreviewHost host(64, 64, 1, Pattern);
  SetPreviewRecord(&host.record);
  InvertingEngine engine(host.record);
  PreviewCycle cycle(engine);
  // As powers of ten these exponents run from about 0.0006 to about 20, spread evenly over the
  // orders of magnitude, so small zooms are tested as often as large ones.
  std::uniform_real_distribution<double> exponent(-3.2, 1.3);
  for (int i = 0; i < 4000; ++i) {
    const double zoom = i < 8 ? std::vector<double>{1, 2, 0.5, 0.4, 1.0 / 3, 1.5, 0.0625, 2.0 / 3}[i]
                              : std::pow(10.0, exponent(random));
    cycle.SetZoomFactors(zoom);
    ASSERT_EQ(cycle.Magnification(), zoom > 1 ? static_cast<std::int32_t>(zoom) : 1) << zoom;
    // Magnification cuts its fraction off, while reduction rounds to the nearest whole number. A
    // zoom of 1.5 gives magnification 1 and reduction 1, and a zoom of 0.4 gives 1 / 0.4 = 2.5,
    // rounded up to a reduction of 3.
    ASSERT_EQ(cycle.Reduction(), zoom > 1 ? 1 : static_cast<std::int32_t>(std::floor(1 / zoom + 0.5))) << zoom;
  }
  for (std::uint32_t mask = 0; mask < 256; ++mask) {
    for (std::uint32_t filtered = 0; filtered < 256; ++filtered) {
      for (std::uint32_t original = 0; original < 256; ++original) {
        const std::uint32_t x = mask * filtered + (255 - mask) * original + 128;
        // Divides by 255 with rounding, using shifts alone. For mask 128 and 255 over 0, x is
        // 32768, and (32768 + 128) >> 8 is 128. The three loops cover every 8-bit combination.
        ASSERT_EQ(BlendSample(std::uint8_t(filtered), std::uint8_t(original), mask), (x + (x >> 8)) >> 8);
      }
    }
    for (int i = 0; i < 400; ++i) {
      const std::uint32_t filtered = random() % 65536, original = random() % 65536;
      ASSERT_EQ(BlendSample(std::uint16_t(filtered), std::uint16_t(original), mask),
                (mask * filtered + (255 - mask) * original + 127) / 255);
      // The samples run from -0.5 to just under 1.5, so floating-point values outside 0 to 1 have
      // to blend without being clamped.
      const double f = (random() % 100000) / 50000.0 - 0.5, o = (random() % 100000) / 50000.0 - 0.5;
      ASSERT_NEAR(BlendSample(float(f), float(o), mask), o + (f - o) * mask / 255.0, 1e-5);
    }
  }
}

// A buffer suite whose allocation fails at one chosen call, counting from 1.
struct FailingBuffers {
  // Shared by all uses of the suite, so a test sets it back to 0 before each case, or the wrong
  // call would fail.
  static inline int calls = 0;
  static inline int failAt = 0;
  static void* Allocate(std::uint64_t size, std::uint64_t) {
    // The counter is raised before the comparison and is at least 1 by then, so a failAt of 0
    // never matches and no call is made to fail.
    return ++calls == failAt ? nullptr : ::operator new(size, std::nothrow);
  }
  // Takes the address of the caller's pointer and clears it after freeing, so disposing of the
  // same pointer twice does no harm.
  static void Dispose(void** buffer) {
    ::operator delete(*buffer);
    *buffer = nullptr;
  }
  // Hands out the same suite whatever name and version are asked for, and 0 reports success.
  static abi::SuiteResult Acquire(const char*, std::int32_t, const void** suite) {
    static const abi::BufferSuite kSuite{&Allocate, &Dispose};
    *suite = &kSuite;
    return 0;
  }
  static abi::SuiteResult Release(const char*, std::int32_t) { return 0; }
};

// A layered RGB image with a transparency plane, two layer masks and one inverted mask: each of them reaches the
// display as a mask over the picture, from its own plane, also when a mask buffer could not be had, and the
// transparency only while the cycle keeps it.
TEST_F(PreviewCycleTest, EachLayerMaskShowsItsOwnPlaneAlsoWhenABufferIsMissing) {
  struct Case {
    const char* name;
    int failAt;  // the buffer call that fails, 0 for none
    bool transparencyKept;
    std::vector<int> planes;  // the image planes of the masks shown: transparency 3, layer masks 4, 5, inverted 6
  };
  const Case cases[] = {{"every buffer", 0, true, {3, 4, 5, 6}},
                        {"without the second layer mask's buffer", 4, true, {3, 4, 6}},
                        {"the transparency not kept", 0, false, {4, 5, 6}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int failAt = c.failAt;
    // Seven planes: 0 to 2 are colour, 3 is the transparency, 4 and 5 are the layer masks and 6 is
    // the inverted one. The counts set below have to add up to this order.
    PreviewHost host(400, 300, 7, Pattern);
    host.SetFilterRect(20, 10, 380, 290);
    abi::FilterRecord& record = host.record;
    record.inLayerPlanes = record.outLayerPlanes = 3;
    record.inTransparencyMask = record.outTransparencyMask = 1;
    record.inLayerMasks = record.outLayerMasks = 2;
    record.inInvertedLayerMasks = record.outInvertedLayerMasks = 1;
    abi::BasicSuite basic{&FailingBuffers::Acquire, &FailingBuffers::Release};
    record.basicSuite = &basic;
    FailingBuffers::calls = 0;
    FailingBuffers::failAt = failAt;
    SetPreviewRecord(&record);
    InvertingEngine engine(record);
    PreviewCycle cycle(engine);
    cycle.SetTransparencyKept(c.transparencyKept);
    NoSurface surface;
    ASSERT_EQ(cycle.Draw(Pane(300, 200, 1), surface), PreviewOutcome::Shown);
    const PreviewRect crop = cycle.SourceRect();
    const std::vector<int>& planes = c.planes;
    ASSERT_EQ(host.shownMasks.size(), planes.size());
    for (std::size_t m = 0; m < planes.size(); ++m) {
      const abi::PixelMask& mask = host.shownMasks[m];
      // The inverted mask comes last in all three cases, and it alone carries description 4.
      EXPECT_EQ(mask.maskDescription, m + 1 == planes.size() ? 4 : 0) << "mask " << m;
      // Steps of 7 and 11 sample the mask sparsely but still reach many different rows and
      // columns.
      for (std::int32_t y = 0; y < 200; y += 7) {
        for (std::int32_t x = 0; x < 300; x += 11) {
          const std::uint8_t shown =
              static_cast<const std::uint8_t*>(mask.maskData)[y * mask.rowBytes + x * mask.columnBytes];
          // The selection covers the whole crop, so each plane is the engine's inverted one.
          ASSERT_EQ(shown, 255 - Pattern(crop.left + x, crop.top + y, planes[m]))
              << "mask " << m << " at " << x << ", " << y;
        }
      }
    }
  }
}

TEST_F(PreviewCycleTest, AQuarterZoomAsksTheHostForEveryFourthPixelWithTheEngineFlagOn) {
  PreviewHost host(800, 600, 3, Pattern);
  SetPreviewRecord(&host.record);
  InvertingEngine engine(host.record, true);
  PreviewCycle cycle(engine);
  cycle.SetZoomFactors(0.25);
  cycle.PreparePreviewRun();
  // A reduction of 4 in 16.16 fixed point is 4 * 65536.
  EXPECT_EQ(host.record.inputRate, 262144);
  EXPECT_TRUE(engine.flag);
  EXPECT_EQ(engine.prepared, 1);

  NoSurface surface;
  ASSERT_EQ(cycle.Draw(Pane(100, 80, 0.25), surface), PreviewOutcome::Shown);  // the first draw is 1:1
  ASSERT_EQ(cycle.Draw(Pane(100, 80, 0.25), surface), PreviewOutcome::Shown);
  EXPECT_EQ(cycle.Reduction(), 4);
  EXPECT_EQ(engine.rateWhileRendering, 262144);
  // The flag that PreparePreviewRun switched on is still on during the render and off once the
  // draw has returned.
  EXPECT_TRUE(engine.flagWhileRendering);
  EXPECT_FALSE(engine.flag);
  // Four times the pane each way about the pane's centre, clipped to the image; one buffer pixel per reduced pixel.
  EXPECT_EQ(cycle.SourceRect(), (PreviewRect{0, 0, 320, 400}));
  ASSERT_EQ(host.shownMap.bounds.right, 100);
  ASSERT_EQ(host.shownMap.bounds.bottom, 80);
  for (std::int32_t y = 0; y < 80; y += 7) {
    for (std::int32_t x = 0; x < 100; x += 9) {
      // Shown pixel (x, y) is image pixel (4x, 4y). Plane 1 is checked, so a mix-up of the planes
      // would show as well.
      ASSERT_EQ(host.shownPixels[(y * 100 + x) * 3 + 1], 255 - Pattern(x * 4, y * 4, 1)) << x << ", " << y;
    }
  }
}

TEST_F(PreviewCycleTest, AtFullSizeThePictureIsTheFilteredCropAndAtThreeTimesEachPixelCoversThreeByThree) {
  PreviewHost host(400, 300, 3, Pattern);
  host.SetFilterRect(20, 10, 380, 290);
  SetPreviewRecord(&host.record);
  InvertingEngine engine(host.record);
  PreviewCycle cycle(engine);
  cycle.SetInputMargins(-1, 0, 1);
  NoSurface surface;

  ASSERT_EQ(cycle.Draw(Pane(300, 200, 1), surface), PreviewOutcome::Shown);
  const PreviewRect crop = cycle.SourceRect();
  // The filter rectangle's centre is (200, 150), and half the pane is 150 by 100.
  EXPECT_EQ(crop, (PreviewRect{50, 50, 250, 350}));  // centred on the filter rectangle
  for (std::int32_t y = 0; y < 200; ++y) {
    for (std::int32_t x = 0; x < 300; ++x) {
      for (int p = 0; p < 3; ++p) {
        ASSERT_EQ(host.shownPixels[(y * 300 + x) * 3 + p], 255 - Pattern(crop.left + x, crop.top + y, p))
            << x << ", " << y;
      }
    }
  }

  ASSERT_EQ(cycle.Draw(Pane(300, 200, 3), surface), PreviewOutcome::Shown);
  const PreviewRect magnified = cycle.SourceRect();
  // 300 / 3 is 100 columns and one more is fetched. 200 / 3 is rounded up to 67 rows.
  EXPECT_EQ(magnified.Width(), 101);
  EXPECT_EQ(magnified.Height(), 67);
  // 303 x 201 magnified pixels, of which the pane's 300 x 200 are shown, in two tiles across.
  ASSERT_EQ(host.shownMap.bounds.right, 300);
  ASSERT_EQ(host.shownMap.bounds.bottom, 200);
  // The last tile starts at column 256 and is cut at the pane's right edge.
  EXPECT_EQ(surface.places.back(), (PreviewRect{0, 256, 200, 300}));
  for (std::int32_t y = 0; y < 200; ++y) {
    for (std::int32_t x = 0; x < 300; ++x) {
      // Dividing by 3 leads back to the source pixel, so three neighbouring columns and three rows
      // expect the same sample.
      const std::int32_t imageX = magnified.left + x / 3, imageY = magnified.top + y / 3;
      const bool filtered = imageX >= 20 && imageX < 380 && imageY >= 10 && imageY < 290;
      const std::uint8_t unfiltered = Pattern(imageX, imageY, 0);
      ASSERT_EQ(host.shownPixels[(y * 300 + x) * 3], filtered ? 255 - unfiltered : unfiltered) << x << ", " << y;
    }
  }
}

TEST_F(PreviewCycleTest, AReducedPictureAtTheImagesEdgeShowsEachFilteredPixelOverItsOwnPlace) {
  // Panned to the bottom right of an image whose size is no multiple of the reduction, with the selection starting
  // inside the shown part: buffer pixel (i, j) shows image pixel 4 x (the source's reduced top-left + (i, j)), as
  // the host samples it, filtered exactly where that pixel lies in the selection.
  for (const bool scaled : {true, false}) {
    PreviewHost host(402, 402, 1, Pattern);
    // Neither 233 nor 234 is a multiple of 4. Both divide down to 58, so the reduced selection
    // starts at 58 * 4 = 232, while the full-size run keeps the exact edges.
    host.SetFilterRect(233, 234, 402, 402);
    SetPreviewRecord(&host.record);
    InvertingEngine engine(host.record, scaled);
    PreviewCycle cycle(engine);
    NoSurface surface;
    PreviewView view = Pane(43, 43, 0.25);
    // An offset this far past the image is limited by the cycle, which leaves the source at the
    // image's bottom right corner.
    view.imageRect = {-1000, -1000, -957, -957};
    // A cycle's first draw is at full size, so the second one is needed to get the reduced
    // picture.
    ASSERT_EQ(cycle.Draw(view, surface), PreviewOutcome::Shown);
    ASSERT_EQ(cycle.Draw(view, surface), PreviewOutcome::Shown);
    ASSERT_EQ(cycle.Reduction(), 4);
    const PreviewRect source = cycle.SourceRect();
    // Makes sure that the source really lies near the corner. Otherwise the edge cases below would
    // not be reached.
    ASSERT_GT(source.left, 200);
    ASSERT_GT(source.top, 200);
    const std::int32_t width = host.shownMap.bounds.right, height = host.shownMap.bounds.bottom;
    ASSERT_GT(width, 30);
    ASSERT_GT(height, 30);
    for (std::int32_t i = 0; i < height; ++i) {
      for (std::int32_t j = 0; j < width; ++j) {
        // The source's edge is first divided by 4, because the host samples at multiples of the
        // reduction. The last reduced pixel can fall beyond the image, and there the host repeats
        // column or row 401.
        const std::int32_t x = std::min((source.left / 4 + j) * 4, 401), y = std::min((source.top / 4 + i) * 4, 401);
        // The reduced run filters the reduced selection, its edges rounded outward.
        const bool filtered = scaled ? x >= 232 && y >= 232 : x >= 233 && y >= 234;
        ASSERT_EQ(host.shownPixels[i * width + j], filtered ? 255 - Pattern(x, y, 0) : Pattern(x, y, 0))
            << (scaled ? "reduced run " : "thinned run ") << j << ", " << i;
      }
    }
  }
}

TEST_F(PreviewCycleTest, ASelectionOutsideTheShownPartSkipsTheEngineAndShowsTheUnfilteredPicture) {
  PreviewHost host(400, 300, 3, Pattern);
  host.SetFilterRect(0, 0, 20, 20);
  SetPreviewRecord(&host.record);
  InvertingEngine engine(host.record);
  PreviewCycle cycle(engine);
  NoSurface surface;
  PreviewView view = Pane(60, 60, 3);
  ASSERT_EQ(cycle.Draw(view, surface), PreviewOutcome::Shown);  // centred on the selection
  ASSERT_EQ(engine.renders, 1);
  // The image rectangle is three panes wide, as the zoom asks, and its offset of 600 screen pixels
  // is 200 image pixels at zoom 3, well away from the 20 x 20 selection.
  view.imageRect = {-600, -600, -420, -420};
  ASSERT_EQ(cycle.Draw(view, surface), PreviewOutcome::Shown);
  // The count stays at 1: with no selected pixel in view the engine is not run, although the draw
  // itself succeeds.
  EXPECT_EQ(engine.renders, 1);
  const PreviewRect source = cycle.SourceRect();
  // Makes sure that no selected column is in view, without which the comparison with the
  // unfiltered pattern would prove nothing.
  ASSERT_GE(source.left, 20);
  for (std::int32_t y = 0; y < 60; ++y) {
    for (std::int32_t x = 0; x < 60; ++x) {
      ASSERT_EQ(host.shownPixels[(y * 60 + x) * 3 + 2], Pattern(source.left + x / 3, source.top + y / 3, 2))
          << x << ", " << y;
    }
  }
}

TEST_F(PreviewCycleTest, TheSelectionBlendsTheFilteredPixelsOverThePicture) {
  PreviewHost host(64, 64, 1, [](std::int32_t, std::int32_t, std::int32_t) { return std::uint8_t{0}; });
  // The image is 0 and its inverse 255, so a selection level of 128 gives (128 * 255 + 127 * 0) /
  // 255 = 128, the level itself.
  host.SetSelection(128);
  SetPreviewRecord(&host.record);
  InvertingEngine engine(host.record);
  PreviewCycle cycle(engine);
  NoSurface surface;
  ASSERT_EQ(cycle.Draw(Pane(32, 32, 1), surface), PreviewOutcome::Shown);
  EXPECT_EQ(host.shownPixels[0], 128);
  EXPECT_EQ(host.shownPixels[32 * 32 - 1], 128);
}

TEST_F(PreviewCycleTest, AWholeImagePreviewFitsTheLargestReductionThatFitsAndAsksForItOnce) {
  PreviewHost host(4000, 3000, 1, Pattern);
  SetPreviewRecord(&host.record);
  InvertingEngine engine(host.record);
  PreviewCycle cycle(engine);
  ASSERT_EQ(cycle.ApplyWholeImageSampling(300, 150, 1.0), PreviewStep::Done);
  // The width alone would need a factor of 14, but the height needs 3000 / 150 = 20, and the
  // larger one decides. At 19 the height would still be 158.
  EXPECT_EQ(PreviewSamplingFactor(), 20);
  EXPECT_EQ(host.record.inputRate, 20 * 65536);
  EXPECT_EQ(host.record.outRect.right - host.record.outRect.left, 200);
  EXPECT_EQ(host.record.outRect.bottom - host.record.outRect.top, 150);
  EXPECT_EQ(host.advances, 1);
  // The same rate again needs no delivery.
  ASSERT_EQ(cycle.ApplyWholeImageSampling(300, 150, 1.0), PreviewStep::Done);
  EXPECT_EQ(host.advances, 1);
}

TEST_F(PreviewCycleTest, TheHostsAnswerDecidesWhatTheDrawShowsAndANewCyclePreviewsAgain) {
  struct Case {
    abi::HostResult answer;
    PreviewStep step;
    PreviewOutcome outcome;
    bool outOfMemory;
    bool unavailable;
  };
  // Both failures make the preview unavailable, and -108 also marks it as out of memory. A cancel
  // with -128 leaves neither mark.
  const Case cases[] = {
      {-108, PreviewStep::Failed, PreviewOutcome::OutOfMemory, true, true},
      {-128, PreviewStep::Cancelled, PreviewOutcome::Cancelled, false, false},
      {-1, PreviewStep::Failed, PreviewOutcome::Unavailable, false, true},
  };
  for (const Case& c : cases) {
    PreviewHost host(200, 200, 3, Pattern);
    SetPreviewRecord(&host.record);
    {
      InvertingEngine engine(host.record);
      PreviewCycle cycle(engine);
      // The chosen answer serves one request, and later ones succeed again, as the draws after a
      // cancel show.
      host.nextAnswer = c.answer;
      EXPECT_EQ(cycle.ApplyWholeImageSampling(50, 50, 1.0), c.step) << c.answer;
      EXPECT_EQ(engine.renders, 0);
      EXPECT_EQ(PreviewOutOfMemory(), c.outOfMemory) << c.answer;
      EXPECT_EQ(PreviewUnavailable(), c.unavailable) << c.answer;
    }
    {
      // The cycle of the previous block has ended by now, so this one starts anew, even after a
      // failure.
      InvertingEngine engine(host.record);
      PreviewCycle cycle(engine);
      NoSurface surface;
      host.nextAnswer = c.answer;
      const int shownBefore = host.tilesShown;
      EXPECT_EQ(cycle.Draw(Pane(100, 100, 1), surface), c.outcome) << c.answer;
      EXPECT_EQ(engine.renders, 0);
      EXPECT_EQ(host.tilesShown, shownBefore) << c.answer;
      // After a cancel the same cycle simply draws. After a failure it repeats that outcome,
      // although the host would no longer refuse.
      const PreviewOutcome next = cycle.Draw(Pane(100, 100, 1), surface);
      EXPECT_EQ(next, c.answer == -128 ? PreviewOutcome::Shown : c.outcome) << c.answer;
    }
    // A new cycle clears the earlier failure, so the same record previews and renders again.
    InvertingEngine engine(host.record);
    PreviewCycle fresh(engine);
    NoSurface surface;
    EXPECT_EQ(fresh.Draw(Pane(100, 100, 1), surface), PreviewOutcome::Shown) << c.answer;
    EXPECT_EQ(engine.renders, 1);
  }
}

TEST_F(PreviewCycleTest, TheRecordIsGivenBackAsItWasWhenThePreviewEnds) {
  PreviewHost host(300, 200, 3, Pattern);
  host.SetSelection(255);
  host.record.inRect = {0, 0, 64, 64};
  host.record.outRect = {0, 0, 64, 64};
  host.record.maskRect = {0, 0, 64, 64};
  host.record.inHiPlane = host.record.outHiPlane = 2;
  // A full copy is taken before any cycle exists, to compare with once the cycle has ended.
  const abi::FilterRecord before = host.record;
  SetPreviewRecord(&host.record);
  {
    // The inner block ends the cycle's life, and its end is what gives the record back. The
    // comparisons therefore have to stand outside the block.
    InvertingEngine engine(host.record, true);
    PreviewCycle cycle(engine);
    cycle.SetInputMargins(-2, 0, 1);
    NoSurface surface;
    cycle.SetZoomFactors(0.5);
    cycle.PreparePreviewRun();
    ASSERT_EQ(cycle.Draw(Pane(100, 100, 0.5), surface), PreviewOutcome::Shown);
    ASSERT_EQ(cycle.Draw(Pane(100, 100, 0.5), surface), PreviewOutcome::Shown);
    // Follows the reduced draws with a magnified one, so that changes made by either kind of fetch
    // have to be undone.
    ASSERT_EQ(cycle.Draw(Pane(100, 100, 4), surface), PreviewOutcome::Shown);
    // Shows that the cycle did change the record. Without this the comparisons below could pass
    // with nothing restored.
    EXPECT_NE(host.record.inputPadding, before.inputPadding);
  }
  const abi::FilterRecord& after = host.record;
  EXPECT_EQ(after.inputRate, before.inputRate);
  EXPECT_EQ(after.maskRate, before.maskRate);
  EXPECT_EQ(after.inputPadding, before.inputPadding);
  EXPECT_EQ(after.outputPadding, before.outputPadding);
  EXPECT_EQ(after.maskPadding, before.maskPadding);
  EXPECT_EQ(after.inLoPlane, before.inLoPlane);
  EXPECT_EQ(after.inHiPlane, before.inHiPlane);
  EXPECT_EQ(after.outHiPlane, before.outHiPlane);
  EXPECT_EQ(std::memcmp(&after.inRect, &before.inRect, sizeof before.inRect), 0);
  EXPECT_EQ(std::memcmp(&after.outRect, &before.outRect, sizeof before.outRect), 0);
  EXPECT_EQ(std::memcmp(&after.maskRect, &before.maskRect, sizeof before.maskRect), 0);
}

TEST_F(PreviewCycleTest, TheMagnifiedFetchAsksForFullSizeRowsWhateverTheLastDrawLeft) {
  PreviewHost host(300, 300, 1, Pattern);
  SetPreviewRecord(&host.record);
  InvertingEngine engine(host.record, true);
  PreviewCycle cycle(engine);
  cycle.SetInputMargins(-1, 0, 1);
  NoSurface surface;
  ASSERT_EQ(cycle.Draw(Pane(60, 60, 0.25), surface), PreviewOutcome::Shown);
  ASSERT_EQ(cycle.Draw(Pane(60, 60, 0.25), surface), PreviewOutcome::Shown);
  // Drops the rates of the two quarter-size draws, so that the loop below sees those of the
  // magnified draw alone.
  host.ratesAsked.clear();
  ASSERT_EQ(cycle.Draw(Pane(60, 60, 2), surface), PreviewOutcome::Shown);
  // Without a recorded request the loop would check nothing and still pass.
  ASSERT_FALSE(host.ratesAsked.empty());
  for (const abi::Fixed rate : host.ratesAsked) EXPECT_EQ(rate, 65536);
  EXPECT_EQ(host.record.inputPadding, -1);
}

TEST_F(PreviewCycleTest, EachFetchIsOneRequestAndTheReducedOneAsksForOneOutputPixel) {
  PreviewHost host(300, 300, 1, Pattern);
  SetPreviewRecord(&host.record);
  InvertingEngine engine(host.record);
  PreviewCycle cycle(engine);
  // The padding code is -1, with no extra column on the left and one on the right. That column
  // appears in the request checked at the end.
  cycle.SetInputMargins(-1, 0, 1);
  cycle.SetPanning(true);  // only the unfiltered picture is fetched
  NoSurface surface;
  // Odd values that no fetch would choose by itself, so their return afterwards shows that the
  // record's own rectangle was put back.
  host.record.outRect = {1, 2, 3, 4};
  ASSERT_EQ(cycle.Draw(Pane(60, 60, 1), surface), PreviewOutcome::Shown);
  ASSERT_EQ(host.advances, 1);
  // The picture needs no output: one pixel at the filter rectangle's corner, and the record's own comes back.
  const abi::Rect16 pixel = host.outRectsAsked.back();
  EXPECT_EQ(pixel.top, host.record.filterRect.top);
  EXPECT_EQ(pixel.left, host.record.filterRect.left);
  EXPECT_EQ(pixel.bottom, pixel.top + 1);
  EXPECT_EQ(pixel.right, pixel.left + 1);
  EXPECT_EQ(host.record.outRect.top, 1);
  EXPECT_EQ(host.record.outRect.right, 4);

  // Magnified three times: the source's 21 rows, with the right margin, in one request.
  ASSERT_EQ(cycle.Draw(Pane(60, 60, 3), surface), PreviewOutcome::Shown);
  ASSERT_EQ(cycle.Draw(Pane(60, 60, 3), surface), PreviewOutcome::Shown);
  // One request for the first draw and one for each of the two that follow.
  ASSERT_EQ(host.advances, 3);
  const PreviewRect source = cycle.SourceRect();
  // 60 / 3 is 20 rows, and one more is fetched.
  EXPECT_EQ(source.Height(), 21);
  const abi::Rect16 asked = host.inRectsAsked.back();
  EXPECT_EQ(asked.top, source.top);
  EXPECT_EQ(asked.bottom, source.bottom);
  EXPECT_EQ(asked.left, source.left);
  // The right margin widens the request by a column, but the source rectangle itself stays without
  // it.
  EXPECT_EQ(asked.right, source.right + 1);
  for (std::int32_t y = 0; y < 60; ++y) {
    for (std::int32_t x = 0; x < 60; ++x) {
      ASSERT_EQ(host.shownPixels[y * 60 + x], Pattern(source.left + x / 3, source.top + y / 3, 0)) << x << ", " << y;
    }
  }
}

TEST_F(PreviewCycleTest, BothFetchesGiveThePaddingCodeToTheInputOutputAndMask) {
  PreviewHost host(300, 300, 1, Pattern);
  SetPreviewRecord(&host.record);
  InvertingEngine engine(host.record);
  PreviewCycle cycle(engine);
  cycle.SetInputMargins(-1, 0, 1);
  cycle.SetPanning(true);  // only the unfiltered picture is fetched
  NoSurface surface;
  for (const double zoom : {1.0, 2.0}) {  // the first draw fetches reduced at factor 1, the next magnified
    // Cleared before each draw, so that the codes left by the first fetch cannot pass for those of
    // the second.
    host.record.inputPadding = host.record.outputPadding = host.record.maskPadding = 0;
    ASSERT_EQ(cycle.Draw(Pane(60, 60, zoom), surface), PreviewOutcome::Shown);
    EXPECT_EQ(engine.renders, 0);
    EXPECT_EQ(host.record.inputPadding, -1) << zoom;
    EXPECT_EQ(host.record.outputPadding, -1) << zoom;
    EXPECT_EQ(host.record.maskPadding, -1) << zoom;
  }
  // Confirms that the second draw really took the magnified path.
  EXPECT_EQ(cycle.Magnification(), 2);
}

}  // namespace
}  // namespace Project

#include "filters/radialblur/radial_blur.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "filters/common/processor_count.h"
#include "filters/fixture/filter_host.h"
#include "filters/radialblur/p_filter_radial_blur.h"
#include "host/dialogs/dialog_provider.h"
#include "host/engine_services/park_miller.h"
#include "os/random.h"
#include "support/harness.h"

namespace Project {
namespace {

using fixture::Enum;
using fixture::FilterHost;
using fixture::Image;
using fixture::Integer;

// Takes left, top, right, bottom, while abi::Rect16 is filled as top, left, bottom, right, so the
// arguments change places here. Values must fit 16 bits, since the casts drop the rest.
abi::Rect16 Rect(int left, int top, int right, int bottom) {
  return abi::Rect16{static_cast<std::int16_t>(top), static_cast<std::int16_t>(left), static_cast<std::int16_t>(bottom),
                     static_cast<std::int16_t>(right)};
}

// The draws of a run start from the same place: the shared generator, the jitter source and the engine's counter.
void ResetRandomness() {
  ParkMillerSeed(1);
  Tarvo::os::Srandom(1);
  // There may be no engine yet, so the pointer is tested. A count left over from an earlier run
  // would pick other jitter entries for the same pixels.
  if (RadialBlurEngine* engine = CurrentRadialBlurEngine()) engine->jitterCounter = 0;
}

using Code = const char (&)[5];

// Code binds to an array of five chars, four plus the terminator, so a short code such as "Gd"
// without its padding spaces does not compile.
fixture::Script Keys(int amount, Code method, Code quality) {
  return {Integer("Amnt", amount), Enum("BlrM", method), Enum("BlrQ", quality)};
}

// Runs Radial Blur through the editor with the centre in the middle, as the command line gives the keys.
bool RunRadialBlur(standin::Document& doc, int amount, const char* method, const char* quality,
                   standin::RunOptions options = {}) {
  return standin::test::Module()
      .Filter("RadialBlur", doc,
              {"Amnt=" + std::to_string(amount), std::string("BlrM=") + method, std::string("BlrQ=") + quality,
               "Cntr=0.5,0.5"},
              options)
      .Ok();
}

// Averaging equal samples must give the same value back, whatever the sample count, so rounding
// drift in any of the twelve combinations shows up here. Planes hold slightly different values so
// that a mix-up between them would show too.
TEST(RadialBlur, FlatImagesStayFlatAtEveryDepthMethodAndQuality) {
  for (const int depth : {8, 16, 32}) {
    for (const bool zoom : {false, true}) {
      for (const bool best : {false, true}) {
        const char* method = zoom ? "zoom" : "spin";
        const char* quality = best ? "best" : "draft";
        standin::Document flat = standin::MakeDocument(standin::ImageMode::RGB, depth, 90, 70);
        for (int y = 0; y < 70; ++y) {
          for (int x = 0; x < 90; ++x) {
            for (int p = 0; p < 3; ++p)
              flat.Set(p, x, y, depth == 8 ? 77 + p : depth == 16 ? 20000 + p : 0.3 + p * 0.1);
          }
        }
        standin::Document doc = flat;
        standin::RunOptions options;
        // The rectangle is inset from the 90 x 70 image, and the comparison below covers the whole
        // image, so writes outside the rectangle are caught as well.
        options.rect = standin::Rect{5, 3, 85, 66};
        ASSERT_TRUE(RunRadialBlur(doc, 100, zoom ? "Zm  " : "Spn ", best ? "Bst " : "Drft", options));
        for (int y = 0; y < 70; ++y) {
          for (int x = 0; x < 90; ++x) {
            for (int p = 0; p < 3; ++p) {
              // A tolerance of 0 makes the comparison exact for 8 and 16 bits; the 32-bit mean is
              // allowed float rounding.
              ASSERT_NEAR(doc.Get(p, x, y), flat.Get(p, x, y), depth == 32 ? 1e-6 : 0)
                  << depth << method << quality << " at " << x << ", " << y;
            }
          }
        }
      }
    }
  }
}

// Spin moves along circles round the centre and zoom along rays from it: an image that depends only on the radius
// survives the spin, one that depends only on the angle survives the zoom, and each is changed by the other.
TEST(RadialBlur, SpinFollowsCirclesAndZoomFollowsRays) {
  constexpr int kSide = 122;  // centre 64/128 of (side - 2): pixel 60, exactly
  constexpr double kCentre = 60;
  standin::Document radial = standin::MakeDocument(standin::ImageMode::Grey, 16, kSide, kSide);
  standin::Document angular = radial;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const double dx = x - kCentre, dy = y - kCentre;
      // The rings repeat about every 25 pixels of radius. The angular image below has six periods
      // a turn, 60 degrees each, so a spin over 40 degrees averages most of a period.
      radial.Set(0, x, y, std::round(16000 + 12000 * std::cos(0.25 * std::hypot(dx, dy))));
      angular.Set(0, x, y, std::round(16000 + 12000 * std::cos(6 * std::atan2(dy, dx))));
    }
  }
  // Returns the largest change within the ring. It uses EXPECT_TRUE because the ASSERT macros
  // return without a value, which a lambda returning double cannot do.
  auto worst = [&](const standin::Document& image, const char* method) {
    standin::Document doc = image;
    EXPECT_TRUE(RunRadialBlur(doc, 40, method, "Bst "));
    double deviation = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const double r = std::hypot(x - kCentre, y - kCentre);
        // Near the centre the angular pattern changes too fast from pixel to pixel to compare. At
        // amount 40 the zoom reaches 1.1 times the radius, so r = 50 samples out to 55, still
        // inside the 60 pixels to the nearest edge.
        if (r < 20 || r > 50) continue;
        deviation = std::max(deviation, std::abs(doc.Get(0, x, y) - image.Get(0, x, y)));
      }
    }
    return deviation;
  };
  EXPECT_LT(worst(radial, "Spn "), 400 * 0.2);  // a fifth of a pixel of radius
  EXPECT_LT(worst(angular, "Zm  "), 12000 * 0.02);
  // The lower bounds show that the blur really acts: without them, a filter that returned its
  // input would pass the two checks above.
  EXPECT_GT(worst(angular, "Spn "), 12000 * 0.15);
  EXPECT_GT(worst(radial, "Zm  "), 400 * 1.0);
}

TEST(RadialBlur, OutputComesInBandsOf64RowsAndTinyRectanglesRun) {
  FilterHost host(fixture::NoisyImage(40, 150, 1, 8));
  ASSERT_EQ(host.Run(RadialBlurMain, Keys(10, "Spn ", "Gd  ")), 0);
  // An assertion, since the lines below index the tiles. 150 rows split into 64, 64 and 22.
  ASSERT_EQ(host.committedTiles.size(), 3u);
  EXPECT_EQ(host.committedTiles[0].bottom, 64);
  EXPECT_EQ(host.committedTiles[1].bottom, 128);
  EXPECT_EQ(host.committedTiles[2].bottom, 150);
  EXPECT_EQ(host.committedTiles[2].right, 40);

  // A margin of two pixels surrounds each rectangle, so samples have neighbours in the image even
  // when the rectangle is a single pixel.
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1, 1}, {1, 9}, {9, 1}, {2, 2}, {3, 3}, {2, 70}}) {
    FilterHost tiny(fixture::NoisyImage(w + 4, h + 4, 3, 16));
    tiny.filterRect = Rect(2, 2, 2 + w, 2 + h);
    ASSERT_EQ(tiny.Run(RadialBlurMain, Keys(100, "Zm  ", "Bst ")), 0) << w << " x " << h;
    // A rectangle one pixel wide or high must come back unchanged, though the run still reports
    // success.
    if (w < 2 || h < 2) {
      EXPECT_TRUE(tiny.result == tiny.original) << w << " x " << h;
    }
  }
}

TEST(RadialBlur, AbortStopsBeforeABandAndOtherSelectorsAreRefused) {
  FilterHost host(fixture::NoisyImage(30, 200, 1, 8));
  // 200 rows would make four bands. Stopping at the second query leaves one band committed, and
  // the run answers 1.
  host.abortAtQuery = 2;
  EXPECT_EQ(host.Run(RadialBlurMain, Keys(10, "Spn ", "Gd  ")), 1);
  EXPECT_EQ(host.committedTiles.size(), 1u);
  EXPECT_EQ(host.Call(RadialBlurMain, 6), -30100);
}

// The blur of an 8-bit picture worked out pixel by pixel on the default centre at good quality: start phases from
// the shared generator from 1, the 32 distance jitters from the jitter source from 1, n bilinear samples along the
// circle or the ray, rounded to the mean.
Image Blurred(const Image& image, int amount, bool zoom) {
  const int w = image.width, h = image.height, planes = image.planes;
  constexpr int kCap = 16;
  // For w = 61 this is 59 x 32768 = 1933312, which is 29.5 in 16.16. The shift by 14 below turns
  // it into quarter pixels: 118.
  const std::int32_t cx16 = (w - 2) * 32768, cy16 = (h - 2) * 32768;  // half of (w - 2, h - 2) in 16.16
  const std::int32_t cx4 = cx16 >> 14, cy4 = cy16 >> 14;
  // The diagonal in quarter pixels, which is also the table length: 61 x 47 gives 77.006 x 4, cut
  // to 308.
  const auto d4 = static_cast<int>(std::sqrt(static_cast<float>(w * w + h * h)) * 4.0f);
  // 1024 steps need 1025 entries: entry 512 is the unmoved position, and rounding a phase can
  // reach entry 1024.
  std::vector<float> factor(1025), sine(1025), cosine(1025);
  const float angleStep = static_cast<float>(amount) * 0.017453293005625408f / 1024.0f;
  for (int k = 0; k <= 1024; ++k) {
    // At amount 60 the factors run from 0.85 at k = 0 to 1.15 at k = 1024, and the angles from -30
    // to +30 degrees.
    factor[k] = static_cast<float>(1.0 + (k - 512) * (amount / 200.0) / 1024.0);
    sine[k] = std::sin(static_cast<float>(k - 512) * angleStep);
    cosine[k] = std::cos(static_cast<float>(k - 512) * angleStep);
  }
  std::vector<int> count(static_cast<std::size_t>(d4)), step(static_cast<std::size_t>(d4));
  for (int i = 0; i < d4; ++i) {
    const float distance = static_cast<float>(i);
    // With amount 60 and i = 307, zoom spreads over 92 quarter pixels and takes 92 >> 3 = 11
    // samples; spin gets 307 x 60 >> 8 = 71, cut to the cap of 16.
    int n = zoom ? std::abs(static_cast<int>(distance * factor[0] - distance * factor[1024])) >> 3 : (i * amount) >> 8;
    n = std::clamp(n, 4, kCap);
    count[i] = n;
    // The sweep is 1023 table steps in 16.16. Following the same example, zoom steps by 67043328 /
    // 11 = 6094848 and spin by 67043328 / 15 = 4469555.
    step[i] = 1023 * 65536 / (zoom ? n : n - 1);
  }
  Tarvo::os::Srandom(1);
  int jitter[32];
  // Bits 11 to 15 of each draw give 0 to 31 quarter pixels. The order of the 32 draws fixes which
  // entry gets which value.
  for (int& j : jitter) j = (Tarvo::os::Random() >> 11) & 31;
  std::minstd_rand0 generator(1);
  unsigned counter = 0;
  Image out = image;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // One draw a pixel in row order, so the loops may not be swapped. The first draw from seed 1
      // is 16807; less 1 and less 32767 it is -15961, whose low ten bits are 423.
      const int r = static_cast<std::int16_t>((static_cast<std::int64_t>(generator()) - 1) % 65534 - 32767) & 1023;
      const std::int64_t ex = cx4 - 4 * x, ey = cy4 - 4 * y;
      const auto d = static_cast<int>(std::sqrt(static_cast<double>(ex * ex + ey * ey)));
      ++counter;
      // The counter is raised before use, so the first pixel reads jitter[1], and it runs on
      // across rows. Jitter varies the sample count between neighbours at one distance; the cap at
      // d4 - 2 keeps the index inside the tables.
      const int i = std::min(d4 - 2, d + jitter[counter & 31]);
      const int n = count[i];
      const auto dx = static_cast<float>(cx16 - x * 65536), dy = static_cast<float>(cy16 - y * 65536);
      std::vector<int> sums(static_cast<std::size_t>(planes), 0);
      for (int j = 0; j < n; ++j) {
        // The mask wraps the phase at 1024 table steps, so a late start continues from the
        // beginning of the sweep. In a spin the first two samples share the start phase, hence the
        // divisor n - 1 above.
        const int phase = ((r << 16) + (zoom ? j : std::max(j - 1, 0)) * step[i]) & ((1 << 26) - 1);
        const int t = (phase + 32768) >> 16;
        int sx, sy;
        if (zoom) {
          // dx and dy point from the pixel to the centre, so a factor of 1 gives the pixel itself.
          // The product is truncated toward zero before the subtraction, and moving the cast would
          // shift some samples by one unit.
          sx = cx16 - static_cast<int>(factor[t] * dx);
          sy = cy16 - static_cast<int>(factor[t] * dy);
        } else {
          const float along = cosine[t] * dx, across = sine[t] * dy, down = cosine[t] * dy, side = sine[t] * dx;
          sx = cx16 - static_cast<int>(along - across);
          sy = cy16 - static_cast<int>(down + side);
        }
        // The limit w - 2 keeps ix + 1 inside the image for the bilinear read. It needs a width
        // and height of at least 2.
        sx = std::clamp(sx, 0, (w - 2) * 65536);
        sy = std::clamp(sy, 0, (h - 2) * 65536);
        const int ix = sx >> 16, iy = sy >> 16, fx = sx & 65535, fy = sy & 65535;
        for (int p = 0; p < planes; ++p) {
          const int a = static_cast<int>(image.Get(ix, iy, p)), b = static_cast<int>(image.Get(ix + 1, iy, p));
          const int c = static_cast<int>(image.Get(ix, iy + 1, p)), e = static_cast<int>(image.Get(ix + 1, iy + 1, p));
          // Each interpolation rounds on its own, first along both rows and then between them. A
          // single combined rounding could differ by one level.
          const int top = a + (((b - a) * fx + 32768) >> 16), bottom = c + (((e - c) * fx + 32768) >> 16);
          sums[p] += top + (((bottom - top) * fy + 32768) >> 16);
        }
      }
      for (int p = 0; p < planes; ++p) out.Set(x, y, p, std::min(255, (sums[p] + n / 2) / n));
    }
  }
  return out;
}

TEST(RadialBlur, SpinAndZoomGiveThePixelsWorkedFromTheirSamples) {
  const Image image = fixture::NoisyImage(61, 47, 3, 8, 6);
  for (const bool zoom : {false, true}) {
    fixture::ForgetParameters(RadialBlurMain);
    ResetRandomness();
    FilterHost host(image);
    ASSERT_EQ(host.Run(RadialBlurMain, Keys(60, zoom ? "Zm  " : "Spn ", "Gd  ")), 0);
    // Blurred reseeds the shared jitter source and draws 32 values from it, so it is called after
    // the run and not between the reset and the run.
    const Image expected = Blurred(image, 60, zoom);
    // If the expected picture equalled the input, a filter that did nothing would pass.
    EXPECT_FALSE(expected == image);
    int differing = 0;
    for (int y = 0; y < 47; ++y) {
      for (int x = 0; x < 61; ++x) {
        for (int p = 0; p < 3; ++p) differing += host.result.Get(x, y, p) != expected.Get(x, y, p);
      }
    }
    EXPECT_EQ(differing, 0) << (zoom ? "zoom" : "spin");
  }
}

TEST(RadialBlurThreads, SameBytesForAnyWorkerCountUnderASelection) {
  const Image image = fixture::NoisyImage(230, 170, 4, 8);
  // Blocks of 17 x 13 pixels, one in three unselected, so that selection edges fall inside the
  // bands.
  std::vector<std::uint8_t> mask(230 * 170, 255);
  for (int y = 0; y < 170; ++y) {
    for (int x = 0; x < 230; ++x) {
      if ((x / 17 + y / 13) % 3 == 0) mask[y * 230 + x] = 0;
    }
  }
  for (const bool zoom : {false, true}) {
    const char* method = zoom ? "zoom" : "spin";
    auto run = [&](int workers) {
      OverrideProcessorCount(workers);
      ResetRandomness();
      FilterHost host(image);
      host.filterRect = Rect(7, 11, 221, 160);
      host.mask = mask;
      // EXPECT rather than ASSERT, so that the forced worker count is set back and a picture
      // returned even when the run fails.
      EXPECT_EQ(host.Run(RadialBlurMain, Keys(35, zoom ? "Zm  " : "Spn ", "Bst ")), 0);
      OverrideProcessorCount(0);
      return host.result;
    };
    const Image one = run(1);
    EXPECT_FALSE(one == image);
    // Start phases depend on the order of draws, so equal pictures show that splitting the rows
    // among workers leaves each pixel its own draw.
    EXPECT_TRUE(run(2) == one) << method;
    EXPECT_TRUE(run(7) == one) << method;
    for (int y = 0; y < 170; ++y) {
      for (int x = 0; x < 230; ++x) {
        // The rectangle is half open. Pixels outside it or under a zero mask must keep their
        // values in all four planes.
        const bool inside = x >= 7 && x < 221 && y >= 11 && y < 160 && mask[y * 230 + x] != 0;
        if (inside) continue;
        for (int p = 0; p < 4; ++p) ASSERT_EQ(one.Get(x, y, p), image.Get(x, y, p)) << x << ", " << y;
      }
    }
  }
}

// Sample counts and phase steps by distance, worked from the quality caps and the amount: zoom spreads over
// i x (1 - a/400) .. i x (1 + a/400) and takes a sample per 8 (per 4 at best) quarter pixels of that spread; spin
// takes i x amount / 256; both at least 4. Zoom steps divide the sweep by n, spin steps by n - 1.
TEST(RadialBlur, TablesFollowTheWorkedCountsAndSteps) {
  // The two codes are references, which stay valid because string literals live as long as the
  // program.
  struct Case {  // NOLINT(clang-analyzer-optin.performance.Padding)
    int amount;
    Code method;
    Code quality;
    int distance;
    int samples;
    std::int32_t step;
  };
  // Zoom 100 at best over distance 100 spreads over 50, so 50 / 4 gives 12 samples and a step of
  // 67043328 / 12 = 5586944. Distance 10 gives 1 sample, raised to 4. At draft the cap is 4 as
  // well, so the count no longer depends on distance.
  const Case cases[] = {
      {100, "Zm  ", "Bst ", 10, 4, 16760832},   {100, "Zm  ", "Bst ", 100, 12, 5586944},
      {100, "Zm  ", "Bst ", 1999, 249, 269250}, {100, "Zm  ", "Gd  ", 1999, 16, 4190208},
      {100, "Zm  ", "Drft", 1999, 4, 16760832}, {10, "Spn ", "Gd  ", 100, 4, 22347776},
      {10, "Spn ", "Gd  ", 500, 16, 4469555},   {100, "Spn ", "Bst ", 500, 195, 345584},
      {100, "Spn ", "Drft", 500, 4, 22347776},
  };
  for (const Case& c : cases) {
    fixture::ForgetParameters(RadialBlurMain);
    FilterHost host(Image(300, 400, 1, 8));
    // Begin stops after the start, while the engine's tables can still be read; selector 5 at the
    // end of the loop closes the run.
    ASSERT_EQ(host.Begin(RadialBlurMain, Keys(c.amount, c.method, c.quality), 2), 0);
    const RadialBlurEngine& engine = *CurrentRadialBlurEngine();
    ASSERT_EQ(engine.diagonal, 2000);  // 4 x the 500-pixel diagonal
    // The default centre, half of (w - 2, h - 2).
    EXPECT_EQ(engine.centreX16, 149 * 65536);
    EXPECT_EQ(engine.centreY16, 199 * 65536);
    EXPECT_EQ(engine.centreX4, 596);
    EXPECT_EQ(engine.centreY4, 796);
    const auto i = static_cast<std::size_t>(c.distance);
    EXPECT_EQ(engine.counts[i], c.samples) << c.method << c.quality << c.amount << " at " << c.distance;
    EXPECT_EQ(engine.steps[i], c.step) << c.method << c.quality << c.amount << " at " << c.distance;
    if (c.method[0] == 'S') {
      // The spin covers +-amount/2 degrees.
      const double half = c.amount / 2.0 * std::numbers::pi / 180.0;
      EXPECT_NEAR(engine.sines[1024], std::sin(half), 1e-6);
      EXPECT_NEAR(engine.sines[0], -std::sin(half), 1e-6);
      // The middle entry is angle 0, where sine and cosine are exact, so no tolerance is needed.
      EXPECT_EQ(engine.sines[512], 0.0f);
      EXPECT_EQ(engine.cosines[512], 1.0f);
    } else {
      EXPECT_FLOAT_EQ(engine.zoom[0], 1.0f - c.amount / 400.0f);
      EXPECT_FLOAT_EQ(engine.zoom[1024], 1.0f + c.amount / 400.0f);
    }
    for (const std::int16_t jitter : engine.jitter) EXPECT_TRUE(jitter >= 0 && jitter <= 31);
    host.Call(RadialBlurMain, 5);
  }
}

// The two conditions together allow just one answer, the root rounded down. The list includes
// 65535 squared (4294836225) and both sides of 2^40, where the root goes from 1048575 to 1048576.
// Squares are taken in 64 bits so that they cannot overflow.
TEST(RadialBlur, IntegerRootRoundsDown) {
  for (const std::uint64_t n :
       {0ull, 1ull, 2ull, 3ull, 4ull, 99ull, 100ull, 4294836225ull, 4294967295ull, (1ull << 40) - 1, 1ull << 40}) {
    const auto root = static_cast<std::uint64_t>(RadialBlurIntSqrt(n));
    EXPECT_LE(root * root, n);
    EXPECT_GT((root + 1) * (root + 1), n);
  }
}

// The dialog edits the parameter record and drags the centre; the run then takes what it left.
class EditingProvider : public Tarvo::DialogProvider {
 public:
  // Installs itself for its lifetime and remembers the provider it replaced. Nested providers must
  // therefore be destroyed in reverse order, which block scope ensures.
  explicit EditingProvider(bool confirm) : confirm_(confirm) { previous_ = Tarvo::InstallDialogProvider(this); }
  ~EditingProvider() override { Tarvo::InstallDialogProvider(previous_); }
  bool RunDialog(Tarvo::DialogSession&) override {
    // The host's parameters field is a handle, a pointer to the block's pointer, hence the extra
    // dereference.
    auto* params = reinterpret_cast<RadialBlurParams*>(*fixture::CurrentHost().record.parameters);
    params->amount = 77;
    params->method = static_cast<std::int16_t>(RadialBlurMethod::Zoom);
    // The record has been edited by now whichever answer is given, so a cancel is tested against
    // changed parameters.
    return confirm_;
  }

 private:
  bool confirm_;
  Tarvo::DialogProvider* previous_;
};

TEST(RadialBlur, TheDialogRunsAtStartAndACancelLeavesNothingBehind) {
  // A folder named after the process id keeps preferences apart from the user's own and from those
  // of test processes running in parallel.
  static const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("lumenvale-radialblur-prefs-" + std::to_string(::getpid()));
  ::setenv("XDG_CONFIG_HOME", root.c_str(), 1);
  const Image image = fixture::NoisyImage(80, 70, 3, 8);
  {
    const auto filter = std::make_unique<PFilterRadialBlur>();
    EditingProvider provider(true);
    FilterHost confirmed(image);
    ASSERT_EQ(confirmed.Run(RadialBlurMain, Keys(5, "Spn ", "Gd  "), 1), 0);
    ASSERT_GE(confirmed.written.size(), 3u);
    // 77 and zoom come from the dialog, not from the script's 5 and spin, so the keys written back
    // describe what was run.
    EXPECT_EQ(confirmed.written[0].value, 77);
    EXPECT_EQ(confirmed.written[1].value, abi::MakeFourCC("Zm  "));
    EXPECT_FALSE(confirmed.result == image);
  }
  {
    const auto filter = std::make_unique<PFilterRadialBlur>();
    EditingProvider provider(false);
    FilterHost cancelled(image);
    EXPECT_EQ(cancelled.Run(RadialBlurMain, Keys(5, "Spn ", "Gd  "), 1), -128);
    const RadialBlurEngine& engine = *CurrentRadialBlurEngine();
    // A cancelled start must have released the workers and the tables, and the picture must be
    // untouched.
    EXPECT_EQ(engine.workers, nullptr);
    EXPECT_TRUE(engine.counts.empty());
    EXPECT_TRUE(cancelled.result == image);
  }
  std::filesystem::remove_all(root);
}

// Through the module and the stand-in editor: the centre key, its clamping and the replay of the record.
TEST(RadialBlurModule, CentreKeysAreClampedAndTheRecordReplays) {
  LUMENVALE_REQUIRE_PLUGIN("RadialBlur");
  auto& h = standin::test::Module();
  const standin::Document original = standin::test::Noise(standin::ImageMode::RGB, 8, 66, 50, 0, 3);
  // The centre sits on (w - 2, 0): that pixel is the average of samples all taken at itself.
  standin::Document doc = original;
  // 1.7 is pinned to 1 and -0.5 to 0. For 66 x 50 that puts the centre on (64, 0), where the
  // offset is zero and a zoom factor moves nothing.
  const auto run = h.Filter("RadialBlur", doc, {"Amnt=60", "BlrM=Zm  ", "Cntr=1.7,-0.5"});
  ASSERT_TRUE(run.Ok()) << run.result;
  for (int p = 0; p < 3; ++p) EXPECT_EQ(doc.Get(p, 64, 0), original.Get(p, 64, 0));
  // Column 5 lies 59 pixels or more from the centre, where the zoom reaches far, so noise there
  // must change in more than 20 of the 50 rows.
  int changed = 0;
  for (int y = 0; y < 50; ++y) changed += doc.Get(0, 5, y) != original.Get(0, 5, y);
  EXPECT_GT(changed, 20);

  standin::Document again = original;
  ASSERT_TRUE(h.Replay("RadialBlur", again, run.recorded).Ok());
  // The draws differ from run to run, so the replay agrees in its centre and its reach, not in its noise.
  for (int p = 0; p < 3; ++p) EXPECT_EQ(again.Get(p, 64, 0), original.Get(p, 64, 0));
}

TEST(RadialBlurModule, ACentreThatIsNoNumberLeavesTheCentreWhereItWas) {
  LUMENVALE_REQUIRE_PLUGIN("RadialBlur");
  auto& h = standin::test::Module();
  const standin::Document original = standin::test::Noise(standin::ImageMode::RGB, 8, 66, 50, 0, 5);
  // The middle of the steps puts the centre on (32, 24), which keeps its samples under a zoom.
  standin::Document middle = original;
  ASSERT_TRUE(h.Filter("RadialBlur", middle, {"Amnt=60", "BlrM=Zm  ", "Cntr=0.5,0.5"}).Ok());
  for (int p = 0; p < 3; ++p) EXPECT_EQ(middle.Get(p, 32, 24), original.Get(p, 32, 24));

  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The valid centre given here, near pixel (6, 43), is replaced below by a point whose
  // coordinates are both NaN.
  auto keys = h.Keys("RadialBlur", {"Amnt=60", "BlrM=Zm  ", "Cntr=0.1,0.9"});
  auto point = std::make_shared<standin::Descriptor>();
  point->Put(standin::MakeFourCC("Hrzn"), standin::Value{nan});
  point->Put(standin::MakeFourCC("Vrtc"), standin::Value{nan});
  keys->Put(standin::MakeFourCC("Cntr"), standin::Value{standin::ObjectValue{standin::MakeFourCC("Pnt "), point}});
  standin::Document doc = original;
  standin::RunOptions options;
  options.descriptor = keys;
  ASSERT_TRUE(h.Editor().RunFilter("RadialBlur", doc, options).Ok());
  // The unchanged pixel shows that the centre is still the middle, taken neither from the NaN
  // point nor from the replaced key.
  for (int p = 0; p < 3; ++p) EXPECT_EQ(doc.Get(p, 32, 24), original.Get(p, 32, 24));
}

}  // namespace
}  // namespace Project

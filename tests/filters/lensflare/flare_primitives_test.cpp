#include "filters/lensflare/flare_primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "filters/lensflare/lens_flare.h"
#include "host/engine_services/park_miller.h"

namespace Project {
namespace {

LensFlareEngine MakeEngine(std::int32_t length) {
  LensFlareEngine engine{};
  engine.profileLength = length;
  engine.red.assign(static_cast<std::size_t>(length), 0);
  engine.green.assign(static_cast<std::size_t>(length), 0);
  engine.blue.assign(static_cast<std::size_t>(length), 0);
  CopyHypotTable(engine.hypot);
  return engine;
}

void Fill(LensFlareEngine& engine, std::uint8_t value) {
  for (auto* buffer : {&engine.red, &engine.green, &engine.blue}) std::fill(buffer->begin(), buffer->end(), value);
  engine.profileUsed = engine.profileLength;
}

// Interleaved RGB (and more) samples that a target draws into.
template <class T>
struct Canvas {
  std::int32_t width, height, planes;
  std::vector<T> samples;
  Canvas(std::int32_t w, std::int32_t h, std::int32_t p, T fill)
      : width(w), height(h), planes(p), samples(static_cast<std::size_t>(w) * h * p, fill) {}
  FlareRenderTarget Target() {
    FlareRenderTarget target{};
    target.width = width;
    target.height = height;
    target.columnStep = planes * static_cast<std::int32_t>(sizeof(T));
    target.rowStep = width * target.columnStep;
    target.depth = static_cast<std::int32_t>(sizeof(T)) * 8;
    target.pixels = samples.data();
    return target;
  }
  T& At(std::int32_t x, std::int32_t y, std::int32_t c) {
    return samples[(static_cast<std::size_t>(y) * width + x) * planes + c];
  }
};

TEST(FlarePrimitives, NoiseMatchesWorkedValues) {
  // 1 - ((x (x^2 15731 + 789221) + 1376312589) mod 2^31) / 2^30 with x = n ^ (n << 13), worked apart.
  EXPECT_NEAR(FlareNoise(0), -0.281791, 1e-6);
  EXPECT_NEAR(FlareNoise(1), 1.0 - 1316808037.0 / 1073741824.0, 1e-6);
  for (std::int32_t n = -1000; n < 1000; ++n) {
    const float v = FlareNoise(n);
    ASSERT_GT(v, -1.0f);
    ASSERT_LE(v, 1.0f);
  }
}

struct Sample {
  int index;
  int red;
};

void ExpectRed(const LensFlareEngine& engine, std::initializer_list<Sample> samples, const char* what) {
  for (const Sample& s : samples) EXPECT_EQ(engine.red[s.index], s.red) << what << " sample " << s.index;
}

TEST(FlarePrimitives, ProfileShapes) {
  LensFlareEngine engine = MakeEngine(40);
  // A disc of radius 2 is 8 samples whose soft edge steps down by 32 from 255; the rest is cleared.
  Fill(engine, 77);
  FlareDiscProfile(256, 128, 0, ProfileMode::Replace, engine, 2.0f);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(engine.red[i], 255 - 32 * i) << i;
    EXPECT_EQ(engine.green[i], 128 * (255 - 32 * i) / 256) << i;
  }
  EXPECT_EQ(engine.red[8], 0);
  EXPECT_EQ(engine.blue[39], 0);

  // Radius 10 is 40 quarter pixels.
  FlareSoftDiscProfile(256, 0, 0, ProfileMode::Replace, 8, engine, 10.0f);
  ExpectRed(engine, {{0, 255}, {32, 255}, {36, 127}, {39, 31}}, "soft");
  FlareRingProfile(256, 0, 0, ProfileMode::Replace, 8, engine, 10.0f);
  ExpectRed(engine, {{0, 0}, {24, 0}, {28, 127}, {32, 255}, {36, 127}, {39, 31}}, "ring");
  FlareRimProfile(64, 0, 0, engine, 10.0f);
  ExpectRed(engine, {{0, 1}, {15, 16}, {31, 64}, {32, 63}, {39, 7}}, "rim");
  // A colour of 280 saturates the middle of a glow and falls off quadratically.
  FlareGlowProfile(280, 0, 0, ProfileMode::Replace, engine, 10.0f);
  ExpectRed(engine, {{0, 255}, {20, 63}, {39, 0}}, "glow");

  // A profile wider than the buffers is cut at their length.
  FlareDiscProfile(256, 0, 0, ProfileMode::Replace, engine, 100.0f);
  ExpectRed(engine, {{0, 255}, {32, 255}, {39, 31}}, "cut");
  // Radius 0 in replace mode clears everything.
  Fill(engine, 77);
  FlareDiscProfile(100, 100, 100, ProfileMode::Replace, engine, 0.0f);
  for (int i = 0; i < 40; ++i) ASSERT_EQ(engine.red[i] + engine.green[i] + engine.blue[i], 0) << i;
}

TEST(FlarePrimitives, AddedProfilesScreen) {
  LensFlareEngine engine = MakeEngine(16);
  Fill(engine, 128);
  FlareDiscProfile(128, 0, 0, ProfileMode::Add, engine, 4.0f);
  // 128 x 255 / 256 = 127 onto 128: 128 + 127 - 64. The edge's 128 x 31 / 256 = 15 onto 128: 128 + 15 - 8.
  EXPECT_EQ(engine.red[0], 191);
  EXPECT_EQ(engine.red[15], 135);
  EXPECT_EQ(engine.green[0], 128);  // screening 0 changes nothing
}

TEST(FlarePrimitives, WideGlowsSquareIn64Bits) {
  // l = 69999 at the centre: l x l passes 2^32 (in 32 bits it would give m = 8641, a dark centre).
  LensFlareEngine engine = MakeEngine(70000);
  FlareGlowProfile(200, 0, 0, ProfileMode::Replace, engine, 17500.0f);
  EXPECT_EQ(engine.red[0], 200 * 69998 / 70000);
}

TEST(FlarePrimitives, CompositeBlendsByDepthInsideTheBox) {
  // Centre (10, 10), radius 3: the box is 5 + 2 = 5 pixels each way, columns and rows 5..14.
  {
    LensFlareEngine engine = MakeEngine(400);
    Fill(engine, 128);
    Canvas<std::uint8_t> canvas(30, 30, 4, 100);
    const FlareRenderTarget target = canvas.Target();
    CompositeFlareElement(target, engine, 10.0f, 10.0f, 3.0f);
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 30; ++x) {
        const bool inside = x >= 5 && x <= 14 && y >= 5 && y <= 14;
        // 100 + 128 - 12800 / 255 rounded.
        ASSERT_EQ(canvas.At(x, y, 0), inside ? 178 : 100) << x << ", " << y;
        ASSERT_EQ(canvas.At(x, y, 3), 100) << "the fourth plane is never touched";
      }
    }
  }
  {
    LensFlareEngine engine = MakeEngine(400);
    Fill(engine, 128);
    Canvas<std::uint16_t> canvas(30, 30, 3, 10000);
    CompositeFlareElement(canvas.Target(), engine, 10.0f, 10.0f, 3.0f);
    // s = (128 x 257 + 1) >> 1 = 16448; 16448 + 10000 - (164480000 + 16384) >> 15.
    EXPECT_EQ(canvas.At(10, 10, 1), 21428);
    EXPECT_EQ(canvas.At(4, 10, 1), 10000);
  }
  {
    LensFlareEngine engine = MakeEngine(400);
    Fill(engine, 128);
    Canvas<float> canvas(30, 30, 3, 0.25f);
    CompositeFlareElement(canvas.Target(), engine, 10.0f, 10.0f, 3.0f);
    EXPECT_NEAR(canvas.At(10, 10, 2), 0.25 + std::pow(128.0 / 255.0, 1.8), 1e-6);
    EXPECT_EQ(canvas.At(15, 10, 2), 0.25f);
  }
}

TEST(FlarePrimitives, CompositeDrawsOnlyWhatOverlapsTheRectangle) {
  LensFlareEngine engine = MakeEngine(400);
  Fill(engine, 200);
  Canvas<std::uint8_t> canvas(20, 20, 3, 0);
  const FlareRenderTarget target = canvas.Target();
  // Wholly outside, or far off as an unchecked script may place it.
  for (const float x : {-30.0f, 60.0f, 1e30f, -1e30f, std::nanf("")}) {
    CompositeFlareElement(target, engine, x, 5.0f, 3.0f);
    CompositeJitteredFlareElement(target, engine, 5.0f, x, 3.0f);
  }
  for (const std::uint8_t v : canvas.samples) ASSERT_EQ(v, 0);
  // A centre outside draws the part of the disc that falls inside: radius 3 + 2 from x = -3 reaches column 1.
  CompositeFlareElement(target, engine, -3.0f, 10.0f, 3.0f);
  EXPECT_EQ(canvas.At(1, 10, 0), 200);
  EXPECT_EQ(canvas.At(2, 10, 0), 0);
}

TEST(FlarePrimitives, JitterDrawsOncePerPixelFromSeedOne) {
  LensFlareEngine engine = MakeEngine(400);
  Fill(engine, 0);
  for (int i = 0; i < 12; ++i) engine.red[i] = 90;  // most of the box looks up zero samples, and still draws
  Canvas<std::uint8_t> canvas(30, 30, 3, 0);
  ParkMillerSeed(12345);
  CompositeJitteredFlareElement(canvas.Target(), engine, 10.0f, 10.0f, 3.0f);
  // The 10 x 10 box: 100 draws of the generator seeded with 1.
  EXPECT_EQ(ParkMillerState(), ParkMillerJump(1, 100));
  // From 12 pixels of width on, lookups are pushed outwards: the grain moves the edge of the profile.
  Canvas<std::uint8_t> unpushed(30, 30, 3, 0);
  CompositeFlareElement(unpushed.Target(), engine, 10.0f, 10.0f, 3.0f);
  EXPECT_NE(canvas.samples, unpushed.samples);

  // Below 12 pixels of width the mask is 0: no push, the plain element.
  Canvas<std::uint8_t> plain(11, 30, 3, 40), jittered(11, 30, 3, 40);
  Fill(engine, 0);
  for (int i = 0; i < 30; ++i) engine.green[i] = static_cast<std::uint8_t>(200 - 5 * i);
  CompositeFlareElement(plain.Target(), engine, 5.0f, 9.0f, 6.0f);
  CompositeJitteredFlareElement(jittered.Target(), engine, 5.0f, 9.0f, 6.0f);
  EXPECT_EQ(plain.samples, jittered.samples);
}

// Worked by hand: width 40 gives the mask 3; the first draws from seed 1 are -15961, -9059, -4535, 404, -16410 ...
// The box's top row looks up s = hypot(20 - 4j, 20) and pushes it by s (3 AND r) / 5.
TEST(FlarePrimitives, JitterPushesLookupsByTheWorkedDraws) {
  LensFlareEngine engine = MakeEngine(400);
  for (int i = 0; i < 256; ++i) engine.red[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  engine.profileUsed = 256;
  Canvas<std::uint8_t> canvas(40, 30, 3, 0);
  CompositeJitteredFlareElement(canvas.Target(), engine, 10.0f, 10.0f, 3.0f);
  const int expected[10] = {44, 30, 27, 21, 28, 28, 28, 21, 27, 30};
  for (int j = 0; j < 10; ++j) EXPECT_EQ(canvas.At(5 + j, 5, 0), expected[j]) << j;
}

TEST(FlarePrimitives, HorizontalRayCoversTwoRowsAndFades) {
  LensFlareEngine engine = MakeEngine(16);
  Canvas<std::uint8_t> canvas(60, 20, 3, 0);
  const FlareRenderTarget target = canvas.Target();
  DrawFlareRay(FlareRay{5.0f, 10.0f, 50.0f, 10.0f, 1.0f, 1.8f, 0.5f, 0.0f}, target, engine);
  // Length 45; the span 9.1..10.9 covers rows 9 and 10 by 0.9 each. At column 6 the fade is 44/45.
  EXPECT_EQ(canvas.At(6, 9, 0), static_cast<int>(0.9f * 255.0f * (44.0f / 45.0f)));
  EXPECT_EQ(canvas.At(6, 10, 0), canvas.At(6, 9, 0));
  EXPECT_EQ(canvas.At(6, 10, 1), static_cast<int>(0.9f * 255.0f * (0.5f * 44.0f / 45.0f)));
  EXPECT_EQ(canvas.At(6, 10, 2), 0);
  EXPECT_EQ(canvas.At(6, 8, 0), 0);
  EXPECT_EQ(canvas.At(6, 11, 0), 0);
  EXPECT_EQ(canvas.At(5, 10, 0), 0);  // the first column visited is the start's + 1
  EXPECT_GT(canvas.At(30, 10, 0), canvas.At(40, 10, 0));
}

// A ray along y = 10.5 covers row 10 wholly and rows 9 and 11 by 0.4; at column 6 it has faded to 44/45. The
// partial rows take the faded intensity; the full row takes the ray's own at 8 and 16 bits and the faded one at 32.
TEST(FlarePrimitives, RaysWriteEveryDepthByCoverageAndFade) {
  const FlareRay ray{5.0f, 10.5f, 50.0f, 10.5f, 0.5f, 1.8f, 0.0f, 0.0f};
  const double fade = 44.0 / 45.0;
  LensFlareEngine engine = MakeEngine(16);
  {
    Canvas<std::uint8_t> canvas(60, 20, 3, 0);
    DrawFlareRay(ray, canvas.Target(), engine);
    EXPECT_EQ(canvas.At(6, 9, 0), 49);  // 0.4 x 255 x 0.5 x 44/45
    EXPECT_EQ(canvas.At(6, 10, 0), 127);
    EXPECT_EQ(canvas.At(6, 11, 0), 49);
    EXPECT_EQ(canvas.At(6, 12, 0), 0);
  }
  {
    Canvas<std::uint16_t> canvas(60, 20, 3, 10000);
    DrawFlareRay(ray, canvas.Target(), engine);
    // s = 6407 and 16384, screened onto 10000 on the 0..32768 scale.
    EXPECT_EQ(canvas.At(6, 9, 0), 14452);
    EXPECT_EQ(canvas.At(6, 10, 0), 21384);
    EXPECT_EQ(canvas.At(6, 10, 1), 10000);
  }
  {
    Canvas<float> canvas(60, 20, 3, 0.25f);
    DrawFlareRay(ray, canvas.Target(), engine);
    EXPECT_NEAR(canvas.At(6, 9, 0), 0.25 + 0.4 * fade * std::pow(0.5, 1.3), 1e-5);
    EXPECT_NEAR(canvas.At(6, 10, 0), 0.25 + fade * std::pow(0.5, 1.3), 1e-5);
    EXPECT_EQ(canvas.At(6, 12, 0), 0.25f);
  }
}

// Intensities above 1 (the 105 mm counter fan's red reaches 1 + B / 355) must not wrap a channel.
TEST(FlarePrimitives, BrightRaysSaturate) {
  LensFlareEngine engine = MakeEngine(16);
  const FlareRay ray{5.0f, 10.5f, 50.0f, 10.5f, 1.5f, 1.8f, 1.5f, 1.5f};  // row 10 lies wholly inside the span
  Canvas<std::uint8_t> bytes(60, 20, 3, 200);
  DrawFlareRay(ray, bytes.Target(), engine);
  EXPECT_EQ(bytes.At(6, 10, 0), 255);
  Canvas<std::uint16_t> words(60, 20, 3, 30000);
  DrawFlareRay(ray, words.Target(), engine);
  EXPECT_EQ(words.At(6, 10, 0), 32768);
}

TEST(FlarePrimitives, DiagonalRaysFromTheMiddleAreTheSameBothWays) {
  LensFlareEngine engine = MakeEngine(16);
  engine.fadeMode = FlareFade::FromMiddle;
  for (const int depth : {8, 16, 32}) {
    auto draw = [&](float x0, float y0, float x1, float y1) {
      std::vector<std::uint8_t> bytes(40 * 40 * 3 * (depth / 8), 0);
      FlareRenderTarget target{};
      target.width = target.height = 40;
      target.columnStep = 3 * depth / 8;
      target.rowStep = 40 * target.columnStep;
      target.depth = depth;
      target.pixels = bytes.data();
      DrawFlareRay(FlareRay{x0, y0, x1, y1, 0.7f, 1.8f, 0.7f, 0.7f}, target, engine);
      return bytes;
    };
    const auto forward = draw(5, 5, 30, 30);
    EXPECT_EQ(forward, draw(30, 30, 5, 5)) << depth;
    EXPECT_NE(forward, std::vector<std::uint8_t>(forward.size(), 0)) << depth;
    // Far-off endpoints draw nothing and end at once.
    const auto far = draw(-1e30f, 3e29f, 1e30f, -2e29f);
    EXPECT_EQ(far, std::vector<std::uint8_t>(far.size(), 0)) << depth;
  }
}

}  // namespace
}  // namespace Project

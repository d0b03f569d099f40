#include "filters/fibers/fibers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "filters/fibers/fibers_texture.h"
#include "filters/fixture/filter_host.h"
#include "support/harness.h"

namespace Project {
namespace {

using fixture::FilterHost;
using fixture::Image;
using fixture::Integer;
using standin::Document;
using standin::ImageMode;

// Takes its edges as left, top, right, bottom, while the structure is filled top first. The casts
// narrow to 16 bits, so each edge has to lie within -32768 to 32767.
abi::Rect16 Rect(int left, int top, int right, int bottom) {
  return abi::Rect16{static_cast<std::int16_t>(top), static_cast<std::int16_t>(left), static_cast<std::int16_t>(bottom),
                     static_cast<std::int16_t>(right)};
}

fixture::Script Keys(int variance, int strength, int seed) {
  return {Integer("Vrnc", variance), Integer("Strg", strength), Integer("RndS", seed)};
}

// Overwrites only as many leading entries as each list holds; the rest keep what the host had. A
// grey run therefore passes one value per colour.
void Colours(FilterHost& host, std::initializer_list<int> back, std::initializer_list<int> fore) {
  int i = 0;
  for (const int b : back) host.backColor[i++] = static_cast<std::uint8_t>(b);
  i = 0;
  for (const int f : fore) host.foreColor[i++] = static_cast<std::uint8_t>(f);
}

Image Texture(const Image& image, const fixture::Script& keys, std::initializer_list<int> back,
              std::initializer_list<int> fore) {
  FilterHost host(image);
  Colours(host, back, fore);
  // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
  // value. After a failed run the caller still gets an image, and its own comparisons go on.
  EXPECT_EQ(host.Run(FibersMain, keys), 0);
  return host.result;
}

// The texture of a grey document in the editor, drawn from black to white or, swapped, from white to black. The
// descriptor is made by hand, so that it may hold values that no command line would pass.
Document GreyTexture(int width, int height, int variance, int strength, int seed, bool swapped = false) {
  Document doc = standin::MakeDocument(ImageMode::Grey, 8, width, height);
  doc.background = swapped ? std::array<std::uint8_t, 4>{255, 255, 255, 0} : std::array<std::uint8_t, 4>{0, 0, 0, 0};
  doc.foreground = swapped ? std::array<std::uint8_t, 4>{0, 0, 0, 0} : std::array<std::uint8_t, 4>{255, 255, 255, 0};
  auto keys = std::make_shared<standin::Descriptor>();
  keys->Put(standin::FourCCFromText("Vrnc"), standin::Value{static_cast<std::int32_t>(variance)});
  keys->Put(standin::FourCCFromText("Strg"), standin::Value{static_cast<std::int32_t>(strength)});
  keys->Put(standin::FourCCFromText("RndS"), standin::Value{static_cast<std::int32_t>(seed)});
  EXPECT_TRUE(standin::test::Module().Replay("Fibers", doc, keys).Ok());
  return doc;
}

TEST(Fibers, TablesAndNoiseHaveTheirClosedForms) {
  // These three values fit 256 x sqrt(-2 ln((i + 1) / 256)), rounded: index 0 gives 852.54, so
  // 853, and index 255 gives ln 1, so 0.
  EXPECT_EQ(FibersRadius(0), 853);
  EXPECT_EQ(FibersRadius(255), 0);
  EXPECT_EQ(FibersRadius(127), static_cast<int>(std::lround(256 * std::sqrt(-2 * std::log(0.5)))));
  // A full turn is 256 steps and 1.0 is 256, so step 32 is 45 degrees: 256 x 0.7071 = 181.
  EXPECT_EQ(FibersCosine(0), 256);
  EXPECT_EQ(FibersCosine(64), 0);
  EXPECT_EQ(FibersCosine(128), -256);
  EXPECT_EQ(FibersCosine(32), 181);
  std::int64_t low = 0, high = 0;
  // Sweeps 17 bits and leaves the lowest one clear. At amplitude 1 the extremes are (218368 +
  // 24576) >> 16 = 3 and (-218368 + 24576) >> 16 = -3, where 218368 is 853 x 256; the shift rounds
  // down, so -2.96 becomes -3.
  for (std::uint32_t bits = 0; bits < (1u << 17); ++bits) {
    const std::int64_t n = FibersNoise(bits << 1, 1);
    low = std::min(low, n);
    high = std::max(high, n);
  }
  EXPECT_EQ(low, -3);
  EXPECT_EQ(high, 3);
  // Far beyond 32 bits, and exact.
  EXPECT_EQ(FibersNoise(0, 1 << 30), (853ll * 256 * (1ll << 30) + 24576) >> 16);
}

// The carry's quotient by multiplication: exact for every divisor the carry can have, at the small numerators and
// on both sides of every multiple near the top of the range, where a rounded reciprocal would slip first.
TEST(Fibers, TheCarrysQuotientIsTheIntegerQuotient) {
  for (const std::uint32_t divisor : {2u, 3u, 4u, 7u, 10u, 64u, 127u, 130u, 1000u, 65537u, (1u << 21) + 2}) {
    const FibersQuotient quotient(divisor);
    for (std::uint32_t n = 0; n < (1u << 16); ++n) ASSERT_EQ(quotient.Of(n), n / divisor) << n << " / " << divisor;
    const std::uint32_t top = FibersQuotient::kNumeratorLimit - 1;
    // The subtraction is unsigned: a divisor that goes into the top fewer than 300 times would
    // wrap the start past the end, and the loop would check nothing. Keep this in mind when adding
    // larger divisors.
    for (std::uint32_t k = top / divisor - 300; k <= top / divisor; ++k) {
      // The quotient steps exactly here: with divisor 7, 7k - 1 must give k - 1, while 7k and 7k +
      // 6 must both give k.
      for (const std::uint32_t n : {k * divisor - 1, k * divisor, k * divisor + divisor - 1}) {
        // The last multiple plus divisor - 1 can pass the top of the range, where exactness isn't
        // required.
        if (n <= top) {
          ASSERT_EQ(quotient.Of(n), n / divisor) << n << " / " << divisor;
        }
      }
    }
    ASSERT_EQ(quotient.Of(top), top / divisor) << divisor;
  }
}

// The texture reads nothing of the image; the value t of a pixel is the raw plane beyond the fourth, and the colour
// planes hold background + (foreground - background) t / 255 with halves rounding up, at 16 and 32 bits the same
// value on their scales.
TEST(Fibers, ColoursFollowTheValueAtEveryDepth) {
  const auto keys = Keys(20, 5, 777);
  // The four colour planes cover a rising ramp, a falling one, and two constants at 0 and 255,
  // which must stay put whatever the value.
  const Image bytes = Texture(fixture::NoisyImage(90, 150, 5, 8, 1), keys, {10, 200, 0, 255}, {250, 20, 0, 255});
  EXPECT_TRUE(bytes == Texture(fixture::NoisyImage(90, 150, 5, 8, 2), keys, {10, 200, 0, 255}, {250, 20, 0, 255}));
  const Image words = Texture(Image(90, 150, 5, 16), keys, {10, 200, 0, 255}, {250, 20, 0, 255});
  const Image floats = Texture(Image(90, 150, 5, 32), keys, {10, 200, 0, 255}, {250, 20, 0, 255});
  const int back[4] = {10, 200, 0, 255}, fore[4] = {250, 20, 0, 255};
  int levels[256] = {};
  for (int y = 0; y < 150; ++y) {
    for (int x = 0; x < 90; ++x) {
      const int t = static_cast<int>(bytes.Get(x, y, 4));
      ++levels[t];
      // Scales 0..255 to 0..32768 by nearest integer: 1 becomes 32895 / 255 = 129 and 255 becomes
      // 32768.
      const double wide = std::floor((t * 32768.0 + 127) / 255);
      ASSERT_EQ(words.Get(x, y, 4), wide);
      ASSERT_NEAR(floats.Get(x, y, 4), t / 255.0, 1e-6);
      for (int p = 0; p < 4; ++p) {
        // For t = 100 the first plane is 10 + 240 x 100 / 255 = 104.1, so 104, and the second 200
        // - 180 x 100 / 255 = 129.4, so 129.
        ASSERT_EQ(bytes.Get(x, y, p), std::floor(back[p] + (fore[p] - back[p]) * t / 255.0 + 0.5)) << p;
        const double b16 = std::floor((back[p] * 32768.0 + 127) / 255),
                     f16 = std::floor((fore[p] * 32768.0 + 127) / 255);
        // Half a unit admits the nearest integer, with either choice at a tie; the 1e-9 absorbs
        // error in the double arithmetic.
        ASSERT_NEAR(words.Get(x, y, p), b16 + (f16 - b16) * wide / 32768, 0.5 + 1e-9) << p;
        ASSERT_NEAR(floats.Get(x, y, p), (back[p] + (fore[p] - back[p]) * t / 255.0) / 255, 1e-6) << p;
      }
    }
  }
  // The formulas above would also hold for a texture of one constant value, so over 100 different
  // levels must occur.
  int used = 0;
  for (const int count : levels) used += count > 0;
  EXPECT_GT(used, 100);
}

// With the same seed both runs draw the same t, and white to black gives 255 - t where black to
// white gives t.
TEST(Fibers, SwappedColoursInvertTheTexture) {
  const Document dark = GreyTexture(70, 80, 16, 4, 31);
  const Document light = GreyTexture(70, 80, 16, 4, 31, true);
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 70; ++x) ASSERT_EQ(light.Get(0, x, y), 255 - dark.Get(0, x, y)) << x << ", " << y;
  }
}

// Rows are carried down without a seam between bands, the seed replays, and a moved rectangle moves the texture.
TEST(Fibers, BandsCarryOnAndTheRecordReplays) {
  const auto keys = Keys(16, 4, 5);
  FilterHost tall(Image(60, 200, 1, 8));
  Colours(tall, {0}, {255});
  ASSERT_EQ(tall.Run(FibersMain, keys), 0);
  // Shows that the tall run really was split; in a single piece it would say nothing about seams.
  EXPECT_EQ(tall.committedTiles.size(), 4u);
  // The first 70 rows must also not depend on how many rows follow them.
  const Image shortOne = Texture(Image(60, 70, 1, 8), keys, {0}, {255});
  for (int y = 0; y < 70; ++y) {
    for (int x = 0; x < 60; ++x) ASSERT_EQ(shortOne.Get(x, y, 0), tall.result.Get(x, y, 0)) << x << ", " << y;
  }
  FilterHost replay(Image(60, 200, 1, 8));
  Colours(replay, {0}, {255});
  // Feeds back what the first run wrote, not the original keys, so the record alone must be enough
  // to repeat the texture.
  ASSERT_EQ(replay.Run(FibersMain, tall.written), 0);
  EXPECT_TRUE(replay.result == tall.result);

  FilterHost moved(Image(80, 230, 1, 8));
  Colours(moved, {0}, {255});
  // The rectangle is 60 x 200, the size of the tall image, so pixel (11, 17) must equal its (0,
  // 0). Pixels outside it must still be 0.
  moved.filterRect = Rect(11, 17, 71, 217);
  ASSERT_EQ(moved.Run(FibersMain, keys), 0);
  for (int y = 0; y < 230; ++y) {
    for (int x = 0; x < 80; ++x) {
      const bool inside = x >= 11 && x < 71 && y >= 17 && y < 217;
      ASSERT_EQ(moved.result.Get(x, y, 0), inside ? tall.result.Get(x - 11, y - 17, 0) : 0) << x << ", " << y;
    }
  }
}

TEST(Fibers, ScriptValuesOutsideTheDialogsRangeAreSafe) {
  const Document weakest = GreyTexture(50, 40, 16, 1, 9);
  // Strengths below 1 must act as 1, so these textures match the weakest one pixel for pixel.
  EXPECT_TRUE(GreyTexture(50, 40, 16, -1, 9).planes == weakest.planes);
  EXPECT_TRUE(GreyTexture(50, 40, 16, -500, 9).planes == weakest.planes);
  // No texture is pinned for these values. What counts is that the run succeeds, which GreyTexture
  // itself expects; the width only confirms that a document came back.
  for (const auto& [variance, strength, seed] :
       {std::tuple{0, 0, 9}, std::tuple{2000000000, 2000000000, -9}, std::tuple{-70000, 3, 0}}) {
    const Document any = GreyTexture(50, 40, variance, strength, seed);
    EXPECT_EQ(any.width, 50);
  }
}

TEST(Fibers, AbortCancelsAndAHostWithoutAdvanceIsRefused) {
  FilterHost aborted(Image(40, 200, 1, 8));
  aborted.abortAtQuery = 2;
  EXPECT_EQ(aborted.Run(FibersMain, Keys(16, 4, 1)), -128);
  FilterHost without(Image(40, 20, 1, 8));
  without.offerAdvanceState = false;
  EXPECT_EQ(without.Run(FibersMain, Keys(16, 4, 1)), -30900);
  // The unknown selector gets its own code even on this host, which lacks the advance call, and
  // not the -30900 of the run before.
  EXPECT_EQ(without.Call(FibersMain, 6), -30100);
}

TEST(FibersModule, EveryKeyRunsAndTheRecordReplaysAtEveryDepth) {
  LUMENVALE_REQUIRE_PLUGIN("Fibers");
  auto& h = standin::test::Module();
  for (const int depth : {8, 16, 32}) {
    const standin::Document original = standin::test::Noise(standin::ImageMode::RGB, depth, 90, 150, 0, 2);
    standin::Document doc = original;
    const auto run = h.Filter("Fibers", doc, {"Vrnc=30", "Strg=9", "RndS=1234"});
    ASSERT_TRUE(run.Ok()) << run.result;
    EXPECT_FALSE(doc.planes == original.planes);
    // Starts from different noise than the first document, so equal planes can't come from the
    // input.
    standin::Document again = standin::test::Noise(standin::ImageMode::RGB, depth, 90, 150, 0, 3);
    ASSERT_TRUE(h.Replay("Fibers", again, run.recorded).Ok());
    EXPECT_TRUE(again.planes == doc.planes) << depth;  // the input does not matter
  }
}

}  // namespace
}  // namespace Project

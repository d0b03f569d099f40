#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "support/harness.h"

namespace Project {
namespace {

using standin::Document;
using standin::ImageMode;
using standin::InterpolationMethod;
using standin::RunResult;
using standin::test::Coordinates;
using standin::test::Module;

constexpr int kSide = 200;
constexpr int kCentre = kSide / 2;

// Runs Polar Coordinates with the editor's interpolation set to `method`; the host's choice is put back after.
RunResult RunPolar(Document& doc, const char* conversion, InterpolationMethod method = InterpolationMethod::Bilinear) {
  auto& properties = Module().Editor().properties;
  const InterpolationMethod kept = properties.interpolation;
  properties.interpolation = method;
  // The descriptor is made by hand, so that it may hold a code that no command line would pass.
  auto keys = std::make_shared<standin::Descriptor>();
  const standin::FourCC key = standin::FourCCFromText("Cnvr");
  keys->Put(key, standin::Value{standin::Enumerated{key, standin::FourCCFromText(conversion)}});
  RunResult run = Module().Replay("Polar", doc, keys);
  properties.interpolation = kept;
  return run;
}

TEST(Polar, RectangularToPolarTakesTheTopRowAtTheCentre) {
  Document doc = Coordinates(kSide, kSide);
  ASSERT_TRUE(RunPolar(doc, "RctP").Ok());
  EXPECT_EQ(doc.Get(1, kCentre, kCentre), 0);        // the centre comes from row 0
  EXPECT_EQ(doc.Get(0, kCentre, kCentre), kCentre);  // straight below: the middle column
  // Distance d maps to row 2 d H / W; the angle from the downward vertical maps to the columns.
  EXPECT_NEAR(doc.Get(1, kCentre, kCentre + 40), 80, 1.0 / 128);
  EXPECT_NEAR(doc.Get(0, kCentre, kCentre + 40), kCentre, 1.0 / 128);
  EXPECT_NEAR(doc.Get(0, kCentre + 40, kCentre), kCentre + kSide / 4.0, 1.0 / 128);
}

TEST(Polar, PolarToRectangularUnrollsCirclesIntoRows) {
  Document doc = Coordinates(kSide, kSide);
  ASSERT_TRUE(RunPolar(doc, "PlrR").Ok());
  for (int x = 0; x < kSide; x += 9) {
    EXPECT_EQ(doc.Get(0, x, 0), kCentre);
    EXPECT_EQ(doc.Get(1, x, 0), kCentre);
  }
  // Column k looks at the angle pi + (k + 1) 2 pi / W: column W/2 - 1 straight down, row y at radius y / 2.
  for (int y = 10; y < kSide; y += 30) {
    EXPECT_NEAR(doc.Get(1, kCentre - 1, y), kCentre + y / 2.0, 1.0 / 64);
    EXPECT_NEAR(doc.Get(0, kCentre - 1, y), kCentre, 1.0 / 64);
  }
}

// A rectangle that is not square, in single precision as the map computes it: circles become ellipses
// stretched across by W / H, and the angles advance by 2 pi / W from (k + 1). The positions were worked out by hand
// from the single-precision steps, at 1/256 pixel as the bilinear host reads them.
TEST(Polar, WideRectanglesFollowTheSinglePrecisionSteps) {
  struct Case {
    bool toPolar;
    int x, y;
    double sourceX, sourceY;
  };
  const Case cases[] = {
      {true, 31, 20, 31, 0},
      {true, 40, 30, 36.3125, 23.1796875},
      {true, 10, 5, 6.91015625, 40},
      {true, 50, 25, 42.8984375, 26.67578125},
      {false, 31, 20, 31.765625, 29.98828125},
      {false, 40, 30, 49.71484375, 28.7578125},
      {false, 10, 5, 27.58203125, 18.859375},
      {false, 0, 12, 30.08203125, 14.03125},
  };
  for (const Case& c : cases) {
    Document doc = Coordinates(63, 41);
    ASSERT_TRUE(RunPolar(doc, c.toPolar ? "RctP" : "PlrR").Ok());
    EXPECT_EQ(doc.Get(0, c.x, c.y), c.sourceX) << c.toPolar << " at " << c.x << ", " << c.y;
    EXPECT_EQ(doc.Get(1, c.x, c.y), c.sourceY) << c.toPolar << " at " << c.x << ", " << c.y;
  }
}

TEST(Polar, TheTwoModesUndoEachOtherApproximately) {
  Document smooth = standin::MakeDocument(ImageMode::Grey, 8, kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) smooth.Set(0, x, y, std::round(128 + 60 * std::sin(x / 15.0) * std::cos(y / 23.0)));
  }
  Document doc = smooth;
  ASSERT_TRUE(RunPolar(doc, "RctP", InterpolationMethod::Bicubic).Ok());
  const RunResult back = RunPolar(doc, "Boom", InterpolationMethod::Bicubic);  // any code but 'RctP' undoes it
  ASSERT_TRUE(back.Ok());
  const auto* conversion = back.recorded->Find(standin::FourCCFromText("Cnvr"));
  ASSERT_NE(conversion, nullptr);
  EXPECT_EQ(std::get<standin::Enumerated>(conversion->v).value, standin::FourCCFromText("PlrR"));
  double error = 0;
  int count = 0;
  for (int y = 20; y < 80; ++y) {
    for (int x = 20; x < 180; ++x, ++count) error += std::abs(doc.Get(0, x, y) - smooth.Get(0, x, y));
  }
  EXPECT_LT(error / count, 6.0);
}

// The map ignores the mask, so the host's own blend must stay on: unselected pixels keep their values.
TEST(Polar, LeavesTheSelectionToTheHost) {
  const Document image = standin::test::Noise(ImageMode::RGB, 8, 90, 90);
  Document doc = image;
  doc.selection = std::vector<std::uint8_t>(90 * 90, 255);
  for (int i = 0; i < 90 * 45; ++i) (*doc.selection)[i] = 0;
  ASSERT_TRUE(RunPolar(doc, "RctP").Ok());
  for (int y = 0; y < 45; ++y) {
    for (int x = 0; x < 90; ++x) ASSERT_EQ(doc.Get(0, x, y), image.Get(0, x, y)) << x << ", " << y;
  }
  EXPECT_FALSE(doc.planes[0] == std::vector<std::uint8_t>(image.planes[0].begin(), image.planes[0].end()));
}

// Positions beyond the 16.16 range saturate to the far edge instead of wrapping to the near one.
TEST(Polar, FarPositionsSaturateToTheFarEdge) {
  constexpr int kHeight = 30000;
  Document tall = standin::MakeDocument(ImageMode::Grey, 8, 2, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < 2; ++x) tall.Set(0, x, y, y < kHeight / 2 ? 10 : 200);
  }
  ASSERT_TRUE(RunPolar(tall, "RctP", InterpolationMethod::Nearest).Ok());
  EXPECT_EQ(tall.Get(0, 0, 0), 200);
  EXPECT_EQ(tall.Get(0, 1, kHeight - 1), 200);
}

}  // namespace
}  // namespace Project

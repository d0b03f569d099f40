/*
 * Checks ConvertDepth, which changes a document's samples in place between bytes, 16-bit words and
 * floats. Colour planes pass through the sRGB curve on the way to and from floats, alpha does not,
 * and the expected values are computed here independently.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "editor/document.h"

namespace standin {
namespace {

// The sRGB curve as its standard states it, for the answers.
double Linear(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }
// Inverse of Linear: from linear light, as float samples hold it, back to the encoded value.
double Encoded(double v) { return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055; }

// Planes are byte arrays, so samples are copied out rather than read through a cast pointer; i
// counts samples, not bytes.
float FloatAt(const Document& doc, int plane, int64_t i) {
  float v;
  std::memcpy(&v, doc.planes[plane].data() + i * 4, 4);
  return v;
}

uint16_t WordAt(const Document& doc, int plane, int64_t i) {
  uint16_t v;
  std::memcpy(&v, doc.planes[plane].data() + i * 2, 2);
  return v;
}

TEST(DepthConversion, EveryByteTakesTheCurveIntoFloatsAndAlphaScalesLinearly) {
  // The final 1 asks for one extra plane, the alpha at planes[1].
  Document doc = MakeDocument(ImageMode::Grey, 8, 256, 1, 1);
  for (int v = 0; v < 256; ++v) doc.planes[0][v] = doc.planes[1][v] = uint8_t(v);
  ConvertDepth(doc, 32);
  ASSERT_EQ(doc.depth, 32);
  for (int v = 0; v < 256; ++v) {
    EXPECT_EQ(FloatAt(doc, 0, v), float(Linear(v / 255.0))) << v;
    EXPECT_EQ(FloatAt(doc, 1, v), float(v / 255.0)) << v;
  }
  EXPECT_EQ(FloatAt(doc, 0, 255), 1.0f);
}

TEST(DepthConversion, SixteenBitValuesAboveTheRangeAreClampedOnTheWayToBytes) {
  Document doc = MakeDocument(ImageMode::Grey, 16, 6, 1);
  const uint16_t values[] = {0, 1, 128, 16384, 32768, 65535};
  for (int i = 0; i < 6; ++i) std::memcpy(doc.planes[0].data() + 2 * i, &values[i], 2);
  ConvertDepth(doc, 8);
  // 128 gives 0.996, so 1; 16384 gives 127.5, so 128; 65535 would give about 510 and is held at
  // 255.
  const uint8_t expected[] = {0, 0, 1, 128, 255, 255};  // v x 255 / 32768, rounded
  for (int i = 0; i < 6; ++i) EXPECT_EQ(doc.planes[0][i], expected[i]) << values[i];
}

// Large enough to be split into bands of rows over threads; every sample must still follow the curve alone.
TEST(DepthConversionThreads, ALargeFloatPictureBecomesBytesAndWordsSampleBySample) {
  const int32_t width = 2500, height = 2000;
  Document doc = MakeDocument(ImageMode::RGB, 32, width, height);
  const int64_t pixels = int64_t(width) * height;
  for (int p = 0; p < 3; ++p) {
    for (int64_t i = 0; i < pixels; ++i) {
      const float v = float((i * 7919 + p * 104729) % 100003) / 90000.0f - 0.05f;  // a little beyond 0..1 both ways
      std::memcpy(doc.planes[p].data() + i * 4, &v, 4);
    }
  }
  // Copied before the first conversion, which overwrites the floats.
  Document words = doc;
  ConvertDepth(doc, 8);
  ConvertDepth(words, 16);
  int64_t wrong = 0;
  for (int p = 0; p < 3; ++p) {
    // Checks every 997th sample, about 5000 per plane, recomputing the input because the floats
    // are gone.
    for (int64_t i = 0; i < pixels; i += 997) {
      const float v = float((i * 7919 + p * 104729) % 100003) / 90000.0f - 0.05f;
      // Clamps before the curve, so the inputs from -0.05 to about 1.06 land on the ends of the
      // range.
      const double unit = std::clamp(Encoded(std::clamp(double(v), 0.0, 1.0)), 0.0, 1.0);
      wrong += doc.planes[p][i] != uint8_t(std::floor(unit * 255 + 0.5));
      wrong += WordAt(words, p, i) != uint16_t(std::floor(unit * 32768 + 0.5));
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace standin

#include "host/plugin/display_pixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tarvo {
namespace {

std::vector<std::int32_t> gVersionsSeen;
bool gRefuseNewer = false;

abi::HostResult Display(const abi::PixelMap* map, const abi::Rect32*, abi::Point32, void*) {
  gVersionsSeen.push_back(map->version);
  EXPECT_EQ(map->rowBytes, 12);  // the first 88 bytes always arrive
  EXPECT_EQ(map->bitsPerSample, map->version == 1 ? 0 : 16);
  return gRefuseNewer && map->version > 1 ? -1 : 0;
}

// The fallback is process-wide, so its whole course is one test.
TEST(DisplayPixels, ARefusedMapIsSentAgainAsVersionOneAndSoAreAllLaterOnes) {
  abi::PixelMap map{};
  map.version = abi::kPixelMapVersion;
  map.rowBytes = 12;
  map.bitsPerSample = 16;
  const abi::Rect32 source{0, 0, 4, 4};

  EXPECT_EQ(OfferPixelsToHost(&Display, map, source, {0, 0}, nullptr), 0);
  EXPECT_EQ(gVersionsSeen, (std::vector<std::int32_t>{3}));

  gRefuseNewer = true;
  gVersionsSeen.clear();
  EXPECT_EQ(OfferPixelsToHost(&Display, map, source, {0, 0}, nullptr), 0);
  EXPECT_EQ(gVersionsSeen, (std::vector<std::int32_t>{3, 1}));

  gRefuseNewer = false;  // once refused, newer maps are not offered again
  gVersionsSeen.clear();
  EXPECT_EQ(OfferPixelsToHost(&Display, map, source, {0, 0}, nullptr), 0);
  EXPECT_EQ(gVersionsSeen, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(map.version, abi::kPixelMapVersion);  // the caller's map is left alone

  EXPECT_EQ(OfferPixelsToHost(nullptr, map, source, {0, 0}, nullptr), -30900);
}

}  // namespace
}  // namespace Tarvo

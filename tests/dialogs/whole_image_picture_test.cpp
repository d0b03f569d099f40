// The whole-image picture of the reduced previews: the output buffer as a pixel map, its mask, and its place.
#include "dialogs/preview/whole_image_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace Project {
namespace {

TEST(WholeImagePicture, TheOutputIsCentredInThePaneAndShowsThroughTheInputsTransparency) {
  std::vector<std::uint8_t> input(200 * 150 * 5), output(200 * 150 * 3);
  abi::FilterRecord record{};
  record.imageMode = 3;
  record.depth = 8;
  record.outRect = {0, 0, 150, 200};
  record.outData = output.data();
  record.outRowBytes = 600;
  record.outColumnBytes = 3;
  record.outPlaneBytes = 1;
  record.inData = input.data();
  record.inRowBytes = 1000;
  record.inColumnBytes = 5;
  record.inPlaneBytes = 1;
  record.inLayerPlanes = record.outLayerPlanes = 3;
  record.inTransparencyMask = 1;
  record.inLayerMasks = 1;
  record.inInvertedLayerMasks = 1;

  const WholeImagePicture picture(record, {0, 0, 200, 300}, 1.0);
  const abi::PixelMap& map = picture.Map();
  EXPECT_EQ(map.baseAddress, output.data());
  EXPECT_EQ(map.bounds.right, 200);
  EXPECT_EQ(map.rowBytes, 600);
  EXPECT_EQ(picture.Place(), (PreviewRect{25, 50, 175, 250}));
  EXPECT_EQ(picture.Destination().h, 50);
  EXPECT_EQ(picture.Destination().v, 25);
  ASSERT_NE(map.masks, nullptr);
  EXPECT_EQ(map.masks->maskData, input.data() + 3);  // the plane after the layer's colours
  EXPECT_EQ(map.masks->maskDescription, static_cast<std::int32_t>(abi::MaskDescription::Simple));
  ASSERT_NE(map.masks->next, nullptr);
  EXPECT_EQ(map.masks->next->maskData, input.data() + 4);
  EXPECT_EQ(map.masks->next->maskDescription, static_cast<std::int32_t>(abi::MaskDescription::Inverted));
  EXPECT_EQ(map.masks->next->next, nullptr);

  // At backing scale 2 the same output covers half as many points.
  EXPECT_EQ(WholeImagePicture(record, {0, 0, 200, 300}, 2.0).Place(), (PreviewRect{62, 100, 137, 200}));
}

}  // namespace
}  // namespace Project

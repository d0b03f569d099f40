/*
 * Checks that an update area keeps its own region while copies and narrowed areas go on using the
 * same port.
 */
#include "framework/views/update_area.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/drawing/system_port.h"
#include "framework/views/measuring_port.h"
#include "framework/views/view_fixture.h"

namespace Tarvo {
namespace {

TEST(UpdateArea, AnEmptyAreaHasNoPortAndEmptyBounds) {
  const CUpdateArea empty;
  EXPECT_EQ(empty.GetPort(), nullptr);
  EXPECT_TRUE(empty.GetRegion().IsEmpty());
  EXPECT_EQ(empty.GetBounds(), CRectL{});
}

TEST(UpdateArea, EachAreaOwnsItsRegionAndSharesThePort) {
  testing::ImageContext root(40, 40);
  CMeasuringPort measuring(&root);
  CSystemPort* port = &measuring.Get();
  CRegion lShape(2, 3, 20, 10);
  // The region is a bar from 2 to 20 across and 3 to 10 down, joined to a column from 2 to 8 that
  // reaches down to 30.
  lShape = CRegion(lShape, CRegion(2, 3, 8, 30), CRegion::Operation::Union);
  const CUpdateArea source(port, lShape);
  lShape.MakeEmpty();
  EXPECT_EQ(source.GetBounds(), (CRectL{2, 3, 20, 30})) << "the area keeps its own copy of the region";
  {
    const auto copy = std::make_unique<CUpdateArea>(source);
    EXPECT_EQ(copy->GetPort(), port);
    EXPECT_EQ(copy->GetBounds(), source.GetBounds());
    // This rectangle lies wholly inside the L, so narrowing leaves it as it is.
    const CUpdateArea narrowed(*copy, CRegion(5, 5, 7, 7));
    EXPECT_EQ(narrowed.GetPort(), port) << "a narrowed area draws into the same port";
    EXPECT_EQ(narrowed.GetBounds(), (CRectL{5, 5, 7, 7}));
  }
  EXPECT_EQ(source.GetBounds(), (CRectL{2, 3, 20, 30})) << "destroying the copies leaves the source intact";
  EXPECT_TRUE(source.GetRegion().Contains({4, 25}));
  // The point 15,25 is inside the bounds but not the L, so the region's shape is checked and not
  // just its box.
  EXPECT_FALSE(source.GetRegion().Contains({15, 25}));
}

}  // namespace
}  // namespace Tarvo

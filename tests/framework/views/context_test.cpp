/*
 * Follows the update region of a root context as it is invalidated, validated, hidden, drawn and
 * reset, and checks that centred children move with its size. The tests clear or mark regions
 * first and then compare what is still pending or what a pane was asked to paint.
 */
#include <gtest/gtest.h>

#include "framework/views/view_fixture.h"

namespace Tarvo {
namespace {

using testing::ColourPane;
using testing::ImageContext;

TEST(Context, AHiddenRootKeepsNoUpdateRegionAndShowingItInvalidatesTheWhole) {
  ImageContext root(80, 60);
  // Empties the region first, so that what is pending at the end can come only from Show.
  root.ValidateRegion(CRegion(0, 0, 80, 60));
  root.Hide();
  root.InvalidateRegionInContext(CRegion(0, 0, 10, 10));
  EXPECT_TRUE(root.Pending().IsEmpty());
  root.Show();
  EXPECT_EQ(root.Pending(), CRegion(0, 0, 80, 60));
}

TEST(Context, UpdateRegionDrawsOnlyWhatIsPending) {
  ImageContext root(80, 60);
  ColourPane pane(&root, {0, 0, 80, 60}, 0xFF0000);
  root.ValidateRegion(CRegion(0, 0, 80, 60));
  root.UpdateRegion(CRegion(0, 0, 80, 60), false);
  EXPECT_EQ(pane.draws, 0);
  root.InvalidateRegionInContext(CRegion(5, 5, 10, 10));
  // Pending 5 to 10 and asked 0 to 8 meet in 5 to 8. Only that is painted, and the L-shaped rest
  // stays pending.
  root.UpdateRegion(CRegion(0, 0, 8, 8), false);
  ASSERT_EQ(pane.draws, 1);
  EXPECT_EQ(pane.painted[0], CRegion(5, 5, 8, 8));
  EXPECT_EQ(root.Pending(), [] {
    CRegion rest(5, 5, 10, 10);
    CRegion::Difference(rest, CRegion(5, 5, 8, 8), rest);
    return rest;
  }());
}

TEST(Context, UpdateVisibleLeavesNothingPendingEvenOutsideTheVisibleRegion) {
  ImageContext root(80, 60);
  // Reaches far beyond the 80 x 60 root; a remainder that can never be drawn must not stay
  // pending.
  root.InvalidateRegionInContext(CRegion(70, 50, 200, 200));
  root.UpdateVisible();
  EXPECT_TRUE(root.Pending().IsEmpty());
}

TEST(Context, CentredChildrenStayCentredWhenTheWindowIsResized) {
  ImageContext root(80, 60);
  CPane centred(&root, {0, 0, 20, 10}, 0, Bind::kXCenter | Bind::kYCenter, 0);
  // (80 - 20) / 2 = 30 and (60 - 10) / 2 = 25, whatever origin the pane was given.
  EXPECT_EQ(centred.GetFrame(), (CRectL{30, 25, 50, 35}));
  root.Window().Resize(120, 100);
  root.SetSize(120, 100);
  EXPECT_EQ(centred.GetFrame(), (CRectL{50, 45, 70, 55}));
}

TEST(Context, ResetClearsGeometryStateAndTheUpdateRegion) {
  ImageContext root(80, 60);
  root.ResetView();
  EXPECT_TRUE(root.Pending().IsEmpty());
  EXPECT_EQ(root.GetBounds(), CRectL{});
  EXPECT_FALSE(root.IsShown());
}

}  // namespace
}  // namespace Tarvo

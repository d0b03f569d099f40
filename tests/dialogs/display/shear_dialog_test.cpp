// The Shear dialog as the editor shows it, worked with xdotool: a point inserted and dragged in the curve view and
// the undefined areas switched give, after OK, the image of the printed replay line; Cancel leaves the image alone.
#include <gtest/gtest.h>

#include "filter_dialog_driver.h"

namespace standin::test::dialog_driver {
namespace {

constexpr const char* kCurve = "Project/Dialog/StaticView";

// Inserts a point a quarter down the box and drags it right, then turns on repeat edge pixels.
std::string BendTheCurve(const Descriptor& window) {
  const Spot inserted = PointOf(window, kCurve, 0.5, 0.25);
  if (!inserted.Found()) return Missing(kCurve);
  return Drag({inserted, {inserted.x + 6, inserted.y + 2}, {inserted.x + 30, inserted.y + 4}}) +
         Click(window, "Shear/Dialog/RepeatEdgePixels");
}

class ShearDialogDepths : public FilterDialogTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShearDialogDepths, ABentCurveGivesTheImageOfItsReplay) {
  Document doc = Photo(GetParam());
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("Shear", "Shear", doc, {},
                                [](const Descriptor& window) { return BendTheCurve(window) + "xdotool key Return"; });
  ASSERT_TRUE(run.Ok()) << run.result;
  ASSERT_NE(run.recorded, nullptr);
  const Value* points = run.recorded->Find(MakeFourCC("ShrP"));
  const auto* list = points ? std::get_if<ListValue>(&points->v) : nullptr;
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->items.size(), 3u) << "the two ends and the inserted point";

  ExpectReplayEquals("Shear", original, doc, run);
}

INSTANTIATE_TEST_SUITE_P(Depths, ShearDialogDepths, ::testing::Values(8, 16));

TEST_F(FilterDialogTest, ShearsCancelLeavesTheImageAsItWas) {
  Document doc = Photo(8);
  const Document original = CopyOf(doc);
  const RunResult run = RunWith("Shear", "Shear", doc, {},
                                [](const Descriptor& window) { return BendTheCurve(window) + "xdotool key Escape"; });
  EXPECT_EQ(run.result, 1) << "Shear answers a cancelled dialog with 1";
  ExpectUnchanged(doc, original);
}

}  // namespace
}  // namespace standin::test::dialog_driver

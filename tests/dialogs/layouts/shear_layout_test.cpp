// Shear's layout as the module carries it: every control under its id and class, apart from its siblings and
// labelled, the curve view exactly 128 units square, the preview 300 x 150, and the two radios directly inside
// their group with one on.
#include <gtest/gtest.h>

#include "dialogs/layouts/layout_check.h"
#include "filters/shear/shear.h"
#include "framework/controls/group_pane.h"
#include "framework/views/view.h"

namespace Project::layout_check {
namespace {

using ShearLayout = LayoutTest;

constexpr IdClass kShearViews[] = {
    {"Project/Dialog/PreviewPane", "PPreviewPane"},    {"Project/Dialog/OKButton", "CPushButton"},
    {"Project/Dialog/CancelButton", "CPushButton"},    {"Project/Dialog/StaticView", "PStaticView"},
    {"Shear/Dialog/AreasGroup", "CGroupPane"},         {"Shear/Dialog/Wraparound", "CRadioButton"},
    {"Shear/Dialog/RepeatEdgePixels", "CRadioButton"},
};

TEST_F(ShearLayout, EveryControlIsThereApartAndLabelledAtItsSize) {
  const LoadedLayout layout("Shear.ora");
  ASSERT_TRUE(layout.IsLoaded());
  EXPECT_EQ(layout.RootClass(), "PDialog");
  EXPECT_EQ(Lines(layout.CheckClasses(kShearViews)), "");
  EXPECT_EQ(Lines(layout.CheckSiblingsApart()), "");
  EXPECT_EQ(Lines(layout.CheckLabels()), "");
  const Tarvo::CRectL curve = layout.Find("Project/Dialog/StaticView")->GetFrame();
  EXPECT_EQ(curve.Width(), kShearBoxSide);
  EXPECT_EQ(curve.Height(), kShearBoxSide);
  const Tarvo::CRectL preview = layout.Find("Project/Dialog/PreviewPane")->GetFrame();
  EXPECT_EQ(preview.Width(), kShearPreviewWidth);
  EXPECT_EQ(preview.Height(), kShearPreviewHeight);
  auto* group = dynamic_cast<Tarvo::CGroupPane*>(layout.Find("Shear/Dialog/AreasGroup"));
  ASSERT_NE(group, nullptr);
  for (const char* radio : {"Shear/Dialog/Wraparound", "Shear/Dialog/RepeatEdgePixels"}) {
    EXPECT_EQ(layout.Find(radio)->GetSupervisor(), group) << radio;
  }
  EXPECT_EQ(group->GetSelectedID(), Tarvo::CObjID("Shear/Dialog/Wraparound"));
}

}  // namespace
}  // namespace Project::layout_check

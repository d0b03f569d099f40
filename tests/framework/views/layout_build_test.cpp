/*
 * Builds a pane tree from layout text under a 400 by 300 root, checks every solved frame against
 * hand-computed numbers, then deletes the tree and checks that the root lets it go.
 */
#include <gtest/gtest.h>

#include "framework/core/registry/identifiers.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/view_builders.h"
#include "view_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

// Each frame is in its parent's coordinates. The top pane is 200 + 2 * 10 = 220 wide and 10 + 16 +
// 8 + 22 + 10 = 66 high, and its second child starts at 10 + 16 + 8 = 34.
TEST(LayoutBuild, ATextBuildsPanesOfTheViewTreeAtTheSolvedFrames) {
  LinkViewTreeBuilders();
  ImageContext root(400, 300);
  CBuildContext context;
  context.defaultParent = &root;
  CView* top =
      BuildFromLayoutText(context,
                          "CPane(margin: 10, spacing: 8) {"
                          "  CPane(width: 100, height: 16, view_id: 'Radius');"
                          "  CPane(width: 200, height: 22, horizontal: align_fill) {"
                          "    CPane(placement: place_row, width: 200, height: 22) {"
                          "      CPane(width: 50, height: 20); CPane(width: 40, height: 10, horizontal: align_right);"
                          "    }"
                          "  }"
                          "}");
  ASSERT_NE(top, nullptr);
  ASSERT_EQ(root.CountChildren(), 1u);
  EXPECT_EQ(root.GetChild(0), top);
  EXPECT_EQ(top->GetFrame(), (CRectL{0, 0, 220, 66}));
  ASSERT_EQ(top->CountChildren(), 2u);
  CPane* radius = top->GetChild(0);
  EXPECT_EQ(radius->GetFrame(), (CRectL{10, 10, 110, 26}));
  EXPECT_EQ(radius->GetID(), CObjID("Radius"));
  EXPECT_EQ(top->FindSubView(CObjID("Radius"), true), radius);
  CPane* holder = top->GetChild(1);
  EXPECT_EQ(holder->GetFrame(), (CRectL{10, 34, 210, 56}));
  ASSERT_EQ(holder->CountChildren(), 1u);
  CPane* row = holder->GetChild(0);
  EXPECT_EQ(row->GetSupervisor(), holder);
  EXPECT_EQ(row->GetFrame(), (CRectL{0, 0, 200, 22}));
  ASSERT_EQ(row->CountChildren(), 2u);
  EXPECT_EQ(row->GetChild(0)->GetFrame(), (CRectL{0, 1, 50, 21}));
  // In the 22 high row a child is centred vertically, (22 - 20) / 2 = 1 and (22 - 10) / 2 = 6,
  // while align_right puts the 40 wide one at 200 - 40 = 160.
  EXPECT_EQ(row->GetChild(1)->GetFrame(), (CRectL{160, 6, 200, 16}));
  // The tree goes while the root's window is still there.
  delete top;
  EXPECT_EQ(root.CountChildren(), 0u);
}

}  // namespace
}  // namespace Tarvo

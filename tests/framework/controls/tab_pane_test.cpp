/*
 * Checks the identifier, size and visibility of a tab pane that is built from layout text outside
 * any stack.
 */
#include "framework/controls/tab_pane.h"

#include <gtest/gtest.h>

#include "framework/controls/control_builders.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

TEST(TabPane, WithoutAStackItTakesTheBaseIdentifierAndStartsHidden) {
  LinkViewTreeBuilders();
  LinkControlBuilders();
  ImageContext root(300, 200);
  CBuildContext context;
  context.defaultParent = &root;
  context.currentParent = &root;
  auto* pane = dynamic_cast<CTabPane*>(
      BuildFromLayoutText(context, "CTabPane(width: kTab_DefaultPanelWidth, height: kTab_DefaultPanelHeight);"));
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->GetID(), TabPaneBaseID());
  EXPECT_EQ(TabPaneBaseID(), CObjID("tarvo/tab/pane"));
  EXPECT_FALSE(pane->IsShown());
  EXPECT_EQ(pane->GetFrame(), (CRectL{0, 0, 206, 96}));
  // There is no stack to bring it forward in, so null comes back.
  EXPECT_EQ(pane->BringToFront(), nullptr);

  pane->SetTabIndex(3);
  // The pane still has the base identifier, so the index is added to it: base plus 3.
  EXPECT_EQ(pane->GetID(), CObjID(TabPaneBaseID() + 3));
  auto* named = dynamic_cast<CTabPane*>(BuildFromLayoutText(context, "CTabPane(width: 10, height: 10, view_id: 12);"));
  ASSERT_NE(named, nullptr);
  // Identifier 12 was given in the layout, so index 4 leaves it alone and does not turn it into
  // base plus 4.
  named->SetTabIndex(4);
  EXPECT_EQ(named->GetID(), CObjID(12)) << "an identifier outside the range is kept";
  EXPECT_FALSE(named->IsShown());
}

}  // namespace
}  // namespace Tarvo

/*
 * Looks up view builders by class name and builds views from layout text, with an image-backed
 * root as the default parent. It checks the properties a pane gets from its description, how a
 * measured size is widened, and that names which cannot be built leave the root without children.
 */
#include <gtest/gtest.h>

#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/tip.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

class ViewBuilders : public ::testing::Test {
 protected:
  // Links the builders before a test looks one up, and sets the parent used when the text names
  // none.
  ViewBuilders() {
    LinkViewTreeBuilders();
    context_.defaultParent = &root_;
  }
  CView* Build(const char* text) { return BuildFromLayoutText(context_, text); }

  ImageContext root_{200, 100};
  CBuildContext context_;
};

TEST_F(ViewBuilders, ThePaneBuilderIsFoundByItsClassNameAndTheOthersAreNot) {
  EXPECT_NE(dynamic_cast<CPaneBuilderBase*>(FindViewBuilder("CPane")), nullptr);
  EXPECT_EQ(FindViewBuilder("CPane"), CPaneBuilderAnchor());
  // A cast of a null pointer gives null too. Making sure first that both builders exist means the
  // null casts below show a different type, not a missing builder.
  ASSERT_NE(FindViewBuilder("CView"), nullptr);
  ASSERT_NE(FindViewBuilder("CContext"), nullptr);
  EXPECT_EQ(dynamic_cast<CPaneBuilderBase*>(FindViewBuilder("CView")), nullptr);
  EXPECT_EQ(dynamic_cast<CWindowBuilderBase*>(FindViewBuilder("CContext")), nullptr);
}

TEST_F(ViewBuilders, APaneIsBuiltFromItsDescription) {
  CView* view = Build(
      "CPane(width: 60, height: 20, view_id: 7, view_options: kView_Invisible,"
      " view_binding: kBind_XScrollable, view_bounds_width: 300, view_bounds_height: 40,"
      " view_tip: 'Drag it', view_help_disabled: 'Unavailable');");
  auto* pane = dynamic_cast<CPane*>(view);
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->GetSupervisor(), &root_);
  // The description gives no position, so the frame starts at 0,0.
  EXPECT_EQ(pane->GetFrame(), (CRectL{0, 0, 60, 20}));
  EXPECT_EQ(pane->GetID(), CObjID(7));
  EXPECT_FALSE(pane->IsShown());
  EXPECT_TRUE(pane->IsXScrollable());
  EXPECT_EQ(pane->GetImageRect().Width(), 300);
  ASSERT_NE(pane->FindTip(1, 0), nullptr);
  EXPECT_EQ(pane->FindTip(1, 0)->GetText(), CString("Drag it"));
  ASSERT_NE(pane->FindTip(12, 99), nullptr);
  EXPECT_EQ(pane->FindTip(12, 99)->GetText(), CString("Unavailable"));
}

TEST_F(ViewBuilders, CushionsWidenTheMeasuredSizeOnly) {
  CBuildContext measure;
  measure.width = 100;
  auto* builder = dynamic_cast<CPaneBuilderBase*>(FindViewBuilder("CPane"));
  ASSERT_NE(builder, nullptr);
  measure.cushion = 4;
  builder->MeasureSpec(&root_, measure);
  // The cushion counts on both sides: 100 + 2 * 4 = 108. The height was not given and stays so,
  // instead of turning into 8.
  EXPECT_EQ(measure.width, 108);
  EXPECT_FALSE(CBuildContext::IsGiven(measure.height));
}

TEST_F(ViewBuilders, TheAbstractClassesAndUnknownNamesBuildNothing) {
  EXPECT_EQ(Build("CView();"), nullptr);
  EXPECT_EQ(Build("CContext();"), nullptr);
  EXPECT_EQ(Build("CNoSuchView(width: 5, height: 5);"), nullptr);
  EXPECT_EQ(root_.CountChildren(), 0u);
}

}  // namespace
}  // namespace Tarvo

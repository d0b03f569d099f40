// The Shear layout as the dialog loads it: the views the dialog looks for, of their classes, the curve view exactly
// 128 units square, the preview 300 x 150, one radio on, and nothing overlapping or unlabelled.
#include <gtest/gtest.h>

#include "dialogs/base/p_dialog.h"
#include "dialogs/dialog_builders.h"
#include "dialogs/layouts/shear_wave_layout_check.h"
#include "dialogs/preview/p_preview_pane.h"
#include "dialogs/preview/p_static_view.h"
#include "framework/controls/group_pane.h"
#include "framework/windows/native/push_button.h"
#include "framework/windows/native/toggle_buttons.h"
#include "framework/windows/window_fixture.h"

namespace Project {
namespace {

class LayoutDialog final : public PDialog {
 public:
  LayoutDialog() : PDialog(nullptr, Tarvo::CString("Shear")) {}
};

class ShearLayout : public Tarvo::testing::WindowTest {
 protected:
  ShearLayout() {
    GetDialogBuilder();
    LinkDialogBuilders();
  }
};

template <class View>
View* Find(Tarvo::CView& dialog, const char* id) {
  return dynamic_cast<View*>(dialog.FindSubView(Tarvo::CObjID(id), true));
}

TEST_F(ShearLayout, EveryViewIsThereOfItsClassAndNothingOverlaps) {
  const std::string text = testing::LayoutText("Shear.ora");
  ASSERT_FALSE(text.empty());
  LayoutDialog dialog;
  ASSERT_TRUE(dialog.LoadLayout(text.c_str()));
  auto* curve = Find<PStaticView>(dialog, "Project/Dialog/StaticView");
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->GetFrame().Width(), 128);
  EXPECT_EQ(curve->GetFrame().Height(), 128);
  auto* pane = Find<PPreviewPane>(dialog, "Project/Dialog/PreviewPane");
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->GetFrame().Width(), 300);
  EXPECT_EQ(pane->GetFrame().Height(), 150);
  EXPECT_NE(Find<Tarvo::CPushButton>(dialog, "Project/Dialog/OKButton"), nullptr);
  EXPECT_NE(Find<Tarvo::CPushButton>(dialog, "Project/Dialog/CancelButton"), nullptr);
  auto* group = Find<Tarvo::CGroupPane>(dialog, "Shear/Dialog/AreasGroup");
  ASSERT_NE(group, nullptr);
  for (const char* radio : {"Shear/Dialog/Wraparound", "Shear/Dialog/RepeatEdgePixels"}) {
    auto* button = Find<Tarvo::CRadioButton>(dialog, radio);
    ASSERT_NE(button, nullptr) << radio;
    EXPECT_EQ(button->GetSupervisor(), group) << radio << " is a direct child of its group";
  }
  EXPECT_EQ(group->GetSelectedID(), Tarvo::CObjID("Shear/Dialog/Wraparound"));
  testing::CheckTree(dialog, "Shear");
  EXPECT_GT(dialog.GetMinimumSize().x, 300 + 128);
}

}  // namespace
}  // namespace Project

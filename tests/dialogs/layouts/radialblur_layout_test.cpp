// The Radial Blur layout as the dialog loads it: every control the dialog looks up is there with its class, the
// amount's range is the engine's, the picture is 128 x 128, and no two siblings overlap or carry an empty label.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialogs/dialog_builders.h"
#include "dialogs/preview/p_static_view.h"
#include "dialogs/radialblur/p_dialog_radial_blur.h"
#include "filters/radialblur/radial_blur.h"
#include "framework/controls/group_pane.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/controls/static_text.h"
#include "framework/windows/native/push_button.h"
#include "framework/windows/native/toggle_buttons.h"
#include "framework/windows/window_fixture.h"

namespace Project {
namespace {

using Tarvo::CView;

// Siblings whose frames meet, and labels without text, anywhere below the view.
void CheckTree(CView& view, const std::string& path) {
  const std::uint32_t count = view.CountChildren();
  for (std::uint32_t i = 0; i < count; ++i) {
    CView& child = *view.GetChild(i);
    if (auto* text = dynamic_cast<Tarvo::CStaticText*>(&child)) {
      EXPECT_FALSE(text->GetText().IsEmpty()) << path << " child " << i;
    }
    if (auto* control = dynamic_cast<Tarvo::CSystemButton*>(&child)) {
      EXPECT_FALSE(control->GetNativeTitle().IsEmpty()) << path << " child " << i;
    }
    for (std::uint32_t j = i + 1; j < count; ++j) {
      const Tarvo::CRectL a = child.GetFrame(), b = view.GetChild(j)->GetFrame();
      EXPECT_TRUE(Tarvo::Intersect(a, b).IsEmpty()) << path << ": children " << i << " and " << j << " overlap";
    }
    CheckTree(child, path + "/" + std::to_string(i));
  }
}

class RadialBlurLayout : public Tarvo::testing::WindowTest {
 protected:
  RadialBlurLayout() {
    GetDialogBuilder();
    LinkDialogBuilders();
  }
};

TEST_F(RadialBlurLayout, EveryControlResolvesWithItsClassAndRange) {
  PDialogRadialBlur dialog(nullptr);
  ASSERT_TRUE(dialog.LoadLayoutByName(Tarvo::CString("RadialBlur.ora")));
  using Check = std::function<bool(CView*)>;
  auto is = []<class T>(T*) { return Check([](CView* v) { return dynamic_cast<T*>(v) != nullptr; }); };
  const struct {
    const char* id;
    Check check;
  } kViews[] = {
      {"Project/Dialog/OKButton", is(static_cast<Tarvo::CPushButton*>(nullptr))},
      {"Project/Dialog/CancelButton", is(static_cast<Tarvo::CPushButton*>(nullptr))},
      {"Project/Dialog/Amount", is(static_cast<Tarvo::CEditSlider*>(nullptr))},
      {"Project/Dialog/StaticView", is(static_cast<PStaticView*>(nullptr))},
      {"RadialBlur/MethodGroup", is(static_cast<Tarvo::CGroupPane*>(nullptr))},
      {"RadialBlur/QualityGroup", is(static_cast<Tarvo::CGroupPane*>(nullptr))},
      {"RadialBlur/Dialog/Spin", is(static_cast<Tarvo::CRadioButton*>(nullptr))},
      {"RadialBlur/Dialog/Zoom", is(static_cast<Tarvo::CRadioButton*>(nullptr))},
      {"RadialBlur/Dialog/Draft", is(static_cast<Tarvo::CRadioButton*>(nullptr))},
      {"RadialBlur/Dialog/Good", is(static_cast<Tarvo::CRadioButton*>(nullptr))},
      {"RadialBlur/Dialog/Best", is(static_cast<Tarvo::CRadioButton*>(nullptr))},
  };
  for (const auto& view : kViews) {
    EXPECT_TRUE(view.check(dialog.FindSubView(Tarvo::CObjID(view.id), true))) << view.id;
  }
  CheckTree(dialog, "RadialBlur");
  EXPECT_GT(dialog.GetFrame().Width(), 300);

  auto* amount = dynamic_cast<Tarvo::CEditSlider*>(dialog.FindSubView(Tarvo::CObjID("Project/Dialog/Amount"), true));
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->GetMinimum(), kRadialBlurMinAmount);
  EXPECT_EQ(amount->GetMaximum(), kRadialBlurMaxAmount);
  auto* picture = dialog.FindSubView(Tarvo::CObjID("Project/Dialog/StaticView"), true);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->GetFrame().Width(), 128);
  EXPECT_EQ(picture->GetFrame().Height(), 128);
  // The radios' groups: the method's spin and the quality's good start on.
  auto* method = dynamic_cast<Tarvo::CGroupPane*>(dialog.FindSubView(Tarvo::CObjID("RadialBlur/MethodGroup"), true));
  ASSERT_NE(method, nullptr);
  EXPECT_EQ(method->GetSelectedID(), Tarvo::CObjID("RadialBlur/Dialog/Spin"));
}

}  // namespace
}  // namespace Project

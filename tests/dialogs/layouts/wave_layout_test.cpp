// The Wave layout as the dialog loads it: the generators' edit slider, the six slider and field pairs with the
// engine's ranges (a range's minimum one below the engine's top, its maximum one above the bottom), the two radio
// groups with their radios directly inside and one on, Randomize, and the 200 x 150 preview.
#include <gtest/gtest.h>

#include "dialogs/base/p_dialog.h"
#include "dialogs/dialog_builders.h"
#include "dialogs/layouts/shear_wave_layout_check.h"
#include "dialogs/preview/p_preview_pane.h"
#include "filters/wave/wave.h"
#include "framework/controls/group_pane.h"
#include "framework/controls/number_field/number_field.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/controls/sliders/orsel_slider.h"
#include "framework/windows/native/push_button.h"
#include "framework/windows/native/toggle_buttons.h"
#include "framework/windows/window_fixture.h"

namespace Project {
namespace {

class LayoutDialog final : public PDialog {
 public:
  LayoutDialog() : PDialog(nullptr, Tarvo::CString("Wave")) {}
};

class WaveLayout : public Tarvo::testing::WindowTest {
 protected:
  WaveLayout() {
    GetDialogBuilder();
    LinkDialogBuilders();
  }
};

template <class View>
View* Find(Tarvo::CView& dialog, const std::string& id) {
  return dynamic_cast<View*>(dialog.FindSubView(Tarvo::CObjID(id.c_str()), true));
}

TEST_F(WaveLayout, EveryControlIsThereWithTheEnginesRange) {
  const std::string text = testing::LayoutText("Wave.ora");
  ASSERT_FALSE(text.empty());
  LayoutDialog dialog;
  ASSERT_TRUE(dialog.LoadLayout(text.c_str()));

  auto* generators = Find<PEditSlider>(dialog, "Project/Dialog/Generators");
  ASSERT_NE(generators, nullptr);
  EXPECT_EQ(generators->GetSlider()->GetMinimum(), kWaveMinGenerators);
  EXPECT_EQ(generators->GetSlider()->GetMaximum(), kWaveMaxGenerators);

  struct Pair {
    const char* name;
    double minimum, maximum;
  };
  const Pair pairs[] = {
      {"WavelengthMin", kWaveMinLength, kWaveMaxLength - 1},
      {"WavelengthMax", kWaveMinLength + 1, kWaveMaxLength},
      {"AmplitudeMin", kWaveMinLength, kWaveMaxLength - 1},
      {"AmplitudeMax", kWaveMinLength + 1, kWaveMaxLength},
      {"HScale", kWaveMinScale, kWaveMaxScale},
      {"VScale", kWaveMinScale, kWaveMaxScale},
  };
  for (const Pair& pair : pairs) {
    const std::string id = std::string("Project/Dialog/") + pair.name;
    auto* slider = Find<Tarvo::COrselSlider>(dialog, id);
    auto* field = Find<Tarvo::CEditNumber>(dialog, id + "Edit");
    ASSERT_TRUE(slider && field) << pair.name;
    EXPECT_EQ(slider->GetMinimum(), pair.minimum) << pair.name;
    EXPECT_EQ(slider->GetMaximum(), pair.maximum) << pair.name;
    EXPECT_EQ(field->GetMinimum(), pair.minimum) << pair.name;
    EXPECT_EQ(field->GetMaximum(), pair.maximum) << pair.name;
  }

  struct Group {
    const char* id;
    std::vector<const char*> radios;
    const char* on;
  };
  const Group groups[] = {
      {"Wave/Dialog/TypeGroup", {"Wave/Dialog/Sine", "Wave/Dialog/Triangle", "Wave/Dialog/Square"}, "Wave/Dialog/Sine"},
      {"Wave/Dialog/UndefinedGroup",
       {"Wave/Dialog/Wraparound", "Wave/Dialog/RepeatEdgePixels"},
       "Wave/Dialog/RepeatEdgePixels"},
  };
  for (const Group& group : groups) {
    auto* pane = Find<Tarvo::CGroupPane>(dialog, group.id);
    ASSERT_NE(pane, nullptr) << group.id;
    for (const char* radio : group.radios) {
      auto* button = Find<Tarvo::CRadioButton>(dialog, radio);
      ASSERT_NE(button, nullptr) << radio;
      EXPECT_EQ(button->GetSupervisor(), pane) << radio;
    }
    EXPECT_EQ(pane->GetSelectedID(), Tarvo::CObjID(group.on));
  }
  for (const char* button : {"Project/Dialog/OKButton", "Project/Dialog/CancelButton", "Project/Dialog/Randomize"}) {
    EXPECT_NE(Find<Tarvo::CPushButton>(dialog, button), nullptr) << button;
  }
  auto* preview = Find<PPreviewPane>(dialog, "Project/Dialog/PreviewPane");
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->GetFrame().Width(), kWavePreviewWidth);
  EXPECT_EQ(preview->GetFrame().Height(), kWavePreviewHeight);
  testing::CheckTree(dialog, "Wave");
}

}  // namespace
}  // namespace Project

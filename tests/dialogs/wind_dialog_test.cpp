// The Wind dialog on the offscreen twin, with its layout: it opens on the engine's method and direction, each radio
// sets its value at once, Reset brings back the values it opened with and Default sets Wind from the right. Its
// preview draws from the shared random sequence without moving it, so the run after OK draws what a run without
// the dialog draws.
#include <gtest/gtest.h>

#include "dialogs/dialog_builders.h"
#include "dialogs/wind/p_dialog_wind.h"
#include "filters/common/engine_slot.h"
#include "filters/wind/wind.h"
#include "filters/wind/wind_rows.h"
#include "framework/controls/group_pane.h"
#include "framework/views/button_control.h"
#include "framework/windows/window_fixture.h"
#include "host/engine_services/park_miller.h"

namespace Project {
namespace {

using Tarvo::CObjID;

class WindDialogTest : public Tarvo::testing::WindowTest {
 protected:
  WindDialogTest() {
    GetDialogBuilder();
    LinkDialogBuilders();
    engine_.record = &record_;
    engine_.method = 2;      // Blast
    engine_.direction = 11;  // from the left
    CurrentEngine<WindEngine>() = &engine_;
  }
  ~WindDialogTest() override { CurrentEngine<WindEngine>() = nullptr; }

  std::unique_ptr<PDialogWind> Open() {
    auto dialog = std::make_unique<PDialogWind>(nullptr, engine_);
    EXPECT_TRUE(dialog->LoadLayoutByName(Tarvo::CString("Wind.ora")));
    return dialog;
  }
  static Tarvo::CGroupPane& Group(PDialogWind& dialog, const char* id) {
    return *dynamic_cast<Tarvo::CGroupPane*>(dialog.FindSubView(CObjID(id), true));
  }
  static void Choose(PDialogWind& dialog, const char* group, const char* radio) {
    Group(dialog, group).Select(*dynamic_cast<Tarvo::CButtonControl*>(dialog.FindSubView(CObjID(radio), true)));
  }
  void ExpectShown(PDialogWind& dialog, const char* method, const char* direction) {
    EXPECT_EQ(Group(dialog, "Wind/MethodGroup").GetSelectedID(), CObjID(method));
    EXPECT_EQ(Group(dialog, "Wind/DirectionGroup").GetSelectedID(), CObjID(direction));
  }

  abi::FilterRecord record_{};
  WindEngine engine_;
};

TEST_F(WindDialogTest, RadiosSetTheValuesResetRestoresTheOpeningOnesDefaultSetsWindFromTheRight) {
  auto dialog = Open();
  ExpectShown(*dialog, "WindBlur/Dialog/Blast", "Wind/Dialog/FromLeft");
  struct Step {
    const char* group;
    const char* radio;
    std::int16_t method, direction;
  };
  for (const Step& step : {Step{"Wind/MethodGroup", "WindBlur/Dialog/Stagger", 3, 11},
                           Step{"Wind/DirectionGroup", "Wind/Dialog/FromRight", 3, 10},
                           Step{"Wind/MethodGroup", "WindBlur/Dialog/Wind", 1, 10}}) {
    Choose(*dialog, step.group, step.radio);
    EXPECT_EQ(engine_.method, step.method) << step.radio;
    EXPECT_EQ(engine_.direction, step.direction) << step.radio;
  }
  dialog->DoReset();
  EXPECT_EQ(engine_.method, 2) << "Reset brings back the method the dialog opened with, not the default";
  EXPECT_EQ(engine_.direction, 11);
  ExpectShown(*dialog, "WindBlur/Dialog/Blast", "Wind/Dialog/FromLeft");
  dialog->DoDefault();
  EXPECT_EQ(engine_.method, 1);
  EXPECT_EQ(engine_.direction, 10);
  ExpectShown(*dialog, "WindBlur/Dialog/Wind", "Wind/Dialog/FromRight");
}

TEST_F(WindDialogTest, ThePreviewLeavesTheSharedRandomSequenceWhereItWas) {
  auto dialog = Open();
  constexpr std::int32_t kWidth = 24, kRows = 8;
  std::vector<std::uint8_t> in(std::size_t{kWidth} * kRows * 3), out(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) in[i] = static_cast<std::uint8_t>(i * 37);
  record_.filterRect = {0, 0, kRows, kWidth};
  record_.outRect = record_.filterRect;
  record_.inData = in.data();
  record_.outData = out.data();
  record_.inRowBytes = record_.outRowBytes = kWidth * 3;
  record_.inColumnBytes = record_.outColumnBytes = 3;
  record_.outLoPlane = 0;
  record_.outHiPlane = 2;
  BuildWindTables(engine_, kWidth);
  ParkMillerSeed(12345);
  engine_.showDialog = true;
  dialog->RenderPreview();
  EXPECT_EQ(ParkMillerState(), 12345) << "the preview took draws of the run";
  EXPECT_NE(out, in) << "the preview streaked the rows";
  // The run itself takes one draw a row.
  engine_.showDialog = false;
  WindCopyRows(engine_);
  EXPECT_EQ(ParkMillerState(), ParkMillerJump(12345, kRows));
}

}  // namespace
}  // namespace Project

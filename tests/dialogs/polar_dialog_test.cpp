// The Polar Coordinates dialog on the offscreen twin, with its layout: it opens on the engine's mode, a radio sets
// the mode at once, Cancel and Reset put back the mode it opened with, Default sets rectangular to polar.
#include <gtest/gtest.h>

#include "dialogs/dialog_builders.h"
#include "dialogs/polar/p_dialog_polar.h"
#include "filters/common/engine_slot.h"
#include "filters/polar/polar.h"
#include "framework/controls/group_pane.h"
#include "framework/views/button_control.h"
#include "framework/windows/window_fixture.h"

namespace Project {
namespace {

using Tarvo::CObjID;

class PolarDialogTest : public Tarvo::testing::WindowTest {
 protected:
  PolarDialogTest() {
    GetDialogBuilder();
    LinkDialogBuilders();
    engine_.record = &record_;
    engine_.working.mode = 1;
    CurrentEngine<PolarEngine>() = &engine_;
  }
  ~PolarDialogTest() override { CurrentEngine<PolarEngine>() = nullptr; }

  std::unique_ptr<PDialogPolar> Open() {
    auto dialog = std::make_unique<PDialogPolar>(nullptr, engine_);
    EXPECT_TRUE(dialog->LoadLayoutByName(Tarvo::CString("Polar.ora")));
    return dialog;
  }
  static Tarvo::CGroupPane& Group(PDialogPolar& dialog) {
    return *dynamic_cast<Tarvo::CGroupPane*>(dialog.FindSubView(CObjID("Project/Dialog/Group"), true));
  }
  static void Choose(PDialogPolar& dialog, const char* radio) {
    Group(dialog).Select(*dynamic_cast<Tarvo::CButtonControl*>(dialog.FindSubView(CObjID(radio), true)));
  }

  abi::FilterRecord record_{};
  PolarEngine engine_;
};

TEST_F(PolarDialogTest, ARadioSetsTheModeAndCancelResetAndDefaultPutItBack) {
  auto dialog = Open();
  EXPECT_EQ(Group(*dialog).GetSelectedID(), CObjID("Project/Dialog/PolarToRectangular"));
  Choose(*dialog, "Project/Dialog/RectangularToPolar");
  EXPECT_EQ(engine_.working.mode, 0);
  dialog->DoReset();
  EXPECT_EQ(engine_.working.mode, 1);
  EXPECT_EQ(Group(*dialog).GetSelectedID(), CObjID("Project/Dialog/PolarToRectangular"));
  dialog->DoDefault();
  EXPECT_EQ(engine_.working.mode, 0);
  EXPECT_EQ(Group(*dialog).GetSelectedID(), CObjID("Project/Dialog/RectangularToPolar"));
  dialog->DoCancel();
  EXPECT_EQ(engine_.working.mode, 1);
  EXPECT_TRUE(dialog->IsCancelled());
}

}  // namespace
}  // namespace Project

// The Twirl dialog on the offscreen twin, with its layout: a typed angle goes into the engine's working angle,
// Reset brings back the angle the dialog opened with, Default sets 50, and Cancel leaves the opening angle.
#include <gtest/gtest.h>

#include "dialogs/dialog_builders.h"
#include "dialogs/preview/p_static_view.h"
#include "dialogs/twirl/p_dialog_twirl.h"
#include "filters/common/engine_slot.h"
#include "filters/twirl/twirl.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/views/value_message.h"
#include "framework/windows/window_fixture.h"

namespace Project {
namespace {

using Tarvo::CObjID;

class TwirlDialogOffscreen : public Tarvo::testing::WindowTest {
 protected:
  TwirlDialogOffscreen() {
    GetDialogBuilder();
    LinkDialogBuilders();
    engine_.record = &record_;
    engine_.working.angle = 10;
    CurrentEngine<TwirlEngine>() = &engine_;
  }
  ~TwirlDialogOffscreen() override { CurrentEngine<TwirlEngine>() = nullptr; }

  std::unique_ptr<PDialogTwirl> Open() {
    auto dialog = std::make_unique<PDialogTwirl>(nullptr, engine_);
    EXPECT_TRUE(dialog->LoadLayoutByName(Tarvo::CString("Twirl.ora")));
    return dialog;
  }
  static double Shown(PDialogTwirl& dialog) {
    auto* slider = dynamic_cast<Tarvo::CEditSlider*>(dialog.FindSubView(CObjID("Project/Dialog/Angle"), true));
    return slider != nullptr ? slider->GetValue() : -10000;
  }
  static void Type(PDialogTwirl& dialog, double from, double to) {
    Tarvo::CValMsg<Tarvo::CNumber> message(nullptr, Tarvo::CKeyboardMod(), Tarvo::CSystemTime{},
                                           CObjID("Project/Dialog/Angle"), Tarvo::kPhaseCommitted);
    message.value = to;
    message.oldValue = from;
    dialog.HandleValue(message);
  }

  abi::FilterRecord record_{};
  TwirlEngine engine_;
};

TEST_F(TwirlDialogOffscreen, ATypedAngleIsWorkingResetBringsTheOpeningAngleBackAndDefaultSetsFifty) {
  auto dialog = Open();
  EXPECT_EQ(dialog->GetStartAngle(), 10);
  EXPECT_EQ(Shown(*dialog), 10);
  Type(*dialog, 10, 321);
  EXPECT_EQ(engine_.working.angle, 321);
  dialog->DoReset();
  EXPECT_EQ(engine_.working.angle, 10);
  EXPECT_EQ(Shown(*dialog), 10);
  dialog->DoDefault();
  EXPECT_EQ(engine_.working.angle, 50);
  EXPECT_EQ(Shown(*dialog), 50);
  EXPECT_FALSE(dialog->IsCancelled()) << "Reset and Default leave the dialog open";
  Type(*dialog, 50, -999);
  dialog->DoCancel();
  EXPECT_TRUE(dialog->IsCancelled());
  EXPECT_EQ(engine_.working.angle, 10) << "Cancel puts the opening angle back";
}

// The picture's samples, as its last drawing left them.
std::vector<std::uint8_t> PictureOf(PDialogTwirl& dialog) {
  auto* view = dynamic_cast<PStaticView*>(dialog.FindSubView(CObjID("Project/Dialog/StaticView"), true));
  if (view == nullptr || view->Grid() == nullptr) return {};
  const GridPicture& grid = *view->Grid();
  std::vector<std::uint8_t> samples;
  for (std::int32_t y = 0; y < grid.Height(); ++y) {
    for (std::int32_t x = 0; x < grid.Width(); ++x) samples.push_back(grid.Sample(0, x, y));
  }
  return samples;
}

void DrawPending(PDialogTwirl& dialog) {
  Tarvo::CRegion pending;
  dialog.GetUpdateRegion(pending);
  dialog.UpdateRegion(pending, false);
}

TEST_F(TwirlDialogOffscreen, AnAngleChangeRedrawsThePictureAsADialogOpenedAtTheNewAngleDrawsIt) {
  engine_.working.angle = 300;
  auto reference = Open();
  DrawPending(*reference);
  const std::vector<std::uint8_t> at300 = PictureOf(*reference);
  reference.reset();

  engine_.working.angle = 10;
  auto dialog = Open();
  DrawPending(*dialog);
  const std::vector<std::uint8_t> at10 = PictureOf(*dialog);
  ASSERT_FALSE(at10.empty());
  ASSERT_NE(at10, at300);
  Type(*dialog, 10, 300);
  DrawPending(*dialog);
  EXPECT_EQ(PictureOf(*dialog), at300);
}

}  // namespace
}  // namespace Project

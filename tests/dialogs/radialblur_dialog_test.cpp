// The Radial Blur dialog on the offscreen twin, with its layout: it opens on the parameter record's values, its
// radios and amount edit its own copy, OK writes the copy into the record, Cancel leaves the record alone, Reset
// and Default bring back the record's values and the defaults, and a drag's centre stays inside the picture.
#include <gtest/gtest.h>

#include "dialogs/dialog_builders.h"
#include "dialogs/radialblur/p_dialog_radial_blur.h"
#include "dialogs/radialblur/p_radial_blur_tracker.h"
#include "filters/common/engine_slot.h"
#include "filters/common/parameter_handle.h"
#include "filters/radialblur/radial_blur.h"
#include "framework/controls/group_pane.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/views/button_control.h"
#include "framework/views/value_message.h"
#include "framework/windows/window_fixture.h"
#include "os/memory.h"

namespace Project {

// Kept outside the unnamed namespace so that gtest's comparison templates find it by
// argument-dependent lookup. It compares all five values, so one EXPECT_EQ checks a whole
// parameter set.
static bool operator==(const RadialBlurParams& a, const RadialBlurParams& b) {
  return a.amount == b.amount && a.method == b.method && a.quality == b.quality && a.centreX == b.centreX &&
         a.centreY == b.centreY;
}

namespace {

using Tarvo::CObjID;

// Ties a real engine to a record that holds kStored, so a test can compare three states: the
// dialog's working copy, the stored block and the defaults.
class RadialBlurDialogTest : public Tarvo::testing::WindowTest {
 protected:
  RadialBlurDialogTest() {
    GetDialogBuilder();
    LinkDialogBuilders();
    engine_.record = &record_;
    // The engine slot outlives each test, so the destructor sets it back to null before engine_
    // goes away.
    CurrentEngine<RadialBlurEngine>() = &engine_;
    CreateParameters(record_, kStored);
  }
  ~RadialBlurDialogTest() override {
    CurrentEngine<RadialBlurEngine>() = nullptr;
    // The block made by CreateParameters belongs to the fixture and is released here, once per
    // test.
    Tarvo::os::DisposeHandle(reinterpret_cast<Tarvo::os::Handle>(record_.parameters));
  }

  std::unique_ptr<PDialogRadialBlur> Open() {
    auto dialog = std::make_unique<PDialogRadialBlur>(nullptr, engine_);
    EXPECT_TRUE(dialog->LoadLayoutByName(Tarvo::CString("RadialBlur.ora")));
    return dialog;
  }
  // The result is null when the id is absent or names a view of another type. Callers dereference
  // it unchecked, so the id must name a T in the layout.
  template <class T>
  static T* Find(PDialogRadialBlur& dialog, const char* id) {
    return dynamic_cast<T*>(dialog.FindSubView(CObjID(id), true));
  }
  static void Choose(PDialogRadialBlur& dialog, const char* group, const char* radio) {
    Find<Tarvo::CGroupPane>(dialog, group)->Select(*Find<Tarvo::CButtonControl>(dialog, radio));
  }
  // Hands the dialog a committed value message directly, with no mouse or keyboard input. `from`
  // only fills the message's old value.
  static void TypeAmount(PDialogRadialBlur& dialog, double from, double to) {
    Tarvo::CValMsg<Tarvo::CNumber> message(nullptr, Tarvo::CKeyboardMod(), Tarvo::CSystemTime{},
                                           CObjID("Project/Dialog/Amount"), Tarvo::kPhaseCommitted);
    message.value = to;
    message.oldValue = from;
    EXPECT_TRUE(dialog.HandleValue(message));
  }
  RadialBlurParams Stored() const { return LoadParameters(record_, kRadialBlurDefaults); }

  // Amount 30, method 1 (Zoom), quality 2 (Best) and centre (20, 100), as the opening test reads
  // them back from the controls.
  static constexpr RadialBlurParams kStored{30, 1, 2, 20, 100};
  abi::FilterRecord record_{};
  RadialBlurEngine engine_;
};

TEST_F(RadialBlurDialogTest, OpensOnTheRecordAndOKWritesWhatTheControlsSet) {
  auto dialog = Open();
  EXPECT_EQ(dialog->GetWorking(), kStored);
  EXPECT_EQ(Find<Tarvo::CEditSlider>(*dialog, "Project/Dialog/Amount")->GetValue(), 30);
  EXPECT_EQ(Find<Tarvo::CGroupPane>(*dialog, "RadialBlur/MethodGroup")->GetSelectedID(),
            CObjID("RadialBlur/Dialog/Zoom"));
  EXPECT_EQ(Find<Tarvo::CGroupPane>(*dialog, "RadialBlur/QualityGroup")->GetSelectedID(),
            CObjID("RadialBlur/Dialog/Best"));

  Choose(*dialog, "RadialBlur/MethodGroup", "RadialBlur/Dialog/Spin");
  Choose(*dialog, "RadialBlur/QualityGroup", "RadialBlur/Dialog/Draft");
  TypeAmount(*dialog, 30, 77);
  dialog->SetCentre({5, 6}, true);
  EXPECT_EQ(Stored(), kStored) << "nothing reaches the record before OK";
  EXPECT_TRUE(dialog->DoOK());
  // Spin and Draft are both stored as 0, so the expected set is 77, 0, 0 and the centre (5, 6).
  EXPECT_EQ(Stored(), (RadialBlurParams{77, 0, 0, 5, 6}));
}

TEST_F(RadialBlurDialogTest, CancelLeavesTheRecordResetAndDefaultRestore) {
  auto dialog = Open();
  Choose(*dialog, "RadialBlur/QualityGroup", "RadialBlur/Dialog/Good");
  TypeAmount(*dialog, 30, 3);
  dialog->DoDefault();
  EXPECT_EQ(dialog->GetWorking(), kRadialBlurDefaults);
  EXPECT_EQ(Find<Tarvo::CEditSlider>(*dialog, "Project/Dialog/Amount")->GetValue(), 10);
  EXPECT_EQ(Find<Tarvo::CGroupPane>(*dialog, "RadialBlur/MethodGroup")->GetSelectedID(),
            CObjID("RadialBlur/Dialog/Spin"));
  // Default has already replaced the working copy, so getting kStored back here shows that Reset
  // reads values which Default left alone.
  dialog->DoReset();
  EXPECT_EQ(dialog->GetWorking(), kStored);
  EXPECT_EQ(Find<Tarvo::CGroupPane>(*dialog, "RadialBlur/QualityGroup")->GetSelectedID(),
            CObjID("RadialBlur/Dialog/Best"));
  // A fresh edit after Reset gives Cancel something to discard; without it the record check would
  // pass trivially.
  TypeAmount(*dialog, 30, 90);
  EXPECT_TRUE(dialog->DoCancel());
  EXPECT_EQ(Stored(), kStored);
}

// Subtracts the picture's corner and two more units, drops the fraction and clamps to 0..127 for
// this 128-unit picture. For x = 60.9 that is 60.9 - 10 - 2 = 48.9, so 48; for x = 11 it is -1, so
// 0; for x = 400 it is 388, so 127.
TEST(RadialBlurCentre, AClickSetsTheCentreTwoUnitsUpAndLeftClampedToThePicture) {
  const Tarvo::CRectL limits{10, 20, 138, 148};
  const struct {
    Tarvo::CPointD where;
    Tarvo::CPointL centre;
  } kCases[] = {
      {{60.9, 70.2}, {48, 48}},
      {{11, 21}, {0, 0}},
      {{400, -30}, {127, 0}},
      {{139.5, 149.5}, {127, 127}},
  };
  for (const auto& c : kCases) EXPECT_EQ(RadialBlurCentreAt(limits, c.where), c.centre) << c.where.x;
}

}  // namespace
}  // namespace Project

// The Smart Blur dialog on the offscreen twin, with its layout: it opens on the engine's values, a drag changes a
// value once at its end and exactly as the slider gives it, both pop-ups are read together, Reset and Default
// bring back the opening values and the defaults.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/dialog_builders.h"
#include "dialogs/smartblur/p_dialog_smart_blur.h"
#include "filters/common/engine_slot.h"
#include "filters/smartblur/smart_blur.h"
#include "framework/controls/number_field/number_field.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/views/value_message.h"
#include "framework/windows/native/radio_popup.h"
#include "framework/windows/window_fixture.h"

namespace Project {

// EXPECT_EQ finds this through the namespace of its arguments, which is why it stands in Project
// and not in the unnamed namespace below. The floats are compared exactly, so an expected value
// has to be the same float the dialog stores: 12.3f matches a double 12.3 narrowed to float.
static bool operator==(const SmartBlurParams& a, const SmartBlurParams& b) {
  return a.radius == b.radius && a.threshold == b.threshold && a.quality == b.quality && a.mode == b.mode;
}
// GoogleTest looks this up the same way, so a failed comparison prints the four values.
static void PrintTo(const SmartBlurParams& p, std::ostream* out) {
  *out << "{" << p.radius << ", " << p.threshold << ", " << p.quality << ", " << p.mode << "}";
}

namespace {

class SmartBlurDialogTest : public Tarvo::testing::WindowTest {
 protected:
  // The working values must be in place before a dialog is built, because the dialog takes its
  // opening values from them.
  SmartBlurDialogTest() {
    GetDialogBuilder();
    LinkDialogBuilders();
    engine_.record = &record_;
    engine_.working = kOpening;
    CurrentEngine<SmartBlurEngine>() = &engine_;
  }
  // The slot holds the bare address of a member of this fixture, so it is emptied before that
  // member goes away.
  ~SmartBlurDialogTest() override { CurrentEngine<SmartBlurEngine>() = nullptr; }

  // The load is checked with EXPECT because an ASSERT cannot be used in a function that returns a
  // value.
  std::unique_ptr<PDialogSmartBlur> Open() {
    auto dialog = std::make_unique<PDialogSmartBlur>(nullptr, engine_);
    EXPECT_TRUE(dialog->LoadLayoutByName(Tarvo::CString("SmartBlur.ora")));
    return dialog;
  }
  // Hands the dialog the message directly and leaves the slider itself alone, so what is tested is
  // how the dialog treats each phase.
  static void Slide(PDialogSmartBlur& dialog, Tarvo::CObjID id, double from, double to, std::int32_t phase) {
    Tarvo::CValMsg<Tarvo::CNumber> message(nullptr, Tarvo::CKeyboardMod(), Tarvo::CSystemTime{}, id, phase);
    message.value = to;
    message.oldValue = from;
    dialog.HandleValue(message);
  }
  // A missing slider or field gives a text that equals no expected number, so the test fails
  // instead of crashing.
  static std::string FieldText(PDialogSmartBlur& dialog, Tarvo::CObjID id) {
    auto* slider = dynamic_cast<Tarvo::CEditSlider*>(dialog.FindSubView(id, true));
    if (slider == nullptr || slider->GetNumberField() == nullptr) return "(no field)";
    return std::string(slider->GetNumberField()->GetText().View());
  }
  static Tarvo::CRadioPopup& Popup(PDialogSmartBlur& dialog, Tarvo::CObjID id) {
    return *dynamic_cast<Tarvo::CRadioPopup*>(dialog.FindSubView(id, true));
  }

  // Radius, threshold and quality all differ from the defaults, so Reset and Default cannot pass
  // for each other.
  static constexpr SmartBlurParams kOpening{5.5f, 30.0f, 15, 1};
  abi::FilterRecord record_{};
  // Declared after record_, to which it keeps a pointer, and so destroyed before it.
  SmartBlurEngine engine_;
};

TEST_F(SmartBlurDialogTest, ControlsSetTheValuesAndResetAndDefaultBringThemBack) {
  auto dialog = Open();
  EXPECT_EQ(dynamic_cast<Tarvo::CEditSlider*>(dialog->FindSubView(SmartBlurRadiusId(), true))->GetValue(), 5.5);
  // Pop-up items count from 1: quality 15 is the second item, and mode 1 is shown as item 2.
  EXPECT_EQ(Popup(*dialog, SmartBlurQualityPopupId()).GetSelection(), 2u);
  EXPECT_EQ(Popup(*dialog, SmartBlurModePopupId()).GetSelection(), 2u);
  EXPECT_EQ(Popup(*dialog, SmartBlurModePopupId()).GetItemText(3), Tarvo::CString("Overlay Edge"));

  Slide(*dialog, SmartBlurRadiusId(), 5.5, 5.5, Tarvo::kPhaseTrackBegin);
  // Even a committed value is held back between the drag's begin and its end.
  Slide(*dialog, SmartBlurRadiusId(), 5.5, 9, Tarvo::kPhaseCommitted);
  EXPECT_EQ(engine_.working, kOpening) << "nothing changes during the drag";
  Slide(*dialog, SmartBlurRadiusId(), 5.5, 12.3, Tarvo::kPhaseTrackEnd);
  Slide(*dialog, SmartBlurThresholdId(), 30, 30.05, Tarvo::kPhaseTyping);
  EXPECT_EQ(engine_.working, (SmartBlurParams{12.3f, 30.05f, 15, 1})) << "a fraction of a unit counts";

  // Setting the selections does not yet change the engine; the message below does that. It carries
  // only the mode pop-up's id, so quality going from 15 to 40 shows that the handler reads the
  // other pop-up too.
  Popup(*dialog, SmartBlurQualityPopupId()).SetSelection(3, false);
  Popup(*dialog, SmartBlurModePopupId()).SetSelection(3, false);
  Tarvo::CValMsg<unsigned int> chosen(nullptr, Tarvo::CKeyboardMod(), Tarvo::CSystemTime{}, SmartBlurModePopupId(),
                                      Tarvo::kPhaseCommitted);
  dialog->HandleValue(chosen);
  EXPECT_EQ(engine_.working, (SmartBlurParams{12.3f, 30.05f, 40, 2})) << "both pop-ups are read at once";

  dialog->DoDefault();
  EXPECT_EQ(engine_.working, kSmartBlurDefaults);
  EXPECT_EQ(Popup(*dialog, SmartBlurQualityPopupId()).GetSelection(), 1u);
  // Reset goes back to the values from the opening, not to those in force before Default.
  dialog->DoReset();
  EXPECT_EQ(engine_.working, kOpening);
  EXPECT_EQ(Popup(*dialog, SmartBlurModePopupId()).GetSelection(), 2u);
}

// Radius and threshold are tenths: the fields never round them to whole units, and show the tenth even when it is 0.
TEST_F(SmartBlurDialogTest, FieldsShowTheTenths) {
  auto dialog = Open();
  EXPECT_EQ(FieldText(*dialog, SmartBlurRadiusId()), "5.5");
  EXPECT_EQ(FieldText(*dialog, SmartBlurThresholdId()), "30.0");
  dialog->DoDefault();
  EXPECT_EQ(FieldText(*dialog, SmartBlurRadiusId()), "3.0");
  EXPECT_EQ(FieldText(*dialog, SmartBlurThresholdId()), "25.0");
}

}  // namespace
}  // namespace Project

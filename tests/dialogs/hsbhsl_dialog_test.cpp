// The HSB/HSL dialog: each radio sets its model in the engine at once, a model without a radio is kept, and
// Cancel, Reset and Default put the models back as they say.
#include "dialogs/hsbhsl/p_dialog_hsbhsl.h"

#include <gtest/gtest.h>

#include "filters/hsbhsl/hsbhsl.h"
#include "framework/controls/group_pane.h"
#include "option_dialog_fixture.h"

namespace Project::testing {
namespace {

// Runs the dialog against a started engine. Models() returns a reference into the current engine,
// so a test writes the start models before Open and reads what the dialog wrote after each press.
// Selected() reads the group's own selection, so the radios and the engine are checked apart.
class HsbHslDialog : public OptionDialogTest {
 protected:
  void SetUp() override { StartEngine(&HsbHslMain, false); }
  HsbHslModels& Models() { return CurrentHsbHslEngine()->models; }
  Tarvo::CObjID Selected(const char* group) { return Find<Tarvo::CGroupPane>(group).GetSelectedID(); }
};

TEST_F(HsbHslDialog, EachRadioSetsItsModelAndTheGroupsShowTheModelsTheDialogOpensWith) {
  // This has to come before Open, which takes the selection from the models: 5 shows as HSL, 0 as
  // RGB and 1 as HSB.
  Models() = {5, 0};
  Open<PDialogHSBHSL>("hsbhsl.ora");
  EXPECT_EQ(Selected("HSBHSL/InputMode"), Tarvo::CObjID("HSBHSL/Input/HSL"));
  EXPECT_EQ(Selected("HSBHSL/OutputMode"), Tarvo::CObjID("HSBHSL/Output/RGB"));
  struct Case {
    const char* radio;
    std::int16_t input;
    std::int16_t output;
  };
  // The rows build on each other: a press changes one model and the other keeps its value from the
  // row before. Output/HSL expects 1, 5 because Input/HSB has just set the input to 1, so
  // reordering the rows breaks the numbers.
  for (const Case& c :
       {Case{"HSBHSL/Input/RGB", 0, 0}, Case{"HSBHSL/Output/HSB", 0, 1}, Case{"HSBHSL/Input/HSB", 1, 1},
        Case{"HSBHSL/Output/HSL", 1, 5}, Case{"HSBHSL/Input/HSL", 5, 5}, Case{"HSBHSL/Output/RGB", 5, 0}}) {
    Press(c.radio);
    EXPECT_EQ(Models().input, c.input) << c.radio;
    EXPECT_EQ(Models().output, c.output) << c.radio;
  }
}

TEST_F(HsbHslDialog, AModelWithoutARadioLeavesTheGroupAsTheLayoutSetItAndOKKeepsIt) {
  // No radio stands for 3. The group shows RGB, whose value is 0, so an OK that wrote the shown
  // radio back would turn the 3 into 0.
  Models() = {3, 1};
  Open<PDialogHSBHSL>("hsbhsl.ora");
  EXPECT_EQ(Selected("HSBHSL/InputMode"), Tarvo::CObjID("HSBHSL/Input/RGB"));
  OK();
  EXPECT_TRUE(Dialog().IsAccepted());
  EXPECT_EQ(Models().input, 3);
  EXPECT_EQ(Models().output, 1);
}

TEST_F(HsbHslDialog, ResetAndCancelPutBackTheStartModelsAndDefaultIsRGBToHSB) {
  Models() = {1, 5};
  Open<PDialogHSBHSL>("hsbhsl.ora");
  Default();
  EXPECT_EQ(Models().input, 0);
  EXPECT_EQ(Models().output, 1);
  EXPECT_EQ(Selected("HSBHSL/OutputMode"), Tarvo::CObjID("HSBHSL/Output/HSB"));
  Reset();
  EXPECT_EQ(Models().input, 1);
  EXPECT_EQ(Models().output, 5);
  EXPECT_EQ(Selected("HSBHSL/InputMode"), Tarvo::CObjID("HSBHSL/Input/HSB"));
  // Reset has already restored 1 and 5, so both models are moved to 0 first; otherwise Cancel
  // would have nothing to undo.
  Press("HSBHSL/Input/RGB");
  Press("HSBHSL/Output/RGB");
  Cancel();
  EXPECT_TRUE(Dialog().IsCancelled());
  EXPECT_EQ(Models().input, 1);
  EXPECT_EQ(Models().output, 5);
}

}  // namespace
}  // namespace Project::testing

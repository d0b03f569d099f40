// The De-Interlace dialog: each radio writes its value into the host's parameters at once; Cancel and Reset put
// back the values the dialog opened with, Default the odd fields and interpolation.
#include "dialogs/deinterlace/p_dialog_deinterlace.h"

#include <gtest/gtest.h>

#include "filters/deinterlace/deinterlace.h"
#include "framework/controls/group_pane.h"
#include "option_dialog_fixture.h"

namespace Project::testing {
namespace {

class DeinterlaceDialog : public OptionDialogTest {
 protected:
  void SetUp() override { StartEngine(&DeinterlaceMain); }
  // Reads the selection from the group on screen, not from the parameters, so the tests can check
  // the display and the stored values separately.
  Tarvo::CObjID Selected(const char* group) { return Find<Tarvo::CGroupPane>(group).GetSelectedID(); }
};

TEST_F(DeinterlaceDialog, EachRadioWritesItsValueAndTheGroupsShowTheStoredValues) {
  // Even fields and duplication, the opposite of both defaults (4 and 7), so a dialog that ignored
  // the stored values would show the wrong radios.
  Store(DeinterlaceParams{5, 6});
  Open<PDialogDeinterlace>("Deinterlace.ora");
  EXPECT_EQ(Selected("Project/Deinterlace/InterlaceGroup"), Tarvo::CObjID("Project/Deinterlace/EvenFields"));
  EXPECT_EQ(Selected("Project/Deinterlace/FieldGroup"), Tarvo::CObjID("Project/Deinterlace/Duplication"));
  struct Case {
    const char* radio;
    std::int32_t eliminate;
    std::int32_t create;
  };
  // The cases build on each other, so their order matters. Each press changes one parameter and
  // the other must keep its last value: from 5, 6 the pairs go 4, 6, then 4, 7, then 5, 7 and back
  // to 5, 6.
  for (const Case& c : {Case{"Project/Deinterlace/OddFields", 4, 6}, Case{"Project/Deinterlace/Interpolation", 4, 7},
                        Case{"Project/Deinterlace/EvenFields", 5, 7}, Case{"Project/Deinterlace/Duplication", 5, 6}}) {
    Press(c.radio);
    // Checked straight after the press and before OK, because this dialog has no working copy to
    // hold the value back.
    EXPECT_EQ(Stored<DeinterlaceParams>().eliminate, c.eliminate) << c.radio;
    EXPECT_EQ(Stored<DeinterlaceParams>().create, c.create) << c.radio;
  }
  OK();
  EXPECT_TRUE(Dialog().IsAccepted());
  EXPECT_EQ(Stored<DeinterlaceParams>().eliminate, 5);
}

TEST_F(DeinterlaceDialog, DefaultIsOddFieldsAndInterpolationResetAndCancelTheValuesItOpenedWith) {
  Store(DeinterlaceParams{5, 6});
  Open<PDialogDeinterlace>("Deinterlace.ora");
  Default();
  // Default also writes through at once: the parameters are already 4 and 7 although OK was not
  // pressed.
  EXPECT_EQ(Stored<DeinterlaceParams>().eliminate, 4);
  EXPECT_EQ(Stored<DeinterlaceParams>().create, 7);
  EXPECT_EQ(Selected("Project/Deinterlace/InterlaceGroup"), Tarvo::CObjID("Project/Deinterlace/OddFields"));
  EXPECT_EQ(Selected("Project/Deinterlace/FieldGroup"), Tarvo::CObjID("Project/Deinterlace/Interpolation"));
  Reset();
  EXPECT_EQ(Stored<DeinterlaceParams>().eliminate, 5);
  EXPECT_EQ(Stored<DeinterlaceParams>().create, 6);
  EXPECT_EQ(Selected("Project/Deinterlace/InterlaceGroup"), Tarvo::CObjID("Project/Deinterlace/EvenFields"));
  // Both parameters are moved away from 5 and 6 first, so Cancel has to restore each of them and
  // not just one.
  Press("Project/Deinterlace/OddFields");
  Press("Project/Deinterlace/Interpolation");
  Cancel();
  EXPECT_TRUE(Dialog().IsCancelled());
  EXPECT_EQ(Stored<DeinterlaceParams>().eliminate, 5);
  EXPECT_EQ(Stored<DeinterlaceParams>().create, 6);
}

}  // namespace
}  // namespace Project::testing

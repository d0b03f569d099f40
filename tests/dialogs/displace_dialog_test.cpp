// The Displace dialog: its controls write into the host's parameters at once; the store check box shows whenever
// keeping the map is offered (any value but 2) and Default keeps 2 where it is 2 and otherwise turns it on.
#include "dialogs/displace/p_dialog_displace.h"

#include <gtest/gtest.h>

#include "filters/displace/displace.h"
#include "framework/controls/group_pane.h"
#include "framework/windows/native/toggle_buttons.h"
#include "option_dialog_fixture.h"

namespace Project::testing {
namespace {

constexpr const char* kStore = "Project/Displace/StoreFileInDescriptor";

class DisplaceDialog : public OptionDialogTest {
 protected:
  void SetUp() override { StartEngine(&DisplaceMain); }
  Tarvo::CCheckButton& Box() { return Find<Tarvo::CCheckButton>(kStore); }
  Tarvo::CObjID Selected(const char* group) { return Find<Tarvo::CGroupPane>(group).GetSelectedID(); }
  // Lists the fields in the order the tests' braces give them, so a stored set and an expected
  // list read alike: {50, -20, 1, 0, 2} is scales 50 and -20, Tile, Wrap Around, and a store value
  // of 2.
  static std::vector<int> Values(const DisplaceParams& p) {
    return {p.horizontalScale, p.verticalScale, p.mapMode, p.undefinedAreas, p.store};
  }
  // Has the same name as the fixture's template and hides it here, so the call inside must name
  // OptionDialogTest.
  std::vector<int> Stored() { return Values(OptionDialogTest::Stored<DisplaceParams>()); }
};

TEST_F(DisplaceDialog, FieldsRadiosAndTheBoxWriteTheHostsParametersAtOnce) {
  // Starts with store at 1, so the first press of the box turns it off and the second turns it on
  // again.
  Store(DisplaceParams{10, 10, 0, 1, 1});
  Open<PDialogDisplace>("Displace.ora");
  EXPECT_TRUE(Box().IsShown());
  EXPECT_TRUE(Box().IsOn());
  Type("Displace/HorizontalScale", "-250");
  Type("Displace/VerticalScale", "999");
  Press("Project/Displace/Tile");
  Press("Project/Displace/WrapAround");
  Press(kStore);
  // Read back with the dialog still open and no OK pressed: Tile is kept as 1, Wrap Around as 0
  // and the cleared box as 0.
  EXPECT_EQ(Stored(), (std::vector<int>{-250, 999, 1, 0, 0}));
  Press("Project/Displace/StretchToFit");
  Press("Project/Displace/RepeatEdgePixels");
  Press(kStore);
  // The opposite radios give 0 for Stretch To Fit and 1 for Repeat Edge Pixels, while the typed
  // scales stay.
  EXPECT_EQ(Stored(), (std::vector<int>{-250, 999, 0, 1, 1}));
}

TEST_F(DisplaceDialog, WhereKeepingTheMapIsNotOfferedTheBoxStaysHiddenAndDefaultKeepsTwo) {
  Store(DisplaceParams{50, -20, 1, 0, 2});
  Open<PDialogDisplace>("Displace.ora");
  EXPECT_FALSE(Box().IsShown());
  EXPECT_EQ(Selected("Project/Displace/DisplacementMap"), Tarvo::CObjID("Project/Displace/Tile"));
  EXPECT_EQ(Selected("Project/Displace/Undefined"), Tarvo::CObjID("Project/Displace/WrapAround"));
  Default();
  // Four values move to their defaults and the 2 survives; turning it into 1 would make the box
  // appear.
  EXPECT_EQ(Stored(), (std::vector<int>{10, 10, 0, 1, 2}));
  EXPECT_FALSE(Box().IsShown());
  EXPECT_EQ(Shown("Displace/VerticalScale"), 10);
  Reset();
  EXPECT_EQ(Stored(), (std::vector<int>{50, -20, 1, 0, 2}));
  EXPECT_EQ(Shown("Displace/VerticalScale"), -20);
}

TEST_F(DisplaceDialog, DefaultTurnsAnOfferedStoreOnAndTheBoxStaysSoResetAndCancelRestoreTheOpeningValues) {
  // Store opens at 0, which still offers the box but leaves it off, so the change to 1 by Default
  // can be seen.
  Store(DisplaceParams{50, -20, 1, 0, 0});
  Open<PDialogDisplace>("Displace.ora");
  EXPECT_TRUE(Box().IsShown());
  EXPECT_FALSE(Box().IsOn());
  Default();
  EXPECT_EQ(Stored(), (std::vector<int>{10, 10, 0, 1, 1}));
  EXPECT_TRUE(Box().IsShown());
  EXPECT_TRUE(Box().IsOn());
  Reset();
  EXPECT_EQ(Stored(), (std::vector<int>{50, -20, 1, 0, 0}));
  EXPECT_TRUE(Box().IsShown());
  EXPECT_FALSE(Box().IsOn());
  // Both edits differ from the opening values (7 against 50, on against off), so the last check
  // fails if Cancel leaves either behind.
  Type("Displace/HorizontalScale", "7");
  Press(kStore);
  Cancel();
  EXPECT_TRUE(Dialog().IsCancelled());
  EXPECT_EQ(Stored(), (std::vector<int>{50, -20, 1, 0, 0}));
}

TEST_F(DisplaceDialog, OKIsRefusedUnlessTheCurrentPlugInIsDisplace) {
  Open<PDialogDisplace>("Displace.ora");
  OK();
  EXPECT_FALSE(Dialog().IsAccepted());
}

}  // namespace
}  // namespace Project::testing

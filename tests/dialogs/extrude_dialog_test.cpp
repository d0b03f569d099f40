// The Extrude dialog: its controls edit a working copy that only OK writes into the host's parameters; the solid
// front faces box always shows its value and is live for blocks only.
#include "dialogs/extrude/p_dialog_extrude.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "filters/extrude/extrude.h"
#include "framework/controls/group_pane.h"
#include "framework/windows/native/toggle_buttons.h"
#include "option_dialog_fixture.h"

namespace Project::testing {
namespace {

// The parameters as a readable line, for comparing.
std::string Text(const ExtrudeParams& p) {
  std::ostringstream out;
  // The int() casts print the one-byte flags as numbers; streamed as a character type, a last byte
  // of 0x5a would read Z and not 90.
  out << "size " << p.size << ", depth " << p.depth << ", type " << p.type << ", random " << int(p.randomDepth)
      << ", solid " << int(p.solidFronts) << ", mask " << int(p.maskIncomplete) << ", last " << int(p.unused);
  return out.str();
}

constexpr const char* kSolid = "ExtrudeFilter/Dialog/SolidFrontFaces";
constexpr const char* kMask = "ExtrudeFilter/Dialog/MaskImcompleteBlocks";

class ExtrudeDialog : public OptionDialogTest {
 protected:
  void SetUp() override { StartEngine(&ExtrudeMain); }
  Tarvo::CCheckButton& Box(const char* id) { return Find<Tarvo::CCheckButton>(id); }
  // Returns the id of the radio the group has selected, so a test compares ids and needs no look
  // at the single radios.
  Tarvo::CObjID Selected(const char* group) { return Find<Tarvo::CGroupPane>(group).GetSelectedID(); }
};

TEST_F(ExtrudeDialog, OKWritesEveryControlsValueAndLeavesTheLastByteAlone) {
  // Size, depth, type, random and mask all start at values other than those expected after OK, so
  // a control that failed to write would show. The last byte has no control; a value other than
  // zero reveals a record that was cleared or rebuilt.
  Store(ExtrudeParams{30, 30, 0, 1, 0, 0, 0x5a});
  Open<PDialogExtrude>("Extrude.ora");
  Press("ExtrudeFilter/Dialog/Pyramids");
  Type("ExtrudeFilter/Dialog/SizeEdit", "12");
  Type("ExtrudeFilter/Dialog/DepthEdit", "200");
  Press("ExtrudeFilter/Dialog/Level-based");
  Press(kMask);
  EXPECT_EQ(Text(Stored<ExtrudeParams>()), Text({30, 30, 0, 1, 0, 0, 0x5a})) << "only OK writes";
  OK();
  EXPECT_TRUE(Dialog().IsAccepted());
  EXPECT_EQ(Text(Stored<ExtrudeParams>()), Text({12, 200, 1, 0, 0, 1, 0x5a}));
}

TEST_F(ExtrudeDialog, TheSolidFrontFacesBoxShowsItsValueUnderPyramidsAndIsLiveAgainForBlocks) {
  Store(ExtrudeParams{30, 30, 1, 1, 1, 0, 0});
  Open<PDialogExtrude>("Extrude.ora");
  EXPECT_EQ(Selected("ExtrudeFilter/TypeGroup"), Tarvo::CObjID("ExtrudeFilter/Dialog/Pyramids"));
  EXPECT_FALSE(Box(kSolid).IsEnabled());
  EXPECT_TRUE(Box(kSolid).IsOn()) << "the stored value shows, so that blocks show what OK stores";
  Press("ExtrudeFilter/Dialog/Blocks");
  EXPECT_TRUE(Box(kSolid).IsEnabled());
  EXPECT_TRUE(Box(kSolid).IsOn());
  // Pressed while blocks are selected, as the box is live only then. Going back to pyramids must
  // keep the new off state and not bring back the stored 1.
  Press(kSolid);
  Press("ExtrudeFilter/Dialog/Pyramids");
  EXPECT_FALSE(Box(kSolid).IsEnabled());
  EXPECT_FALSE(Box(kSolid).IsOn());
  OK();
  // A disabled box is still written: the record opened with 1 and ends with 0, although the type
  // stored beside it is pyramids.
  EXPECT_EQ(Stored<ExtrudeParams>().solidFronts, 0);
  EXPECT_EQ(Stored<ExtrudeParams>().type, 1);
}

TEST_F(ExtrudeDialog, ResetShowsTheHostsValuesDefaultTheDefaultsAndCancelWritesNothing) {
  // Each of the six shown values differs from its default (30, 30, blocks, random, off, off), so
  // both Default and Reset have to change every control.
  const ExtrudeParams stored{44, 9, 1, 0, 1, 1, 0};
  Store(stored);
  Open<PDialogExtrude>("Extrude.ora");
  Default();
  EXPECT_EQ(Shown("ExtrudeFilter/Dialog/SizeEdit"), 30);
  EXPECT_EQ(Shown("ExtrudeFilter/Dialog/DepthEdit"), 30);
  EXPECT_EQ(Selected("ExtrudeFilter/TypeGroup"), Tarvo::CObjID("ExtrudeFilter/Dialog/Blocks"));
  EXPECT_EQ(Selected("ExtrudeFilter/DepthGroup"), Tarvo::CObjID("ExtrudeFilter/Dialog/Random"));
  EXPECT_FALSE(Box(kSolid).IsOn());
  EXPECT_FALSE(Box(kMask).IsOn());
  // The dialog opened on pyramids with this box disabled; Default's change to blocks has to enable
  // it too, not only move the radio.
  EXPECT_TRUE(Box(kSolid).IsEnabled());
  Reset();
  EXPECT_EQ(Shown("ExtrudeFilter/Dialog/SizeEdit"), 44);
  EXPECT_EQ(Shown("ExtrudeFilter/Dialog/DepthEdit"), 9);
  EXPECT_EQ(Selected("ExtrudeFilter/TypeGroup"), Tarvo::CObjID("ExtrudeFilter/Dialog/Pyramids"));
  EXPECT_EQ(Selected("ExtrudeFilter/DepthGroup"), Tarvo::CObjID("ExtrudeFilter/Dialog/Level-based"));
  EXPECT_TRUE(Box(kSolid).IsOn());
  EXPECT_TRUE(Box(kMask).IsOn());
  // Fresh edits after Reset give Cancel something to discard: 3 and blocks against the stored 44
  // and pyramids.
  Type("ExtrudeFilter/Dialog/SizeEdit", "3");
  Press("ExtrudeFilter/Dialog/Blocks");
  Cancel();
  EXPECT_TRUE(Dialog().IsCancelled());
  EXPECT_EQ(Text(Stored<ExtrudeParams>()), Text(stored));
}

}  // namespace
}  // namespace Project::testing

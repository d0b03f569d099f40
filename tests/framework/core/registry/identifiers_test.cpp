/*
 * Pins down the numbers that the identifier registry gives to names. Message names, menus, items
 * and objects share one table of names, so a name keeps its first number whichever kind asks
 * later, while new names draw on separate ranges. Several expectations depend on the order of
 * registration within the process, so registering further names in between can break them. The
 * last test covers the picture states and insets of controls.
 */
#include "framework/core/registry/identifiers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "framework/core/registry/control_metrics.h"
#include "framework/core/registry/framework_menu_ids.h"
#include "framework/core/registry/framework_names.h"
#include "framework/core/text/string.h"

namespace Tarvo {
namespace {

TEST(Registry, TheFrameworksNamesComeFirstAndInOrder) {
  const FrameworkNames& names = GetFrameworkNames();
  // 65536 is the first number above the item range, which the shared-name test below bounds at
  // 32768 to 65535.
  EXPECT_EQ(static_cast<std::uint32_t>(names.keyDown), 65536u);
  EXPECT_EQ(names.keyUp, names.keyDown + 1);
  EXPECT_EQ(names.defaultCancel, names.keyDown + 17);
  EXPECT_EQ(std::string(GetNameOfID(names.mouseMoved).View()), "Tarvo/Message/MouseMoved");
}

// The menus and commands are registered at load in the order listed, so that every layer compares the same
// numbers: the six menus are the process's first menu ids, the placeholder and the 24 commands its first item ids.
TEST(Registry, TheFrameworksMenusAndCommandsComeFirstAndInOrder) {
  const FrameworkMenuIDs& ids = GetFrameworkMenuIDs();
  EXPECT_EQ(static_cast<std::uint32_t>(ids.apple), 16000u);
  EXPECT_EQ(static_cast<std::uint32_t>(ids.help), 16005u);
  EXPECT_EQ(static_cast<std::uint32_t>(ids.appleItems), 32768u);
  EXPECT_EQ(static_cast<std::uint32_t>(ids.about), 32769u);
  EXPECT_EQ(static_cast<std::uint32_t>(ids.quit), 32780u);
  EXPECT_EQ(static_cast<std::uint32_t>(ids.undo), 32781u);
  EXPECT_EQ(static_cast<std::uint32_t>(ids.preferences), 32792u);
  const std::pair<std::uint32_t, const char*> named[] = {
      {ids.edit, "tarvo/menu/edit"},
      {ids.appleItems, "tarvo/item/appleItems"},
      {ids.helpCommand, "tarvo/command/help"},
      {ids.saveCopyAs, "tarvo/command/saveCopyAs"},
      {ids.undoRedo, "tarvo/command/undoRedo"},
      {ids.selectNone, "tarvo/command/selectNone"},
  };
  for (const auto& [id, name] : named) {
    EXPECT_EQ(std::string(GetNameOfID(id).View()), name);
    // Building an id from a registered name looks it up instead of drawing a new number, so even
    // the menu "tarvo/menu/edit" keeps its menu number when asked for as an item.
    EXPECT_EQ(static_cast<std::uint32_t>(CItemID(name)), id) << name;  // the same number whichever kind asks
  }
}

TEST(Registry, ANameKeepsItsFirstIdentifierWhateverKindAsks) {
  const CMenuID menu("test/menu/first");
  // Gives 16006, right after the last framework menu. This holds only if no other new menu name
  // was registered earlier in the process.
  EXPECT_EQ(static_cast<std::uint32_t>(menu), GetFrameworkMenuIDs().help + 1);
  const CObjID once("test/obj/same");
  const CObjID twice("test/obj/same");
  EXPECT_EQ(once, twice);
  EXPECT_EQ(CObjID("test/obj/next"), once + 1);  // the counter moved once
  const CItemID item("test/shared");
  // The name was registered as an item first, so the object id gets that number, below 65536,
  // rather than one from the object counter.
  EXPECT_EQ(CObjID("test/shared"), static_cast<std::uint32_t>(item));
  EXPECT_GE(static_cast<std::uint32_t>(item), 32768u);
  EXPECT_LT(static_cast<std::uint32_t>(item), 65536u);
  EXPECT_EQ(static_cast<std::uint32_t>(CObjID("")), 0u);
  EXPECT_EQ(static_cast<std::uint32_t>(CObjID(nullptr)), 0u);
}

TEST(Registry, BlocksReserveIdentifiersOfWhichOnlyTheFirstIsNamed) {
  // Reserves four numbers, block to block + 3, so the next new name gets block + 4.
  const CObjID block("test/block", 4, 0);
  EXPECT_EQ(CObjID("test/after-block"), block + 4);
  // The name is known, so the count of 9 reserves nothing and only the index 2 is added to the
  // first number. The next new name therefore gets block + 5.
  EXPECT_EQ(CObjID("test/block", 9, 2), block + 2);
  EXPECT_EQ(CObjID("test/after-again"), block + 5);
  EXPECT_TRUE(GetNameOfID(block + 1).IsEmpty());
  EXPECT_TRUE(IsIDNamed(block, "test/block"));
  EXPECT_TRUE(IsIDNamed(0, ""));
  EXPECT_FALSE(IsIDNamed(block, "test/never-registered"));
  EXPECT_EQ(FindNameOfID(0xFFFFFFF0u, nullptr), nullptr);  // and nothing was registered
  EXPECT_TRUE(IsIDInRange(5, 5, 6));
  EXPECT_FALSE(IsIDInRange(7, 5, 6));
  // The last argument decides whether a known name may be renumbered: with false it stays at 7,
  // with true it moves to 8.
  InsertNameID("test/inserted", 7, false);
  InsertNameID("test/inserted", 8, false);
  EXPECT_TRUE(IsIDNamed(7, "test/inserted"));
  InsertNameID("test/inserted", 8, true);
  EXPECT_TRUE(IsIDNamed(8, "test/inserted"));
}

TEST(ControlMetrics, PictureStatesAndInsets) {
  EXPECT_EQ(GetButtonPictureState(true, true, true, true), 1);
  EXPECT_EQ(GetButtonPictureState(true, true, false, true), 2);
  EXPECT_EQ(GetButtonPictureState(true, true, false, false), 0);
  // Differs from the first case in the second argument only, which turns state 1 into 3. With the
  // first argument false, the second chooses between 4 and 5.
  EXPECT_EQ(GetButtonPictureState(true, false, true, true), 3);
  EXPECT_EQ(GetButtonPictureState(false, true, false, false), 4);
  EXPECT_EQ(GetButtonPictureState(false, false, false, false), 5);
  EXPECT_EQ(GetControlTextPadding(0).first, 14);
  EXPECT_EQ(GetControlTextPadding(2).first, 22);
  EXPECT_EQ(GetControlFrameInsets(5).values[3], 4);
  EXPECT_EQ(GetControlFrameInsets(3).values[0], 0);
}

}  // namespace
}  // namespace Tarvo

/*
 * Builds the menu bar and compares it with fixed tables of titles, item texts, commands, keys and
 * default enabling. Some checks walk the item tree, others read the native menus that the tree has
 * filled, so both sides are covered. The tests depend on state outside the bar: the process object
 * alive at the time, the string table and the installed main menu. A process that should influence
 * the texts is therefore made before the bar, and services are shut down where strings have to be
 * looked up again. The last test breaks construction half way and checks that the main menu is the
 * one from before.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/messaging/message_kinds.h"
#include "framework/core/messaging/messenger.h"
#include "framework/core/process/process.h"
#include "framework/core/services/service.h"
#include "framework/windows/menus/lumenvale_menu_bar.h"

namespace Tarvo {
namespace {

// Reads the native menu and not the item tree, so a comparison with it also covers the passing of
// texts and separators to the native side. A separator becomes "-", the same mark the expected
// lists use.
std::vector<std::string> Entries(const CMenu& menu) {
  std::vector<std::string> texts;
  for (int i = 0; i < menu.GetNativeMenu().Count(); ++i) {
    const os::screen::MenuItem& entry = menu.GetNativeMenu().Item(i);
    texts.push_back(entry.separator ? "-" : entry.text);
  }
  return texts;
}

// Answers every update without setting anything.
class SilentTarget : public CMessenger {
 public:
  bool DoMenu(CMenuMessage&) override { return true; }
};

TEST(LumenvaleMenuBar, TheBarImitatesTheEditorsMenusInItsOrder) {
  CLumenvaleMenuBar bar;
  std::vector<std::string> titles;
  // Starts at 1 because menu 0 is the application menu, which is checked by its entries and its id
  // below.
  for (std::uint32_t i = 1; i < bar.GetMenuCount(); ++i) titles.push_back(bar.GetMenuAt(i)->GetText().ToNative());
  EXPECT_EQ(titles, (std::vector<std::string>{"File", "Edit", "Image", "Layer", "Type", "Select", "Filter", "3D",
                                              "View", "Window", "Help"}));
  // Without a process name: no name in About and Preferences.
  const std::vector<std::string> application = Entries(*bar.GetMenuAt(0));
  // Stops the test on a shorter menu, since begin() + 3 below would run past the end.
  ASSERT_GE(application.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(application.begin(), application.begin() + 3),
            (std::vector<std::string>{"About...", "-", "Preferences..."}));
  EXPECT_EQ(Entries(*bar.FindMenu(GetFrameworkMenuIDs().edit)),
            (std::vector<std::string>{"Undo", "Redo", "-", "Cut", "Copy", "Paste", "Clear", "-", "Select All"}));
  EXPECT_EQ(bar.GetMenuAt(0)->GetItemID(), GetFrameworkMenuIDs().apple);
  EXPECT_EQ(bar.FindMenu(GetLumenvaleMenuIDs().threeD)->GetItemCount(), 0u);
}

// Every menu of the bar with its id, and every item with its text, command, key and default enabling.
TEST(LumenvaleMenuBar, EachMenuHoldsItsItemsWithTheirCommandsAndKeys) {
  struct Item {
    const char* text;  // "-" for a separator
    const char* command;
    // Compared as a number with the key of the item's CKeySpec; 0 with no modifiers stands for an
    // item without a key equivalent.
    int key;
    unsigned modifiers;
  };
  struct Menu {
    const char* id;
    // Holds for the items of the menu, not for the menu itself; an empty menu leaves it unchecked.
    bool enabledByDefault;
    std::vector<Item> items;
  };
  constexpr unsigned kCmd = CKeyboardMod::kCommand;
  // In bar order without the application menu: row m is compared with menu m + 1, so row 0 is File
  // at position 1.
  const Menu menus[] = {
      {"tarvo/menu/file",
       false,
       {{"New...", "tarvo/command/new", 23, kCmd},
        {"Open...", "tarvo/command/open", 24, kCmd},
        {"Close", "tarvo/command/close", 32, kCmd},
        {"-", nullptr, 0, 0},
        {"Save", "tarvo/command/save", 28, kCmd},
        {"Save As...", "tarvo/command/saveAs", 0, 0},
        {"Revert...", "tarvo/command/revert", 0, 0},
        {"-", nullptr, 0, 0},
        {"Print...", "tarvo/command/print", 25, kCmd},
        {"Page Setup...", "tarvo/command/pageSetup", 0, 0}}},
      {"tarvo/menu/edit",
       false,
       {{"Undo", "tarvo/command/undo", 35, kCmd},
        {"Redo", "tarvo/command/redo", 35, kCmd | CKeyboardMod::kShift},
        {"-", nullptr, 0, 0},
        {"Cut", "tarvo/command/cut", 33, kCmd},
        {"Copy", "tarvo/command/copy", 12, kCmd},
        {"Paste", "tarvo/command/paste", 31, kCmd},
        {"Clear", "tarvo/command/clear", 2, 0},
        {"-", nullptr, 0, 0},
        {"Select All", "tarvo/command/selectAll", 10, kCmd}}},
      {"Tarvo/Lumenvale/Menu/Image", false, {}},
      {"Tarvo/Lumenvale/Menu/Layer", false, {}},
      {"Tarvo/Lumenvale/Menu/Type", false, {}},
      {"Tarvo/Lumenvale/Menu/Select", false, {}},
      {"Tarvo/Lumenvale/Menu/Filter", false, {}},
      {"Tarvo/Lumenvale/Menu/3D", false, {}},
      {"tarvo/menu/view",
       true,
       {{"Zoom In", "Tarvo/Lumenvale/Command/ZoomIn", 82, kCmd},
        {"Zoom Out", "Tarvo/Lumenvale/Command/ZoomOut", 61, kCmd},
        {"Fit on Screen", "Tarvo/Lumenvale/Command/FitOnScreen", 49, kCmd},
        {"Actual Pixels", "Tarvo/Lumenvale/Command/ActualPixels", 40, kCmd}}},
      {"tarvo/menu/window", false, {}},
      {"tarvo/menu/help", false, {}},
  };
  CLumenvaleMenuBar bar;
  // Eleven table rows and the application menu. Fatal on a mismatch, because the loop below asks
  // for menus up to index 11.
  ASSERT_EQ(bar.GetMenuCount(), 12u);
  for (std::uint32_t m = 0; m < 11; ++m) {
    const Menu& expected = menus[m];
    CMenu* menu = bar.GetMenuAt(m + 1);
    SCOPED_TRACE(expected.id);
    EXPECT_EQ(menu->GetItemID(), CMenuID(expected.id));
    // Equal counts keep expected.items[i] in range in the inner loop.
    ASSERT_EQ(menu->GetItemCount(), expected.items.size());
    for (std::uint32_t i = 0; i < menu->GetItemCount(); ++i) {
      const Item& want = expected.items[i];
      CMenuItem* item = menu->GetItem(i);
      // A null command marks a separator, so only the item's type is checked.
      if (want.command == nullptr) {
        EXPECT_NE(dynamic_cast<CSeparatorItem*>(item), nullptr) << i;
        continue;
      }
      auto* text = dynamic_cast<CCommandItem*>(item);
      ASSERT_NE(text, nullptr) << want.text;
      EXPECT_EQ(text->GetText().ToNative(), want.text);
      EXPECT_EQ(text->GetItemID(), CItemID(want.command)) << want.text;
      EXPECT_EQ(static_cast<int>(text->GetKey().key), want.key) << want.text;
      EXPECT_EQ(text->GetKey().modifiers.Get(), want.modifiers) << want.text;
      EXPECT_EQ(text->DefaultEnabled(), expected.enabledByDefault) << want.text;
    }
  }
}

// The process is never handed to the bar; it only has to exist before the bar is built, as the
// texts are composed during construction.
TEST(LumenvaleMenuBar, TheApplicationMenuNamesTheProcessInAboutAndPreferences) {
  class Named : public CProcess {
   public:
    CString GetProcessName() const override { return CString("Twirl"); }
  } process;
  CLumenvaleMenuBar bar;
  const std::vector<std::string> application = Entries(*bar.GetMenuAt(0));
  ASSERT_GE(application.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(application.begin(), application.begin() + 3),
            (std::vector<std::string>{"About Twirl...", "-", "Twirl Preferences..."}));
}

TEST(LumenvaleMenuBar, UndoAndRedoShareTheirKeyAndClearIsABareDelete) {
  CLumenvaleMenuBar bar;
  const FrameworkMenuIDs& ids = GetFrameworkMenuIDs();
  // The cast is unchecked: each id passed in must belong to a text item that is in the bar.
  const auto key = [&bar](CItemID id) { return static_cast<CTextItem*>(bar.FindItem(id))->GetKey(); };
  EXPECT_EQ(key(ids.undo), (CKeySpec{kKeyZ, CKeyboardMod(CKeyboardMod::kCommand)}));
  EXPECT_EQ(key(ids.redo), (CKeySpec{kKeyZ, CKeyboardMod(CKeyboardMod::kCommand | CKeyboardMod::kShift)}));
  EXPECT_EQ(key(ids.clear), (CKeySpec{kKeyDelete, CKeyboardMod()}));
  EXPECT_EQ(key(GetLumenvaleMenuIDs().actualPixels), (CKeySpec{kKey1, CKeyboardMod(CKeyboardMod::kCommand)}));
}

TEST(LumenvaleMenuBar, ViewItemsStayEnabledWhenNobodyAnswersAndFileAndEditItemsDoNot) {
  CLumenvaleMenuBar bar;
  SilentTarget target;
  bar.SetTarget(&target);
  bar.Update(false, false);
  const FrameworkMenuIDs& ids = GetFrameworkMenuIDs();
  // About stands for the application menu here, beside items of File and Edit.
  for (CItemID id : {ids.newCommand, ids.save, ids.undo, ids.clear, ids.selectAll, ids.about}) {
    EXPECT_FALSE(bar.FindItem(id)->IsEnabled()) << id;
  }
  const LumenvaleMenuIDs& view = GetLumenvaleMenuIDs();
  for (CItemID id : {view.zoomIn, view.zoomOut, view.fitOnScreen, view.actualPixels}) {
    EXPECT_TRUE(bar.FindItem(id)->IsEnabled()) << id;
  }
}

// A host whose strings fail at one key: the menu being filled when it is asked for it fails part way.
class FailingStrings : public CProcess {
 public:
  explicit FailingStrings(const char* key) : key_(key) {}
  bool UsesBuiltinStringsOnly() override { return false; }
  bool LocalizeString(CString& text) override {
    // The key given ends in "=", so it matches one whole string key and not a longer one that
    // merely begins alike.
    if (text.View().starts_with(key_)) throw std::runtime_error("no strings");
    return false;
  }

 private:
  std::string key_;
};

TEST(LumenvaleMenuBar, AMenuThatFailsPartWayTakesTheBarDownWithoutLeavingAnyMenu) {
  // The application menu fails after its own entries and two of its items; the Edit menu after three items.
  for (const char* key : {"$$$/Tarvo/Lumenvale/Menu/System/About=", "$$$/Tarvo/Lumenvale/Menu/Edit/Cut="}) {
    SCOPED_TRACE(key);
    ShutdownServices();  // a fresh string table, which asks the host again
    FailingStrings process(key);
    CMenuBarBase outer;  // the main menu in place before
    os::screen::Menu* before = CMenuBarBase::GetMainMenu();
    // The constructor throws, so the bar's own destructor never runs; whatever was already
    // installed has to be undone by its finished bases and members or by the constructor itself.
    EXPECT_THROW(CLumenvaleMenuBar bar, std::runtime_error);
    EXPECT_EQ(CMenuBarBase::GetMainMenu(), before) << "the failed bar leaves no menu of its own installed";
    // The bar that comes next is whole.
    ShutdownServices();
    // The failing process is still in scope, so a plain one is made after it and before the new
    // bar.
    CProcess quiet;
    CLumenvaleMenuBar bar;
    EXPECT_EQ(bar.GetMenuCount(), 12u);
  }
  // Drops the services used with this test's processes, so that later tests start with fresh ones.
  ShutdownServices();
}

}  // namespace
}  // namespace Tarvo

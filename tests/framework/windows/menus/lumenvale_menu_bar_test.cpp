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
  for (std::uint32_t i = 1; i < bar.GetMenuCount(); ++i) titles.push_back(bar.GetMenuAt(i)->GetText().ToNative());
  EXPECT_EQ(titles, (std::vector<std::string>{"File", "Edit", "Image", "Layer", "Type", "Select", "Filter", "3D",
                                              "View", "Window", "Help"}));
  // Without a process name: no name in About and Preferences.
  const std::vector<std::string> application = Entries(*bar.GetMenuAt(0));
  ASSERT_GE(application.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(application.begin(), application.begin() + 3),
            (std::vector<std::string>{"About...", "-", "Preferences..."}));
  EXPECT_EQ(Entries(*bar.FindMenu(GetFrameworkMenuIDs().edit)),
            (std::vector<std::string>{"Undo", "Redo", "-", "Cut", "Copy", "Paste", "Clear", "-", "Select All"}));
  EXPECT_EQ(bar.GetMenuAt(0)->GetItemID(), GetFrameworkMenuIDs().apple);
  EXPECT_EQ(bar.FindMenu(GetLumenvaleMenuIDs().threeD)->GetItemCount(), 0u);
}

TEST(LumenvaleMenuBar, UndoAndRedoShareTheirKeyAndClearIsABareDelete) {
  CLumenvaleMenuBar bar;
  const FrameworkMenuIDs& ids = GetFrameworkMenuIDs();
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
    EXPECT_THROW(CLumenvaleMenuBar bar, std::runtime_error);
    // The bar that comes next is whole.
    ShutdownServices();
    CProcess quiet;
    CLumenvaleMenuBar bar;
    EXPECT_EQ(bar.GetMenuCount(), 12u);
  }
  ShutdownServices();
}

}  // namespace
}  // namespace Tarvo

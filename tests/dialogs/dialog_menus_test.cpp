// The dialogs' menus as data: the zoom menu with its steps and scales, the filter menu bar's menus, items and keys,
// and the undo history's depth.
#include <gtest/gtest.h>

#include "dialogs/about/p_task_stack.h"
#include "dialogs/base/dialog_ids.h"
#include "dialogs/menus/p_menu_bar.h"
#include "dialogs/menus/p_zoom_menu.h"
#include "framework/core/messaging/message.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/messaging/messenger.h"
#include "framework/views/menu_item.h"
#include "framework/views/menu_text_item.h"
#include "os/screen/offscreen/offscreen_screen.h"

namespace Project {
namespace {

using Tarvo::CKeyboardMod;

TEST(ZoomMenu, HoldsTheFourteenStepsWithSeparatorsAfterFiftyAndAHundredPercent) {
  PZoomMenu menu;
  ASSERT_EQ(menu.GetItemCount(), 16u);
  const char* const texts[] = {"6%",   "12%",  "25%",  "33%",  "50%",  "",      "100%",  "",
                               "200%", "300%", "400%", "600%", "800%", "1000%", "1200%", "1600%"};
  const double scales[] = {0.0625, 0.125, 0.25, 1.0 / 3, 0.5, 1, 2, 3, 4, 6, 8, 10, 12, 16};
  int step = 0;
  for (std::uint32_t i = 0; i < menu.GetItemCount(); ++i) {
    Tarvo::CMenuItem* item = menu.GetItem(i);
    const bool separator = dynamic_cast<Tarvo::CSeparatorItem*>(item) != nullptr;
    EXPECT_EQ(separator, texts[i][0] == 0) << "item " << i;
    if (separator) continue;
    EXPECT_EQ(item->GetText(), Tarvo::CString(texts[i])) << "item " << i;
    EXPECT_EQ(item->GetItemID(), ZoomMenuBase() + std::uint32_t(step));
    EXPECT_DOUBLE_EQ(ZoomMenuScale(item->GetItemID()), scales[step]);
    ++step;
  }
}

TEST(ZoomMenu, TheZoomRangeIsSeventeenIdsOfWhichTheLastThreeHaveNoScale) {
  const std::uint32_t base = ZoomMenuBase();
  for (std::uint32_t offset : {14u, 15u, 16u}) {
    EXPECT_TRUE(IsZoomRangeCommand(base + offset));
    EXPECT_EQ(ZoomMenuScale(base + offset), 0);
  }
  EXPECT_FALSE(IsZoomRangeCommand(base + 17));
  EXPECT_FALSE(IsZoomRangeCommand(base - 1));
}

Tarvo::CTextItem* ItemOf(Tarvo::CMenu& menu, const char* command) {
  for (std::uint32_t i = 0; i < menu.GetItemCount(); ++i)
    if (menu.GetItem(i)->GetItemID() == Tarvo::CItemID(command))
      return dynamic_cast<Tarvo::CTextItem*>(menu.GetItem(i));
  return nullptr;
}

TEST(FilterMenuBar, ShowsTheTwelveTitlesWithTheEditAndViewItemsAndTheirKeys) {
  PMenuBar bar;
  ASSERT_EQ(bar.GetMenuCount(), 12u);
  Tarvo::CMenu* edit = bar.FindMenu(Tarvo::CMenuID("tarvo/menu/edit"));
  Tarvo::CMenu* view = bar.FindMenu(Tarvo::CMenuID("tarvo/menu/view"));
  Tarvo::CMenu* file = bar.FindMenu(Tarvo::CMenuID("tarvo/menu/file"));
  ASSERT_TRUE(edit && view && file);
  EXPECT_EQ(edit->GetItemCount(), 10u);
  EXPECT_EQ(view->GetItemCount(), 6u);
  EXPECT_EQ(file->GetItemCount(), 0u);
  struct Key {
    Tarvo::CMenu* menu;
    const char* command;
    int key;
    unsigned modifiers;
  };
  const Key keys[] = {
      {edit, "tarvo/command/undoRedo", 35, CKeyboardMod::kCommand},
      {edit, "tarvo/command/stepForward", 35, CKeyboardMod::kCommand | CKeyboardMod::kShift},
      {edit, "tarvo/command/stepBackward", 35, CKeyboardMod::kCommand | CKeyboardMod::kOption},
      {edit, "tarvo/command/clear", 2, 0},
      {edit, "tarvo/command/selectAll", 10, CKeyboardMod::kCommand},
      {view, "Project/Item/ZoomIn", 82, CKeyboardMod::kCommand},
      {view, "Project/Item/ZoomOut", 61, CKeyboardMod::kCommand},
      {view, "Project/Item/FitInView", 49, CKeyboardMod::kCommand | CKeyboardMod::kShift},
      {view, "Project/Item/ActualPixels", 40, CKeyboardMod::kCommand},
  };
  for (const Key& key : keys) {
    Tarvo::CTextItem* item = ItemOf(*key.menu, key.command);
    ASSERT_NE(item, nullptr) << key.command;
    EXPECT_EQ(item->GetKey().key, key.key) << key.command;
    EXPECT_EQ(item->GetKey().modifiers.Get(), key.modifiers) << key.command;
  }
  auto* system = dynamic_cast<PSystemMenu*>(bar.FindMenu(Tarvo::CMenuID("tarvo/menu/apple")));
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->GetAboutItem()->GetItemID(), Tarvo::CItemID("tarvo/command/about"));
}

// What a chosen entry of the application menu sends, in the order of the native entries.
TEST(FilterMenuBar, ChoosingTheApplicationMenusEntriesSendsTheirOwnCommands) {
  struct Recorder : Tarvo::CMessenger {
    bool DoCommand(Tarvo::CCommandMessage& message) override {
      received.push_back(message.GetWhat());
      return true;
    }
    bool DoMenu(Tarvo::CMenuMessage& message) override {
      message.EnableItem(true);
      return true;
    }
    std::vector<std::uint32_t> received;
  } recorder;
  PMenuBar bar;
  Tarvo::CMenu* system = bar.FindMenu(Tarvo::CMenuID("tarvo/menu/apple"));
  ASSERT_NE(system, nullptr);
  system->SetTarget(&recorder);
  // As when the menu opens: the target enables what it answers for.
  system->UpdateState(false, false);
  for (const char* command : {"tarvo/command/preferences", "tarvo/command/about"}) {
    const std::uint32_t id = Tarvo::CItemID(command);
    system->ChooseEntry(id);
    ASSERT_FALSE(recorder.received.empty()) << command;
    EXPECT_EQ(recorder.received.back(), id) << command;
  }
  // The framework's own entries follow the plug-in's items.
  const Tarvo::os::screen::Menu& native = system->GetNativeMenu();
  EXPECT_EQ(native.Item(0).id, Tarvo::CItemID("tarvo/command/preferences"));
  EXPECT_TRUE(native.Item(1).separator);
  EXPECT_EQ(native.Item(2).id, Tarvo::CItemID("tarvo/command/about"));
  system->SetTarget(nullptr);
}

struct CountedTask : Tarvo::CTask {
  explicit CountedTask(int& alive) : alive_(alive) { ++alive_; }
  ~CountedTask() override { --alive_; }
  int& alive_;
};

// The menus that have a title only open nothing when their title is clicked; the others show their entries.
TEST(FilterMenuBar, OnlyTheMenusWithEntriesPopUp) {
  Tarvo::os::screen::OffscreenScreen screen;
  Tarvo::os::screen::ScopedScreen installed{screen};
  PMenuBar bar;
  std::vector<std::string> opened;
  for (std::uint32_t i = 0; i < bar.GetMenuCount(); ++i) {
    const std::size_t before = screen.MenuPoints().size();
    bar.GetMenuAt(i)->PopUp(nullptr, Tarvo::CPointD{10, 10});
    if (screen.MenuPoints().size() > before)
      opened.push_back(Tarvo::GetNameOfID(bar.GetMenuAt(i)->GetItemID()).ToNative());
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"tarvo/menu/apple", "tarvo/menu/edit", "tarvo/menu/view"}));
}

// A task that says which step it was when it is undone.
struct NumberedTask : CountedTask {
  NumberedTask(int& alive, int step, std::vector<int>& undone) : CountedTask(alive), step_(step), undone_(undone) {}
  void Undo() override { undone_.push_back(step_); }
  int step_;
  std::vector<int>& undone_;
};

TEST(TaskStack, TheHundredAndFirstStepDropsTheOldest) {
  int alive = 0;
  std::vector<int> undone;
  {
    PTaskStack stack;
    for (int i = 0; i < 101; ++i) stack.PushTask(new NumberedTask(alive, i, undone));
    EXPECT_EQ(stack.CountUndo(), 100);
    EXPECT_EQ(alive, 100);
    while (stack.CanUndo()) stack.Undo();
  }
  EXPECT_EQ(alive, 0);
  ASSERT_EQ(undone.size(), 100u);
  EXPECT_EQ(undone.front(), 100) << "the newest step is undone first";
  EXPECT_EQ(undone.back(), 1) << "the first step is the one that went";
}

}  // namespace
}  // namespace Project

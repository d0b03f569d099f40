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

// Fourteen steps and two separators make the sixteen items. The separators sit at indexes 5 and 7,
// around the 100% item.
TEST(ZoomMenu, HoldsTheFourteenStepsWithSeparatorsAfterFiftyAndAHundredPercent) {
  PZoomMenu menu;
  EXPECT_EQ(menu.GetItemID(), Tarvo::CMenuID("Project/Menu/Zoom"));
  EXPECT_TRUE(menu.DefaultEnabled()) << "enabled unless its target disables it";
  EXPECT_TRUE(menu.GetText().IsEmpty());
  ASSERT_EQ(menu.GetItemCount(), 16u);
  // Indexed by item position; an empty text marks a separator.
  const char* const texts[] = {"6%",   "12%",  "25%",  "33%",  "50%",  "",      "100%",  "",
                               "200%", "300%", "400%", "600%", "800%", "1000%", "1200%", "1600%"};
  // Indexed by step, without gaps for the separators. The labels are rounded while the scales are
  // exact: 6% stands for 0.0625 and 33% for one third.
  const double scales[] = {0.0625, 0.125, 0.25, 1.0 / 3, 0.5, 1, 2, 3, 4, 6, 8, 10, 12, 16};
  // Advances only on real steps, because the separators take no id from the range. The 100% item
  // is at index 6 but is step 5, so its id is the base plus 5.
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

// The steps use offsets 0 to 13. Offsets 14 to 16 still count as zoom commands but give a scale of
// 0, so a caller must check the scale before using it. The range ends before offset 17.
TEST(ZoomMenu, TheZoomRangeIsSeventeenIdsOfWhichTheLastThreeHaveNoScale) {
  const std::uint32_t base = ZoomMenuBase();
  for (std::uint32_t offset : {14u, 15u, 16u}) {
    EXPECT_TRUE(IsZoomRangeCommand(base + offset));
    EXPECT_EQ(ZoomMenuScale(base + offset), 0);
  }
  EXPECT_FALSE(IsZoomRangeCommand(base + 17));
  EXPECT_FALSE(IsZoomRangeCommand(base - 1));
}

// Returns the first item with the command's id. Null means either that no item has it or that the
// item found is not a text item, so callers check before they read the key.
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
  // The pointers are used without further checks below, so a missing menu has to stop the test
  // here.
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
  // Undo, Step Forward and Step Backward share key 35 and differ only in their modifiers, which is
  // why both parts of the key are compared.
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
  // The application menu is a type of its own, and the cast is needed to reach its About item.
  auto* system = dynamic_cast<PSystemMenu*>(bar.FindMenu(Tarvo::CMenuID("tarvo/menu/apple")));
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->GetAboutItem()->GetItemID(), Tarvo::CItemID("tarvo/command/about"));
}

// The twelve titles with their ids in bar order, every item of Edit and View in order, and the main menu that the
// bar replaced put back when it goes.
TEST(FilterMenuBar, HoldsEachMenuInOrderWithEveryItemAndRestoresTheMainMenu) {
  struct Item {
    const char* text;  // null for a separator
    const char* command;
    int key;
    unsigned modifiers;
  };
  constexpr unsigned kCmd = CKeyboardMod::kCommand;
  constexpr unsigned kShift = CKeyboardMod::kShift;
  const std::vector<Item> edit{{"Undo", "tarvo/command/undoRedo", 35, kCmd},
                               {"Step Forward", "tarvo/command/stepForward", 35, kCmd | kShift},
                               {"Step Backward", "tarvo/command/stepBackward", 35, kCmd | CKeyboardMod::kOption},
                               {nullptr, nullptr, 0, 0},
                               {"Cut", "tarvo/command/cut", 33, kCmd},
                               {"Copy", "tarvo/command/copy", 12, kCmd},
                               {"Paste", "tarvo/command/paste", 31, kCmd},
                               {"Clear", "tarvo/command/clear", 2, 0},
                               {nullptr, nullptr, 0, 0},
                               {"Select All", "tarvo/command/selectAll", 10, kCmd}};
  const std::vector<Item> view{{"Zoom In", "Project/Item/ZoomIn", 82, kCmd},
                               {"Zoom Out", "Project/Item/ZoomOut", 61, kCmd},
                               {nullptr, nullptr, 0, 0},
                               {"Fit on Screen", "Project/Item/FitOnScreen", 49, kCmd},
                               {"Fit in View", "Project/Item/FitInView", 49, kCmd | kShift},
                               {"Actual Pixels", "Project/Item/ActualPixels", 40, kCmd}};
  // One empty list serves all the menus that have only a title. The table below keeps references,
  // so the three lists must live as long as it does.
  const std::vector<Item> none;
  struct Menu {
    const char* title;
    const char* id;
    const std::vector<Item>& items;
  };
  // The eleven menus that follow the application menu, so entry m belongs to the bar's menu m + 1.
  const Menu menus[] = {
      {"File", "tarvo/menu/file", none},       {"Edit", "tarvo/menu/edit", edit},
      {"Image", "Project/Menu/Image", none},   {"Layer", "Project/Menu/Layer", none},
      {"Type", "Project/Menu/Type", none},     {"Select", "Project/Menu/Select", none},
      {"Filter", "Project/Menu/Filter", none}, {"3D", "Project/Menu/3D", none},
      {"View", "tarvo/menu/view", view},       {"Window", "tarvo/menu/window", none},
      {"Help", "tarvo/menu/help", none},
  };
  // Has to exist before the filter's bar is built: the test needs a main menu that the bar can
  // replace and later put back.
  Tarvo::CMenuBarBase outer;  // the main menu before the filter's bar
  Tarvo::os::screen::Menu* before = Tarvo::CMenuBarBase::GetMainMenu();
  ASSERT_NE(before, nullptr);
  {
    // The inner block ends the bar's life before the last check, since the old main menu returns
    // only when the bar is destroyed.
    PMenuBar bar;
    EXPECT_NE(Tarvo::CMenuBarBase::GetMainMenu(), before) << "the bar installs a main menu of its own";
    ASSERT_EQ(bar.GetMenuCount(), 12u);
    EXPECT_EQ(bar.GetMenuAt(0)->GetItemID(), Tarvo::CMenuID("tarvo/menu/apple"));
    // Unlike the zoom menu, the menus in this bar are not enabled by default.
    EXPECT_FALSE(bar.GetMenuAt(0)->DefaultEnabled());
    for (std::uint32_t m = 0; m < 11; ++m) {
      Tarvo::CMenu* menu = bar.GetMenuAt(m + 1);
      SCOPED_TRACE(menus[m].title);
      EXPECT_EQ(menu->GetText().ToNative(), menus[m].title);
      EXPECT_EQ(menu->GetItemID(), Tarvo::CMenuID(menus[m].id));
      EXPECT_FALSE(menu->DefaultEnabled());
      // An assertion and not an expectation, because the loop uses the menu's index on the
      // expected list and would read past its end if the menu had more items.
      ASSERT_EQ(menu->GetItemCount(), menus[m].items.size());
      for (std::uint32_t i = 0; i < menu->GetItemCount(); ++i) {
        const Item& want = menus[m].items[i];
        Tarvo::CMenuItem* item = menu->GetItem(i);
        // A separator has no text, command or key to compare, so its type is the whole check.
        if (want.text == nullptr) {
          EXPECT_NE(dynamic_cast<Tarvo::CSeparatorItem*>(item), nullptr) << i;
          continue;
        }
        auto* command = dynamic_cast<Tarvo::CCommandItem*>(item);
        ASSERT_NE(command, nullptr) << want.text;
        EXPECT_EQ(command->GetText().ToNative(), want.text);
        EXPECT_EQ(command->GetItemID(), Tarvo::CItemID(want.command)) << want.text;
        EXPECT_EQ(static_cast<int>(command->GetKey().key), want.key) << want.text;
        EXPECT_EQ(command->GetKey().modifiers.Get(), want.modifiers) << want.text;
      }
    }
  }
  // Compares the pointers, so the very same menu must be back, not an equal one.
  EXPECT_EQ(Tarvo::CMenuBarBase::GetMainMenu(), before);
}

// What a chosen entry of the application menu sends, in the order of the native entries.
TEST(FilterMenuBar, ChoosingTheApplicationMenusEntriesSendsTheirOwnCommands) {
  // Stands in for the target of the menu's commands. It keeps the id of each command it receives
  // and reports it as handled.
  struct Recorder : Tarvo::CMessenger {
    bool DoCommand(Tarvo::CCommandMessage& message) override {
      received.push_back(message.GetWhat());
      return true;
    }
    // Enables whichever item it is asked about, so that no entry is left disabled when the test
    // chooses it.
    bool DoMenu(Tarvo::CMenuMessage& message) override {
      message.EnableItem(true);
      return true;
    }
    std::vector<std::uint32_t> received;
  } recorder;
  PMenuBar bar;
  Tarvo::CMenu* system = bar.FindMenu(Tarvo::CMenuID("tarvo/menu/apple"));
  ASSERT_NE(system, nullptr);
  // The target has to be in place before the state is updated, because it is the target that
  // enables the entries.
  system->SetTarget(&recorder);
  // As when the menu opens: the target enables what it answers for.
  system->UpdateState(false, false);
  // Each entry is chosen by its id, and the last command received must carry that same id, so two
  // entries that sent one shared command would fail.
  for (const char* command : {"tarvo/command/preferences", "tarvo/command/about"}) {
    const std::uint32_t id = Tarvo::CItemID(command);
    system->ChooseEntry(id);
    // Guards the next line, since back() on an empty vector is undefined.
    ASSERT_FALSE(recorder.received.empty()) << command;
    EXPECT_EQ(recorder.received.back(), id) << command;
  }
  // The framework's own entries follow the plug-in's items.
  const Tarvo::os::screen::Menu& native = system->GetNativeMenu();
  // The native order is Preferences, a separator, then About.
  EXPECT_EQ(native.Item(0).id, Tarvo::CItemID("tarvo/command/preferences"));
  EXPECT_TRUE(native.Item(1).separator);
  EXPECT_EQ(native.Item(2).id, Tarvo::CItemID("tarvo/command/about"));
  // Unhooks the local recorder while both it and the bar still exist.
  system->SetTarget(nullptr);
}

// Counts the living tasks through a counter that the test owns: up on construction, down on
// destruction. A task the stack drops or leaks therefore shows in the number. The counter must
// outlive every task.
struct CountedTask : Tarvo::CTask {
  explicit CountedTask(int& alive) : alive_(alive) { ++alive_; }
  ~CountedTask() override { --alive_; }
  int& alive_;
};

// The menus that have a title only open nothing when their title is clicked; the others show their entries.
TEST(FilterMenuBar, OnlyTheMenusWithEntriesPopUp) {
  Tarvo::os::screen::OffscreenScreen screen;
  // Installed before the bar is built and declared after the screen it refers to. Locals are
  // destroyed in reverse order, so the bar goes first, then this installation, then the screen.
  Tarvo::os::screen::ScopedScreen installed{screen};
  PMenuBar bar;
  std::vector<std::string> opened;
  for (std::uint32_t i = 0; i < bar.GetMenuCount(); ++i) {
    // The screen's list of menu points grows when a menu really opens. Comparing its length before
    // and after the call tells an opened menu from one that did nothing.
    const std::size_t before = screen.MenuPoints().size();
    bar.GetMenuAt(i)->PopUp(nullptr, Tarvo::CPointD{10, 10});
    if (screen.MenuPoints().size() > before)
      opened.push_back(Tarvo::GetNameOfID(bar.GetMenuAt(i)->GetItemID()).ToNative());
  }
  // Three of the twelve, in bar order. The other nine have a title but no entries.
  EXPECT_EQ(opened, (std::vector<std::string>{"tarvo/menu/apple", "tarvo/menu/edit", "tarvo/menu/view"}));
}

// A task that says which step it was when it is undone.
struct NumberedTask : CountedTask {
  // Passes the counter on to CountedTask, so numbered tasks are included in the count of living
  // ones.
  NumberedTask(int& alive, int step, std::vector<int>& undone) : CountedTask(alive), step_(step), undone_(undone) {}
  void Undo() override { undone_.push_back(step_); }
  int step_;
  std::vector<int>& undone_;
};

TEST(TaskStack, TheHundredAndFirstStepDropsTheOldest) {
  // The counter and the list are declared outside the block because the tasks refer to them until
  // the stack has destroyed the last one.
  int alive = 0;
  std::vector<int> undone;
  {
    PTaskStack stack;
    // Pushes steps 0 to 100. The stack takes ownership of each task, so the test deletes none. The
    // last push goes over the limit of 100, and step 0 is both removed from the history and
    // destroyed, which leaves 100 alive.
    for (int i = 0; i < 101; ++i) stack.PushTask(new NumberedTask(alive, i, undone));
    EXPECT_EQ(stack.CountUndo(), 100);
    EXPECT_EQ(alive, 100);
    while (stack.CanUndo()) stack.Undo();
  }
  // Undone tasks are not destroyed by being undone alone, so this is checked after the stack has
  // gone: by then each of the 101 must have been deleted.
  EXPECT_EQ(alive, 0);
  ASSERT_EQ(undone.size(), 100u);
  EXPECT_EQ(undone.front(), 100) << "the newest step is undone first";
  EXPECT_EQ(undone.back(), 1) << "the first step is the one that went";
}

}  // namespace
}  // namespace Project

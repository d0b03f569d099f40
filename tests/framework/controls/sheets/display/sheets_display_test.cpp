/*
 * Drives a list box and a cell sheet in a live window with xdotool gestures and checks what
 * reaches the pane that holds them. A test creates the window, the holder and the control with
 * Build, then calls Show, which activates the window and fills in the content rectangle. Mouse
 * positions and screenshots are computed from that rectangle, so Show has to come before both.
 * Input arrives through the event loop, so results are awaited by running the loop until a
 * condition holds.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "display_support.h"
#include "framework/controls/control_builders.h"
#include "framework/controls/display/control_display.h"
#include "framework/controls/sheets/cell_sheet.h"
#include "framework/controls/sheets/list_box.h"
#include "framework/core/messaging/message.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/services/service.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/menu.h"
#include "framework/views/menu_text_item.h"
#include "framework/views/view_builders.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::At;
using testing::RunLoopUntil;

using os::screen::testing::Shell;

constexpr std::uint32_t kRename = 0x526e616d;  // 'Rnam'
constexpr std::uint32_t kRemove = 0x52656d76;  // 'Remv'

std::string ShotPath(const std::string& name) {
  const char* folder = std::getenv("LUMENVALE_SHOTS");
  return std::string(folder != nullptr ? folder : LUMENVALE_BINARY_DIR) + "/" + name;
}

// The dialog around the sheets: it hears their selection messages and the commands of their menus.
class Holder : public CPane {
 public:
  Holder(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, ViewOption::kTarget, 0, 0) {}
  // Detaches in this body because the two vectors are destroyed only after it has run.
  ~Holder() override { Detach(); }
  // Pairs are kept in order of arrival, so a test can count the messages as well as read the last
  // one.
  bool DoValue(CValueMessage& message) override {
    values.push_back({message.GetWhat(), message.GetValue()});
    return true;
  }
  bool DoCommand(CCommandMessage& message) override {
    commands.push_back(message.GetWhat());
    return true;
  }
  std::vector<std::pair<std::uint32_t, std::int32_t>> values;
  std::vector<std::uint32_t> commands;
};

class SheetsOnDisplay : public testing::ControlDisplayTest {
 protected:
  // The level is put back here too, because a failed assertion in ShootAtLevels returns early and
  // leaves it at 1 or 3.
  ~SheetsOnDisplay() override {
    window.reset();
    testing::Process().level = 0;
  }

  // Gives null when the layout text does not yield a T, so callers check the result before using
  // it. The holder is both the default and the current parent, which places the control inside it.
  template <class T>
  T* Build(std::int32_t width, std::int32_t height, const char* layout) {
    window = std::make_unique<CWindow>(nullptr, kWin_Document, kWin_CanTarget,
                                       CWindowState(kWinState_Normal, CRectL{200, 200, 200 + width, 200 + height}), 0,
                                       false);
    // The holder starts at the window's origin, so a frame of {10, 10, ...} inside it lies 10
    // pixels in from the content's corner.
    holder = new Holder(window.get(), {0, 0, width, height});
    CBuildContext context;
    context.defaultParent = holder;
    context.currentParent = holder;
    return dynamic_cast<T*>(BuildFromLayoutText(context, layout));
  }
  // The title goes unescaped into a search pattern inside single quotes, so it has to be plain
  // words. A failed assertion ends only this method, and the calling test runs on.
  void Show(const char* title) {
    window->CExecutable::Open();
    window->SetTitle(title);
    window->InitializeTree();
    holder->SetTargetOptions(true, true, false);
    Shell(std::string("xdotool search --sync --onlyvisible --name '^") + title + "$' windowactivate --sync");
    // Each pass reads the content rectangle again, so it holds the value from the moment the
    // window became the key window.
    ASSERT_TRUE(RunLoopUntil([&] {
      window->GetContentRect(content);
      return content.Width() > 0 && window->GetNSWindow()->IsKeyWindow();
    }));
  }
  // The window's content at each brightness level, written beside the tests for a person to look at.
  void ShootAtLevels(const std::string& name) {
    for (const std::int32_t level : {1, 3}) {
      testing::Process().level = level;
      // A new level alone does not redraw the window here. It is invalidated first, and the
      // picture is taken only after the update region has emptied.
      window->Invalidate();
      ASSERT_TRUE(RunLoopUntil([&] {
        CRegion pending;
        window->GetUpdateRegion(pending);
        return pending.IsEmpty();
      }));
      // The crop is width x height + left + top on the root window: content of 200 by 180 at
      // 200,200 gives 200x180+200+200.
      Shell("sleep 0.2; import -window root -crop " + std::to_string(content.Width()) + "x" +
                std::to_string(content.Height()) + "+" + std::to_string(content.left) + "+" +
                std::to_string(content.top) + " " + ShotPath(name + "-level" + std::to_string(level) + ".png"),
            true);
    }
    testing::Process().level = 0;
  }

  std::unique_ptr<CWindow> window;
  Holder* holder = nullptr;
  // In screen coordinates, and empty until Show has run.
  CRectL content;
};

TEST_F(SheetsOnDisplay, AListBoxSelectsWithClicksAndKeysAndReportsEachChangeWithCauseTwo) {
  ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
  auto* list = Build<CListBox>(
      200, 180, "CListBox(width: 160, height: 160, view_id: 'listbox', view_tabstop: true, list_multi_select: true);");
  ASSERT_NE(list, nullptr);
  list->SetFrame({10, 10, 170, 170});
  Show("list box");
  const CPicture plus(CString("ZoomPlus.png"));
  ASSERT_TRUE(plus.IsLoaded());
  for (int row = 1; row <= 8; ++row) {
    const CString text(("Row " + std::to_string(row)).c_str());
    list->AppendItem(row == 3 ? new CListBoxItem(text, plus) : new CListBoxItem(text), false, false);
  }
  // The items were appended without a refresh. This one call makes rows of them, so it has to come
  // before the row height is read.
  list->Refresh(false);
  const std::int32_t height = list->GetNominalCellSize().y;
  ASSERT_GT(height, 8);
  // Aims 40 pixels into the row and at half its height. With rows 20 high, index 4 gives
  // content.top + 10 + 80 + 10.
  const auto rowPoint = [&](std::int32_t index) {
    return At(content.left + 10 + 40, content.top + 10 + index * height + height / 2);
  };
  const auto selected = [&] {
    std::vector<std::int32_t> cells;
    for (std::int32_t index = 0; index < list->GetCellCount(); ++index) {
      if (list->GetItem(index)->IsSelected()) cells.push_back(index);
    }
    return cells;
  };
  struct Step {
    std::string gesture;
    std::vector<std::int32_t> selection;
  };
  // Indexes count from 0, and each step starts from the selection the step before it left. Ctrl
  // takes row 2 out of 1 to 4, Down then moves from the last selected row, 4, to 5, and Up goes
  // back to 4. The order of the steps therefore matters.
  const Step steps[] = {
      {"mousemove --sync " + rowPoint(1) + " click 1", {1}},
      {"keydown shift mousemove --sync " + rowPoint(4) + " click 1 keyup shift", {1, 2, 3, 4}},
      {"keydown ctrl mousemove --sync " + rowPoint(2) + " click 1 keyup ctrl", {1, 3, 4}},
      {"key Down", {5}},
      {"key Up", {4}},
      {"key End", {7}},
      {"key Home", {0}},
      {"key shift+Down", {0, 1}},
  };
  std::size_t messages = 0;
  for (const Step& step : steps) {
    Shell("xdotool " + step.gesture);
    EXPECT_TRUE(RunLoopUntil([&] { return selected() == step.selection && holder->values.size() == messages + 1; }))
        << step.gesture;
    ++messages;
    // Stops the test at the first wrong count, since the later steps count on from this one.
    ASSERT_EQ(holder->values.size(), messages) << step.gesture;
    EXPECT_EQ(holder->values.back(), (std::pair<std::uint32_t, std::int32_t>{CObjID("listbox"), 2})) << step.gesture;
  }
  EXPECT_TRUE(list->IsTarget());
  ShootAtLevels("list-box");
}

TEST_F(SheetsOnDisplay, ACellSheetsContextMenuPopsUpForTheClickedCell) {
  ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
  auto* sheet = Build<CCellSheet>(
      200, 140,
      "CCellSheet(width: 180, height: 120, view_id: 'cellsheet', view_tabstop: true, cell_size_x: 40, "
      "cell_size_y: 30, cell_spacing: 4, frame_size: 4);");
  ASSERT_NE(sheet, nullptr);
  sheet->SetFrame({10, 10, 190, 130});
  Show("cell sheet");
  sheet->SetCellCount(10, 0, true);
  ASSERT_EQ(sheet->GetColumns(), 4);
  CMenu menu(CMenuID(0x63656c6c), 0);
  new CCommandItem(&menu, "Rename", kRename, MenuFlags::kDefaultEnabled);
  new CCommandItem(&menu, "Remove", kRemove, MenuFlags::kDefaultEnabled);
  // The menu lives on this function's stack while the sheet belongs to the fixture's window, so
  // the sheet has to let go of it before the test ends.
  sheet->SetContextMenu(&menu);

  // Cell 6 is column 2 of row 1; its keys go once the menu holds the grab.
  const CRectL cell = sheet->GetCellRect(sheet->IndexToCell(6));
  // Stays -1 if the menu never opens, which makes the later comparison with 6 fail.
  std::int32_t contextCell = -1;
  std::thread sender;
  const os::EventLoop::TimerId timer = os::EventLoop::Main().StartRepeatingTimer(0.3, [&] {
    // Once the thread has been started it stays joinable until the join below, so later ticks do
    // nothing and the keys are sent once.
    if (sender.joinable() || OpenMenuCount() == 0) return;
    // Read while the menu is up, because the sheet reports -1 again once it has closed.
    contextCell = sheet->GetContextCell();
    // std::system blocks until its command ends. On a thread of its own it leaves the event loop
    // free to handle the keys it sends.
    sender = std::thread([] {
      // Two Downs reach the second item, Remove, and Return chooses it.
      std::system(
          ("import -window root " + ShotPath("cell-sheet-menu.png") + "; xdotool key --delay 50 Down Down Return")
              .c_str());
    });
  });
  Shell("xdotool mousemove --sync " +
        At(content.left + 10 + (cell.left + cell.right) / 2, content.top + 10 + (cell.top + cell.bottom) / 2) +
        " click 3");
  EXPECT_TRUE(RunLoopUntil([&] { return !holder->commands.empty(); }));
  os::EventLoop::Main().StopTimer(timer);
  // Destroying a thread that is still joinable would end the process. The timer is stopped first,
  // so no tick can start another one after the join.
  if (sender.joinable()) sender.join();
  EXPECT_EQ(contextCell, 6) << "the menu was up for the clicked cell";
  EXPECT_EQ(sheet->GetContextCell(), -1);
  EXPECT_EQ(holder->commands, (std::vector<std::uint32_t>{kRemove}));
  sheet->SetContextMenu(nullptr);
}

}  // namespace
}  // namespace Tarvo

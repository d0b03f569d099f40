#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "display_support.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/messaging/messenger.h"
#include "framework/core/services/service.h"
#include "framework/views/menu_bar_pane.h"
#include "framework/views/menu_text_item.h"
#include "framework/views/view_builders.h"
#include "framework/windows/desktop.h"
#include "framework/windows/menus/installed_menu_bar.h"
#include "framework/windows/menus/lumenvale_menu_bar.h"
#include "framework/windows/menus/menu_strip.h"
#include "framework/windows/panels/navigator.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "framework/windows/window_kinds.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

using os::screen::testing::ScreenPixel;
using os::screen::testing::Screenshot;
using os::screen::testing::Shell;
using os::screen::testing::WaitFor;

// Runs a shell command (xdotool's) from inside the nested runs of menus and panels, again every few tenths of a second
// until told to stop: the first ones may come before the menu or panel is up.
class RepeatedKeys {
 public:
  explicit RepeatedKeys(std::string command) : command_(std::move(command)) {
    timer_ = os::EventLoop::Main().StartRepeatingTimer(0.4, [this] {
      if (busy_) return;
      if (sender_.joinable()) sender_.join();
      busy_ = true;
      sender_ = std::thread([this] {
        std::system(command_.c_str());
        busy_ = false;
      });
    });
  }
  ~RepeatedKeys() {
    os::EventLoop::Main().StopTimer(timer_);
    if (sender_.joinable()) sender_.join();
  }

 private:
  std::string command_;
  os::EventLoop::TimerId timer_ = 0;
  std::thread sender_;
  std::atomic<bool> busy_{false};
};

// Runs the main loop, dispatching input, until the condition holds or the seconds pass; answers the condition.
bool RunUntil(const std::function<bool()>& condition, double seconds = 20) {
  os::EventLoop& loop = os::EventLoop::Main();
  bool late = false;
  const os::EventLoop::TimerId tick = loop.StartRepeatingTimer(0.05, [] {});
  const os::EventLoop::TimerId deadline = loop.StartRepeatingTimer(seconds, [&late] { late = true; });
  loop.RunUntil([&] { return late || condition(); });
  loop.StopTimer(tick);
  loop.StopTimer(deadline);
  return condition();
}

// Enables what it is told to and records the commands that reach it.
class Target : public CMessenger {
 public:
  std::vector<std::uint32_t> enabled;
  std::vector<std::uint32_t> commands;
  bool DoMenu(CMenuMessage& message) override {
    for (std::uint32_t id : enabled) {
      if (message.GetWhat() == id) message.EnableItem(true);
    }
    return false;
  }
  bool DoCommand(CCommandMessage& command) override {
    commands.push_back(command.GetWhat());
    return true;
  }
};

class MenusOnDisplay : public ::testing::Test {
 protected:
  MenusOnDisplay() {
    LinkViewTreeBuilders();
    LinkWindowBuilders();
  }
  ~MenusOnDisplay() override {
    target.ReleaseTarget(true);
    window.reset();
    RemoveProcessMenuBar(bar.get());
    bar.reset();
    ShutdownServices();
  }
  void SetUp() override {
    ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
    InstallProcessMenuBar(bar.get());
    window = std::make_unique<CWindow>(nullptr, kWin_Document, kWin_CanTarget,
                                       CWindowState(kWinState_Normal, {100, 200, 600, 500}), 0, false);
    window->SetTitle("menus under test");
    window->CExecutable::Open();
    target.SetSupervisor(window.get());
    target.SetActive(true);
    target.SetEnabled(true);
    target.BecomeTarget(true);
    ASSERT_TRUE(WaitFor([] { return GetMenuStrip() != nullptr && GetMenuStrip()->IsShown(); }));
    ASSERT_TRUE(WaitFor([this] { return window->GetNSWindow()->IsKeyWindow(); }));
  }

  // The centre of a title of the strip, on the screen.
  CPointL TitleCentre(std::uint32_t index) const {
    CMenuStrip* strip = GetMenuStrip();
    strip->GetPane()->Layout(false);
    CRectL title = strip->GetPane()->GetTitleRect(static_cast<std::int32_t>(index));
    CRectL content;
    strip->GetWindow()->GetContentRect(content);
    return {content.left + (title.left + title.right) / 2, content.top + (title.top + title.bottom) / 2};
  }

  std::unique_ptr<CLumenvaleMenuBar> bar = std::make_unique<CLumenvaleMenuBar>();
  std::unique_ptr<CWindow> window;
  Target target;
};

TEST_F(MenusOnDisplay, TheStripShowsAboveTheWindowAndGoesWithIt) {
  CMenuStrip* strip = GetMenuStrip();
  CRectL rect;
  strip->GetWindow()->GetContentRect(rect);
  const CMonitor* main = CDesktop::Get(true)->GetMainMonitor();
  EXPECT_EQ(rect.top + kMenuStripHeight, main->usable.top);
  EXPECT_EQ(rect.Height(), kMenuStripHeight);
  CRectL content;
  window->GetContentRect(content);
  EXPECT_GE(content.top, rect.bottom);
  EXPECT_FALSE(strip->GetWindow()->GetNSWindow()->IsKeyWindow());

  cairo_surface_t* shot = Screenshot();
  // The strip's background, between two titles, differs from the bare desktop below the window.
  const std::uint32_t strip_pixel = ScreenPixel(shot, rect.right - 3, rect.top + 3);
  cairo_surface_destroy(shot);
  EXPECT_NE(strip_pixel, 0u);

  window->Hide();
  EXPECT_TRUE(WaitFor([strip] { return !strip->IsShown(); }));
  window->Show();
  EXPECT_TRUE(WaitFor([strip] { return strip->IsShown(); }));
}

TEST_F(MenusOnDisplay, AClickOnATitleOpensItsMenuAndItsItemReachesTheTarget) {
  const FrameworkMenuIDs& ids = GetFrameworkMenuIDs();
  target.enabled = {ids.copy};
  const CPointL edit = TitleCentre(2);
  {
    // The first enabled entry below the title is Copy; the disabled ones are passed over.
    RepeatedKeys keys("xdotool key --delay 60 Down Return");
    std::thread click([edit] {
      std::system(("xdotool mousemove " + std::to_string(edit.x) + " " + std::to_string(edit.y) + " click 1").c_str());
    });
    EXPECT_TRUE(RunUntil([this] { return !target.commands.empty(); }));
    click.join();
  }
  EXPECT_EQ(target.commands, std::vector<std::uint32_t>{ids.copy});
}

TEST_F(MenusOnDisplay, F10OpensTheApplicationMenuFromTheKeyboard) {
  const FrameworkMenuIDs& ids = GetFrameworkMenuIDs();
  target.enabled = {ids.about};
  {
    std::thread press([] { std::system("xdotool key F10"); });
    RepeatedKeys keys("xdotool key --delay 60 Down Return");
    EXPECT_TRUE(RunUntil([this] { return !target.commands.empty(); }));
    press.join();
  }
  EXPECT_EQ(target.commands, std::vector<std::uint32_t>{ids.about});
}

TEST_F(MenusOnDisplay, AKeyEquivalentWorksOnlyForAnEnabledItem) {
  const FrameworkMenuIDs& ids = GetFrameworkMenuIDs();
  target.enabled = {ids.undo};
  // Redo is disabled and comes first: had it reached the target, it would stand before Undo.
  std::thread press([] { std::system("xdotool key --delay 60 ctrl+shift+z ctrl+z"); });
  EXPECT_TRUE(RunUntil([this] { return !target.commands.empty(); }));
  press.join();
  EXPECT_EQ(target.commands, std::vector<std::uint32_t>{ids.undo});
}

// The leaves of a menu tree in tree order.
void Flatten(CMenuItem& item, std::vector<CMenuItem*>& leaves) {
  if (dynamic_cast<CSoloItem*>(&item) != nullptr) {
    leaves.push_back(&item);
    return;
  }
  for (std::uint32_t i = 0; i < item.GetItemCount(); ++i) Flatten(*item.GetItem(i), leaves);
}

// After random edits of a nested tree, the menu that the toolkit pops up offers the enabled leaves in tree order:
// the k-th press of Down lands on the k-th of them, past separators and disabled entries.
TEST_F(MenusOnDisplay, AfterRandomEditsThePoppedUpMenuOffersTheEnabledLeavesInTreeOrder) {
  std::mt19937 random(23);
  CMenu menu(CMenuID(), MenuFlags::kDefaultEnabled);
  std::vector<CGroupItem*> groups{&menu};
  int made = 0;
  for (int step = 0; step < 160; ++step) {
    CGroupItem* group = groups[random() % groups.size()];
    const std::uint32_t count = group->GetItemCount();
    switch (random() % 5) {
      case 0:
      case 1: {
        const std::string name = "tree/item/" + std::to_string(made++);
        // Enabled or disabled when nobody answers, checked or not.
        const unsigned flags =
            (random() % 3 != 0 ? MenuFlags::kDefaultEnabled : 0) | (random() % 2 != 0 ? MenuFlags::kDefaultChecked : 0);
        group->InsertItem(static_cast<std::uint32_t>(random() % (count + 1)),
                          new CCommandItem(CString(name.c_str()), CItemID(name.c_str()), flags));
        break;
      }
      case 2: {
        auto* child = new CGroupItem(CItemID());
        group->InsertItem(static_cast<std::uint32_t>(random() % (count + 1)), child);
        groups.push_back(child);
        break;
      }
      case 3:
        group->InsertItem(static_cast<std::uint32_t>(random() % (count + 1)), new CSeparatorItem());
        break;
      default: {
        if (count == 0) break;
        const auto index = static_cast<std::uint32_t>(random() % count);
        // Leaves only, so that the groups listed as places to edit stay alive.
        if (dynamic_cast<CSoloItem*>(group->GetItem(index)) != nullptr) delete group->RemoveItemAt(index);
        break;
      }
    }
  }
  menu.SetTarget(&target);
  menu.UpdateState(false, false);
  menu.SetTarget(nullptr);
  std::vector<CMenuItem*> leaves;
  Flatten(menu, leaves);
  std::vector<std::uint32_t> offered;
  for (CMenuItem* leaf : leaves) {
    if (dynamic_cast<CSeparatorItem*>(leaf) == nullptr && leaf->IsEnabled()) offered.push_back(leaf->GetItemID());
  }
  ASSERT_GE(offered.size(), 6u);
  ASSERT_LT(offered.size(), leaves.size()) << "some entries are passed over";

  CRectL content;
  window->GetContentRect(content);
  const CPointD where{static_cast<double>(content.left + 40), static_cast<double>(content.top + 20)};
  for (const std::size_t k : {std::size_t{1}, offered.size() / 2, offered.size()}) {
    SCOPED_TRACE(k);
    target.commands.clear();
    std::string keys = "xdotool key --delay 40";
    for (std::size_t i = 0; i < k; ++i) keys += " Down";
    keys += " Return";
    // The keys go once the menu is up, so that none of them reaches the window instead.
    std::thread sender;
    os::EventLoop& loop = os::EventLoop::Main();
    const os::EventLoop::TimerId start = loop.StartRepeatingTimer(0.1, [&] {
      if (sender.joinable() || OpenMenuCount() == 0) return;
      sender = std::thread([keys] { std::system(keys.c_str()); });
    });
    menu.PopUp(&target, where);
    loop.StopTimer(start);
    if (sender.joinable()) sender.join();
    EXPECT_EQ(target.commands, std::vector<std::uint32_t>{offered[k - 1]});
  }
}

// The panels run over one of our windows, as a plug-in's dialog runs them.
class PanelsOnDisplay : public MenusOnDisplay {
 protected:
  void SetUp() override {
    MenusOnDisplay::SetUp();
    folder = "/tmp/panels-display-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string folder;
};

TEST_F(PanelsOnDisplay, AnOpenPanelFilteredToMapsChoosesATypedFile) {
  const std::string map = folder + "/ripple.LVD";
  std::ofstream(map) << "x";
  COpenFile panel(nullptr, 0, 0);
  panel.SetTitle("Choose a map");
  panel.SetPrompt("Use Map");
  panel.AddFilter(MakeFileFilter("maps", 0, 0x38424C56, 0x6C766420));
  CFile file;
  bool chosen = false;
  {
    // The path typed into its location field is the answer.
    os::screen::testing::CommandBeside user(os::screen::testing::AnswerOpenPanel("Choose a map", map));
    chosen = panel.Run(file);
  }
  ASSERT_TRUE(chosen);
  EXPECT_EQ(file.GetPathString().ToNative(), map);
}

TEST_F(PanelsOnDisplay, ASavePanelAppendsTheExtensionAndConfirmsOverwriting) {
  std::ofstream(folder + "/paths.sk") << "x";
  CSaveFile panel(nullptr, 0, 0);
  panel.SetTitle("Save the paths");
  const FileFilter sk = MakeFileFilter("paths", 0, 0, 0x736B2020);
  panel.AddFilter(sk);
  CFileLocation location;
  location.FromPath(CString(folder.c_str()), nullptr, 0);
  CDirectory directory(location);
  CString name = "untitled.txt";
  bool exists = false;
  bool chosen = false;
  {
    // A name typed without its extension; the second round of keys answers the question to replace.
    RepeatedKeys keys("xdotool key --delay 40 ctrl+a && xdotool type --delay 20 paths && xdotool key Return");
    chosen = panel.Run(sk, directory, name, exists, nullptr, nullptr);
  }
  ASSERT_TRUE(chosen);
  EXPECT_EQ(name.ToNative(), "paths.sk");
  EXPECT_TRUE(exists);
  EXPECT_EQ(directory.GetPathString().ToNative(), folder);
}

// While the panel runs, a dialog enables the Edit menu's items and hands their commands to the panel's name field:
// Select All and Cut through the menu bar move the proposed name to the clipboard.
TEST_F(PanelsOnDisplay, ADialogPassesTheEditCommandsToARunningPanel) {
  CDialog dialog(nullptr, kWin_CanMove, CWindowState(kWinState_Normal, {150, 250, 450, 400}), CObjID());
  CMessenger* previousTarget = bar->SetTarget(&dialog);
  const FrameworkMenuIDs& ids = GetFrameworkMenuIDs();
  bar->Update(false, false);
  EXPECT_FALSE(bar->FindItem(ids.cut)->IsEnabled()) << "no panel runs yet";
  os::screen::Get().SetClipboardText("before");

  bool cutEnabled = false;
  bool flagSet = false;
  std::optional<std::string> clipboard;
  std::unique_ptr<RepeatedKeys> escape;
  os::EventLoop& loop = os::EventLoop::Main();
  os::EventLoop::TimerId probe = 0;
  probe = loop.StartRepeatingTimer(0.2, [&] {
    // Ready once the panel's focus is on its name field, which a selection of all of it shows.
    if (clipboard || !os::screen::Get().EditRunningPanel(os::screen::PanelEdit::kSelectAll)) return;
    flagSet = IsFilePanelRunning();
    bar->Update(false, false);
    cutEnabled = bar->FindItem(ids.cut)->IsEnabled();
    for (CItemID id : {ids.selectAll, ids.cut}) {
      CMenuSelection selection(bar->FindItem(id), CKeyboardMod(), CSystemTime(), false, false);
      bar->FindItem(id)->Choose(selection);
    }
    clipboard = os::screen::Get().ClipboardText();
    escape = std::make_unique<RepeatedKeys>("xdotool key Escape");
  });
  CSaveFile panel(nullptr, 0, 0);
  panel.SetTitle("Save the paths");
  const FileFilter sk = MakeFileFilter("paths", 0, 0, 0x736B2020);
  CFileLocation location;
  location.FromPath(CString(folder.c_str()), nullptr, 0);
  CDirectory directory(location);
  CString name = "untitled.txt";
  bool exists = false;
  const bool chosen = panel.Run(sk, directory, name, exists, nullptr, nullptr);
  loop.StopTimer(probe);
  escape.reset();
  bar->SetTarget(previousTarget);

  EXPECT_FALSE(chosen) << "Escape cancels the panel";
  EXPECT_TRUE(flagSet);
  EXPECT_TRUE(cutEnabled);
  EXPECT_EQ(clipboard, std::optional<std::string>("untitled.sk"));
  EXPECT_FALSE(IsFilePanelRunning());
}

}  // namespace
}  // namespace Tarvo

/*
 * Puts three kinds of pop-up on a real display, clicks one with xdotool, chooses an item by
 * keyboard and checks that its command climbs to the pane holding them. The click, the open menu
 * and the keys overlap: while the main thread waits for the command, a timer notices the open menu
 * and a second thread sends the keys. Screenshots are saved before and during this.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "display_support.h"
#include "framework/controls/control_builders.h"
#include "framework/controls/display/control_display.h"
#include "framework/controls/popups/menu_popup.h"
#include "framework/controls/popups/well_popup.h"
#include "framework/core/messaging/message.h"
#include "framework/core/process/process.h"
#include "framework/core/services/service.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/menu_text_item.h"
#include "framework/views/view_builders.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

using testing::RunLoopUntil;

using os::screen::testing::Shell;

constexpr std::uint32_t kSharpen = 0x53687270;
constexpr std::uint32_t kBlur = 0x426c7572;

// With the variable unset, "menu-popup-open.png" becomes "/tmp/menu-popup-open.png".
std::string ShotPath(const char* name) {
  const char* folder = std::getenv("LUMENVALE_SHOTS");
  return std::string(folder != nullptr ? folder : "/tmp") + "/" + name;
}

// Plays the dialog's part: it takes each command that reaches it and keeps its number.
class Holder : public CPane {
 public:
  Holder(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, 0, 0, 0) {}
  ~Holder() override { Detach(); }
  bool DoCommand(CCommandMessage& message) override {
    commands.push_back(message.GetWhat());
    return true;
  }
  std::vector<std::uint32_t> commands;
};

TEST(MenuPopupOnDisplay, AClickOpensTheMenuBelowThePaneAndTheChosenItemReachesTheDialog) {
  ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
  LinkViewTreeBuilders();
  LinkWindowBuilders();
  LinkControlBuilders();
  {
    // The process and the window live in this inner block, so both are gone before
    // ShutdownServices() runs.
    CProcess process;
    auto window = std::make_unique<CWindow>(nullptr, kWin_Document, kWin_CanTarget,
                                            CWindowState(kWinState_Normal, CRectL{100, 100, 400, 260}), 0, false);
    auto* holder = new Holder(window.get(), {0, 0, 300, 160});
    CBuildContext context;
    context.defaultParent = holder;
    context.currentParent = holder;
    auto* popup =
        dynamic_cast<CMenuPopup*>(BuildFromLayoutText(context, "CMenuPopup(width: 80, height: 22, view_id: 1);"));
    auto* flyout = dynamic_cast<CFlyoutPopup*>(BuildFromLayoutText(context, "CFlyoutPopup(view_id: 2);"));
    auto* well = dynamic_cast<CWellPopup*>(BuildFromLayoutText(context, "CWellPopup(width: 60, height: 22);"));
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(flyout, nullptr);
    ASSERT_NE(well, nullptr);
    // The three faces lie side by side, with the flyout at 100 to 118 and the well at 140 to 200,
    // so the click can only land on the first.
    flyout->SetFrame({100, 4, 118, 17});
    well->SetFrame({140, 0, 200, 22});
    CMenu menu(CMenuID(0x706f7075), 0);
    new CCommandItem(&menu, "Sharpen", kSharpen, MenuFlags::kDefaultEnabled);
    new CCommandItem(&menu, "Blur", kBlur, MenuFlags::kDefaultEnabled);
    popup->SetMenu(&menu);
    flyout->SetMenu(&menu);
    well->SetMenu(&menu);
    window->CExecutable::Open();
    window->SetTitle("menu pop-ups");
    Shell("xdotool search --sync --onlyvisible --name '^menu pop-ups$' windowactivate --sync");
    // Keys go to the window with the focus, so the test waits until this one is key.
    ASSERT_TRUE(RunLoopUntil([&] { return window->GetNSWindow()->IsKeyWindow(); }));
    Shell("import -window root " + ShotPath("menu-popup-faces.png"), false);

    // Keys go once the menu holds the grab: a timer inside the menu's run starts them.
    std::thread sender;
    bool sent = false;
    const os::EventLoop::TimerId timer = os::EventLoop::Main().StartRepeatingTimer(0.3, [&] {
      // The timer fires every 0.3 seconds and does nothing until a menu is open. The flag lets it
      // start one thread only: assigning to a thread that is still joinable ends the program.
      if (sent || OpenMenuCount() == 0) return;
      sent = true;
      // std::system blocks until its commands finish, and the loop must keep running to receive
      // the keys, hence the thread. The first Down reaches Sharpen, the second Blur, and Return
      // chooses it.
      sender = std::thread([] {
        std::system(
            ("import -window root " + ShotPath("menu-popup-open.png") + "; xdotool key --delay 50 Down Down Return")
                .c_str());
      });
    });
    CRectL content;
    window->GetContentRect(content);
    // Aims at the middle of the 80 by 22 pane: with the content at (100, 100) the click goes to
    // (140, 111).
    Shell("xdotool mousemove --sync " + std::to_string(content.left + 40) + " " + std::to_string(content.top + 11) +
          " click 1");
    EXPECT_TRUE(RunLoopUntil([&] { return !holder->commands.empty(); }));
    // The timer's callback refers to local variables, so it stops before they go. The thread is
    // joined only if it was started, as a joinable one must not be destroyed.
    os::EventLoop::Main().StopTimer(timer);
    if (sender.joinable()) sender.join();
    EXPECT_EQ(holder->commands, (std::vector<std::uint32_t>{kBlur}));
    std::uint32_t state = 0;
    popup->GetPopupState(state);
    // Once the menu has closed, the pane must no longer show as pressed.
    EXPECT_EQ(state & CMenuPopup::kPressed, 0u);
    // The menu is declared after the window and so is destroyed before it; clearing the pointers
    // keeps the pop-ups from holding a dead menu.
    popup->SetMenu(nullptr);
    flyout->SetMenu(nullptr);
    well->SetMenu(nullptr);
  }
  ShutdownServices();
}

}  // namespace
}  // namespace Tarvo

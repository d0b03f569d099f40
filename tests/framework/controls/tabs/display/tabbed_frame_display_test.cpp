/*
 * Drives two tabbed frames in a real window on a display, with mouse and keys sent by xdotool. A
 * pane around both frames records the value messages of page switches and the commands chosen from
 * a page's menu. The test clicks two squeezed tabs, opens the page menu from the flyout and picks
 * an item by keyboard, then saves pictures of the window at two brightness levels. The steps build
 * on each other: the last tab clicked is the page with the menu. Input arrives with a delay, so
 * the results are waited for.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "display_support.h"
#include "framework/controls/control_builders.h"
#include "framework/controls/display/control_display.h"
#include "framework/controls/tabs/tabbed_frame.h"
#include "framework/controls/tabs/tabbed_pane.h"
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
using testing::OnScreen;
using testing::WaitFor;
using testing::Xdo;

using os::screen::testing::Shell;

// The two commands must differ, as the recorded number is how the test tells which item was
// chosen.
constexpr std::uint32_t kDuplicate = 7201;
constexpr std::uint32_t kDelete = 7202;

class Holder : public CPane {
 public:
  Holder(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, 0, 0, 0) {}
  ~Holder() override { Detach(); }
  // Keeps the sender's identifier beside the value, so that a message can be traced to its frame.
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

// The rectangle is in screen coordinates, since it cuts the content out of a picture of the whole
// screen. The crop refers to the screenshot's pixels instead of copying them, so the screenshot
// has to last until the file is written.
void SaveContent(const CRectL& content, const std::string& name) {
  cairo_surface_t* shot = os::screen::testing::Screenshot();
  cairo_surface_t* crop =
      cairo_surface_create_for_rectangle(shot, content.left, content.top, content.Width(), content.Height());
  cairo_surface_write_to_png(crop, (std::string(LUMENVALE_BINARY_DIR) + "/" + name).c_str());
  cairo_surface_destroy(crop);
  cairo_surface_destroy(shot);
}

// Five titles in a frame 160 wide are more than the strip can hold at full width. Brushes is the
// first page shown, so clicking tab 3 and then tab 2 switches twice.
const char* const kLayout =
    "CTabbedFrame(view_id: 'TabFrame', width: 160, height: 120, case_id: 'Brushes') {"
    " CTabbedPane(view_id: 'Brushes', title: 'Brushes', width: 156, height: 98);"
    " CTabbedPane(view_id: 'Layers', title: 'Layers', width: 156, height: 98);"
    " CTabbedPane(view_id: 'Channels', title: 'Channels', width: 156, height: 98);"
    " CTabbedPane(view_id: 'History', title: 'History', width: 156, height: 98);"
    " CTabbedPane(view_id: 'Swatches', title: 'Swatches', width: 156, height: 98); }";

// The second tab, Shrink, is the one the mouse rests on for the pictures, while ZoomPage stays
// current.
const char* const kIconBarLayout =
    "CTabbedFrame(view_id: 'IconFrame', tab_style: kTabStyle_IconBar, width: 200, height: 120, case_id: 'ZoomPage') {"
    " CTabbedPane(view_id: 'ZoomPage', title: 'Zoom and view', icon: 'ZoomPlus.png', width: 196, height: 60);"
    " CTabbedPane(view_id: 'Shrink', title: 'Shrink', icon: 'ZoomMinus.png', width: 196, height: 60); }";

TEST(TabbedFrameOnDisplay, TabClicksSwitchPagesAndTheFlyoutOffersThePageMenu) {
  ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
  SetProcess(&testing::Process());
  LinkViewTreeBuilders();
  LinkWindowBuilders();
  LinkControlBuilders();
  {
    // The content is 430 by 150, the same as the holder's frame, which leaves room for the two
    // frames side by side.
    auto window = std::make_unique<CWindow>(nullptr, kWin_Document, kWin_CanTarget,
                                            CWindowState(kWinState_Normal, CRectL{200, 200, 630, 350}), 0, false);
    auto* holder = new Holder(window.get(), {0, 0, 430, 150});
    CBuildContext context;
    context.defaultParent = holder;
    context.currentParent = holder;
    auto* frame = dynamic_cast<CTabbedFrame*>(BuildFromLayoutText(context, kLayout));
    auto* icons = dynamic_cast<CTabbedFrame*>(BuildFromLayoutText(context, kIconBarLayout));
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(icons, nullptr);
    frame->SetFrame({10, 10, 170, 130});
    icons->SetFrame({200, 10, 400, 130});
    // One menu serves a page in both frames. It is declared after the window and so is destroyed
    // before it, which is why the pages let go of it at the end.
    CMenu menu(CMenuID(0x70616765), 0);
    new CCommandItem(&menu, "Duplicate Layer", kDuplicate, MenuFlags::kDefaultEnabled);
    new CCommandItem(&menu, "Delete Layer", kDelete, MenuFlags::kDefaultEnabled);
    ASSERT_EQ(frame->CountTabs(), 5);
    frame->GetTab(2)->SetPageMenu(&menu);
    icons->GetTab(1)->SetPageMenu(&menu);
    window->CExecutable::Open();
    // The title has to be set before the search below, which finds the window by exactly this
    // name.
    window->SetTitle("tabbed frames");
    window->InitializeTree();
    // The holder stands for a dialog: on the target chain, so that a click can reach the views inside it.
    holder->SetTargetOptions(true, true, false);
    Shell("xdotool search --sync --onlyvisible --name '^tabbed frames$' windowactivate --sync");
    // Clicks and keys go to the active window, so nothing is sent until the window is both key and
    // active.
    ASSERT_TRUE(WaitFor([&] { return window->GetNSWindow()->IsKeyWindow() && window->IsViewActive(); }));
    CRectL content;
    window->GetContentRect(content);

    // Five titles do not fit in 158 pixels: the strip squeezes them, the last ending at the frame's right.
    frame->LayoutTabs(false);
    EXPECT_EQ(frame->GetTab(5)->GetTabRect().right, frame->GetFrameRect().right);
    // Tab 2 comes last because it is the page with the menu that the flyout needs to open.
    for (std::int32_t index : {3, 2}) {
      // Squeezed tabs overlap: a point of the tab that the current tab and its neighbours leave to it.
      const CRectL tab = frame->GetTab(index)->GetTabRect();
      // Steps right from the tab's left edge until the frame itself says that the point belongs to
      // this tab. If no point does, x ends at the right edge and the assertion stops the test
      // before a click on a wrong tab.
      std::int32_t x = tab.left;
      while (x < tab.right && frame->TabAtPoint({x + 0.5, 8}) != frame->GetTab(index)) ++x;
      ASSERT_LT(x, tab.right);
      Xdo({"mousemove --sync " + At(OnScreen(*frame, x, 8)), "click 1"});
      ASSERT_TRUE(WaitFor([&] { return frame->GetCurrentTabIndex() == index; })) << "tab " << index;
      EXPECT_TRUE(frame->GetTab(index)->IsVisible());
      ASSERT_FALSE(holder->values.empty());
      EXPECT_EQ(holder->values.back(), (std::pair<std::uint32_t, std::int32_t>{CObjID("TabFrame"), 2}));
    }
    // Two clicks, two messages: a switch is reported once.
    EXPECT_EQ(holder->values.size(), 2u);
    ASSERT_TRUE(WaitFor([&] { return frame->GetPressedTab() == nullptr; })) << "the release ends the pressed look";

    // The current page has a menu: the flyout at the strip's right end pops it up, over the squeezed last tab.
    std::thread sender;
    // Read and set just in the timer's callback, never in the thread, so it needs no lock. It
    // makes sure that the keys are sent once, though the timer keeps firing.
    bool sent = false;
    const os::EventLoop::TimerId timer = os::EventLoop::Main().StartRepeatingTimer(0.3, [&] {
      if (sent || OpenMenuCount() == 0) return;
      sent = true;
      // The commands block until they finish, so they run on a thread of their own and leave the
      // event loop free to draw the menu and take the keys. The screenshot comes first, as Return
      // closes the menu.
      sender = std::thread([] {
        std::system(("import -window root " + std::string(LUMENVALE_BINARY_DIR) +
                     "/tabbed-frame-menu.png; xdotool key --delay 50 Down Down Return")
                        .c_str());
      });
    });
    const CRectL flyout = frame->GetFlyoutRect();
    Xdo({"mousemove --sync " + At(OnScreen(*frame, flyout.left + 9, flyout.top + 9)), "click 1"});
    EXPECT_TRUE(WaitFor([&] { return !holder->commands.empty(); }));
    // The callback refers to local variables, so the timer stops before they go. After that no new
    // thread can start, and the join waits for the one that did; a thread left joinable would end
    // the program when destroyed.
    os::EventLoop::Main().StopTimer(timer);
    if (sender.joinable()) sender.join();
    // Down twice and Return picks the second item, Delete Layer.
    EXPECT_EQ(holder->commands, (std::vector<std::uint32_t>{kDelete}));
    EXPECT_EQ(frame->GetFlyoutState() & CTabbedFrame::kFlyoutPressed, 0);

    // The sheet to look at, at two brightness levels.
    Xdo({"mousemove --sync " + At(OnScreen(*icons, 30, 10))});
    for (std::int32_t level : {1, 3}) {
      testing::BrightnessLevel brightness(level);
      // The window is drawn already, so a new brightness level shows only after the content is
      // redrawn.
      window->InvalidateContent();
      window->Update();
      ASSERT_TRUE(WaitFor([&] { return icons->GetHotTab() == 2; }));
      // The condition is never true, so this is a pause of the full 0.3 that lets the screen catch
      // up before the picture; the result is ignored for that reason.
      WaitFor([] { return false; }, 0.3);
      SaveContent(content, "tabbed-frames-level" + std::to_string(level) + ".png");
    }
    // The menu is destroyed at the end of this block, before the window and its pages, so they
    // must not keep pointing at it.
    frame->GetTab(2)->SetPageMenu(nullptr);
    icons->GetTab(1)->SetPageMenu(nullptr);
  }
  // Called after the block, once the window, its views and the menu are gone.
  ShutdownServices();
}

}  // namespace
}  // namespace Tarvo

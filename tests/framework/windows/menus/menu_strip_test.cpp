/*
 * Drives a process-wide menu bar and its strip with synthetic key and mouse events and checks
 * which commands arrive at the current target. The fixture installs the bar, opens a window and
 * makes a recording messenger the target. An event goes to the content view of the window or of
 * the strip, and the chosen or matched item comes back as a command in the target's list. A menu
 * choice is scripted on the twin before the menu opens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../window_fixture.h"
#include "framework/core/messaging/key_table.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/messaging/messenger.h"
#include "framework/views/menu_bar_pane.h"
#include "framework/views/menu_keys.h"
#include "framework/windows/desktop.h"
#include "framework/windows/menus/installed_menu_bar.h"
#include "framework/windows/menus/lumenvale_menu_bar.h"
#include "framework/windows/menus/menu_strip.h"

namespace Tarvo {
namespace {

using testing::MakeWindow;

// Enables what it is told to and records the commands that reach it.
class Target : public CMessenger {
 public:
  std::vector<std::uint32_t> enabled;
  std::vector<std::uint32_t> commands;
  bool DoMenu(CMenuMessage& message) override {
    for (std::uint32_t id : enabled) {
      if (message.GetWhat() == id) message.EnableItem(true);
    }
    // False is returned for a matched id too, so the answer does not tell whether an item was
    // enabled.
    return false;
  }
  bool DoCommand(CCommandMessage& command) override {
    commands.push_back(command.GetWhat());
    // Whatever arrives is accepted, so the list shows what was sent, not what the target had
    // enabled.
    return true;
  }
};

class MenuStrip : public testing::WindowTest {
 protected:
  // The members are already built here. The bar goes in before the window opens, and the target
  // needs its supervisor and both flags before it asks for the role.
  MenuStrip() {
    InstallProcessMenuBar(bar.get());
    window->CExecutable::Open();
    target.SetSupervisor(window.get());
    target.SetActive(true);
    target.SetEnabled(true);
    // A refusal is accepted if the target holds the role already.
    EXPECT_TRUE(target.BecomeTarget(true) || CMessenger::GetCurrentTarget() == &target);
  }
  ~MenuStrip() override {
    target.ReleaseTarget(true);
    // The target outlives the window it reports to; it must not tell a deleted window that it goes.
    target.SetSupervisor(nullptr);
    window.reset();
    // One test has removed the bar by now, so a second removal has to be harmless. The bar object
    // itself dies with the members, after this body.
    RemoveProcessMenuBar(bar.get());
  }

  // Both character fields get the same value, so the caller passes the character as typed: 'Z',
  // not 'z', when Shift is down.
  os::NativeEvent Key(EKey key, std::uint32_t nativeModifiers, char16_t character) const {
    os::NativeEvent event = testing::WindowTest::EventAt(*window, os::NativeEventType::kKeyDown, 0, 0);
    event.keyCode = static_cast<std::uint16_t>(GetKeyCodeForCharIndex(key));
    event.character = character;
    event.characterIgnoringModifiers = character;
    event.modifierFlags = nativeModifiers;
    return event;
  }
  void Send(const os::NativeEvent& event) { window->GetContentView()->Dispatch(event); }

  std::unique_ptr<CLumenvaleMenuBar> bar = std::make_unique<CLumenvaleMenuBar>();
  std::unique_ptr<CWindow> window = MakeWindow(kWin_Document, kWin_CanTarget);
  Target target;
};

TEST_F(MenuStrip, TheStripTakesTheTopOfTheWorkAreaWhileAWindowIsShown) {
  CDesktop* desktop = CDesktop::Get(false);
  ASSERT_NE(desktop, nullptr);
  EXPECT_EQ(desktop->GetMenuBar(), bar.get());  // installed before the desktop existed
  EXPECT_EQ(desktop->GetMainMonitor()->usable, (CRectL{0, kMenuStripHeight, 1000, 800}));

  CMenuStrip* strip = GetMenuStrip();
  ASSERT_NE(strip, nullptr);
  // Follow is called by hand after each change of the window's visibility, so the checks that come
  // next read the state it leaves.
  strip->Follow();
  ASSERT_TRUE(strip->IsShown());
  CRectL rect;
  strip->GetWindow()->GetContentRect(rect);
  EXPECT_EQ(rect, (CRectL{0, 0, 1000, kMenuStripHeight}));
  // The key window receives the keystrokes, so a strip that took that role would draw them away
  // from the document.
  EXPECT_FALSE(strip->GetWindow()->GetNSWindow()->IsKeyWindow());
  EXPECT_EQ(strip->GetPane()->GetMenuBar(), bar.get());

  window->Hide();
  strip->Follow();
  EXPECT_FALSE(strip->IsShown());
  window->Show();
  strip->Follow();
  EXPECT_TRUE(strip->IsShown());

  RemoveProcessMenuBar(bar.get());
  EXPECT_EQ(GetMenuStrip(), nullptr);
  EXPECT_EQ(desktop->GetMainMonitor()->usable, (CRectL{0, 0, 1000, 800}));
}

TEST_F(MenuStrip, KeyEquivalentsOfEnabledItemsReachTheTarget) {
  const FrameworkMenuIDs& ids = GetFrameworkMenuIDs();
  target.enabled = {ids.undo, ids.clear};
  Send(Key(kKeyZ, os::native_modifier::kCommand, u'z'));
  Send(Key(kKeyZ, os::native_modifier::kCommand | os::native_modifier::kShift, u'Z'));  // Redo: disabled
  Send(Key(kKeyDelete, 0, u'\b'));
  // 'X' - 'A' is 23, which relies on the letter keys being numbered in alphabetical order from
  // kKeyA.
  Send(Key(static_cast<EKey>(kKeyA + ('X' - 'A')), os::native_modifier::kCommand, u'x'));  // Cut: disabled
  Send(Key(kKeyPlus, os::native_modifier::kCommand, u'='));                                // the key of '=' and '+'
  // Five keys give three commands, in the order typed. The target did not list zoomIn, yet its
  // command arrives.
  EXPECT_EQ(target.commands, (std::vector<std::uint32_t>{ids.undo, ids.clear, GetLumenvaleMenuIDs().zoomIn}));
}

TEST_F(MenuStrip, AClickOnATitleSendsTheChosenItemToTheTarget) {
  const FrameworkMenuIDs& ids = GetFrameworkMenuIDs();
  target.enabled = {ids.copy};
  CMenuStrip* strip = GetMenuStrip();
  strip->Follow();
  // The choice has to be scripted first, because the command is expected as soon as OpenMenu
  // returns.
  twin_.ScriptMenuChoice(ids.copy);
  ASSERT_TRUE(strip->OpenMenu(2));  // Edit
  EXPECT_EQ(target.commands, std::vector<std::uint32_t>{ids.copy});
  ASSERT_EQ(twin_.MenuPoints().size(), 1u);
  const CRectL highlight = strip->GetPane()->GetHighlightRect(2);
  EXPECT_EQ(twin_.MenuPoints()[0].x, highlight.left);
  // The menu opens at the left edge of the title's highlight, five units under its bottom.
  EXPECT_EQ(twin_.MenuPoints()[0].y, highlight.bottom + 1 + 4);
  EXPECT_EQ(strip->GetPane()->GetState(), (CMenuBarPane::State{-1, -1}));

  twin_.ScriptMenuChoice(ids.cut);  // disabled: the choice does nothing
  strip->OpenMenu(2);
  // The one entry is the copy from the first opening, as the list is not cleared in between.
  EXPECT_EQ(target.commands.size(), 1u);
}

TEST_F(MenuStrip, F10OpensTheApplicationMenuAndHideIconifiesOurWindows) {
  CMenuStrip* strip = GetMenuStrip();
  strip->Follow();
  twin_.ScriptMenuChoice(CAppleMenu::kHideEntry);
  // Nine past F1 is F10, sent without modifiers.
  Send(Key(static_cast<EKey>(kKeyF1 + 9), 0, 0xF70D));
  EXPECT_EQ(twin_.MenuPoints().size(), 1u);
  EXPECT_TRUE(window->IsPlatformMinimized());
}

}  // namespace
}  // namespace Tarvo

namespace Tarvo {
namespace {

TEST_F(MenuStrip, AClickRoutedToTheStripOpensTheMenuUnderIt) {
  const FrameworkMenuIDs& ids = GetFrameworkMenuIDs();
  target.enabled = {ids.copy};
  CMenuStrip* strip = GetMenuStrip();
  strip->Follow();
  twin_.ScriptMenuChoice(ids.copy);
  strip->GetPane()->Layout(false);
  const CRectL title = strip->GetPane()->GetTitleRect(2);
  // The strip starts at the screen's origin, so the title's pane coordinates serve as the event's
  // position.
  os::NativeEvent down = EventAt(*strip->GetWindow(), os::NativeEventType::kLeftMouseDown, title.left + 2, 10);
  strip->GetWindow()->GetContentView()->Dispatch(down);
  EXPECT_TRUE(target.commands.empty());  // the menu opens once the press is over
  // The timer bounds the wait: if no command comes, it sets the flag and the loop ends, so the
  // test fails instead of hanging. It must be stopped before the flag it refers to goes out of
  // scope.
  bool late = false;
  const os::EventLoop::TimerId bound = os::EventLoop::Main().StartRepeatingTimer(5, [&late] { late = true; });
  os::EventLoop::Main().RunUntil([&] { return late || !target.commands.empty(); });
  os::EventLoop::Main().StopTimer(bound);
  EXPECT_EQ(target.commands, std::vector<std::uint32_t>{ids.copy});
  // A click in the strip's window must not move the target role away from the document's
  // messenger.
  EXPECT_EQ(CMessenger::GetCurrentTarget(), &target);
}

}  // namespace
}  // namespace Tarvo

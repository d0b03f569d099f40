// Page Up and Page Down from the real keyboard: a scroller scrolls its pane by a page and back, and a text field
// keeps its text.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "display_support.h"
#include "framework/core/services/service.h"
#include "framework/look/draw_tools.h"
#include "framework/views/panes/scroll_pane.h"
#include "framework/views/panes/scroller.h"
#include "framework/views/scrollbar_control.h"
#include "framework/views/view_builders.h"
#include "framework/windows/edit/edit_string.h"
#include "framework/windows/edit/edit_views.h"
#include "framework/windows/pane_services.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "os/clock.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

using os::screen::testing::Shell;

using os::screen::testing::RunLoopUntil;

class PageKeysOnDisplay : public ::testing::Test {
 protected:
  PageKeysOnDisplay() {
    LinkViewTreeBuilders();
    LinkWindowBuilders();
    InstallPaneServices();
  }
  // The window is closed and destroyed while the services still run; as a member it would
  // otherwise go after ShutdownServices.
  ~PageKeysOnDisplay() override {
    window->CExecutable::Close();
    window.reset();
    ShutdownServices();
  }
  // The window opens here and not in the constructor because the ASSERT macros return from the
  // function, which a constructor does not allow.
  void SetUp() override {
    ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
    window->CExecutable::Open();
    window->SetTitle("page keys");
    holder = new CPane(window.get(), {0, 0, 400, 260}, ViewOption::kTarget, 0, 0);
    // The pane inside is 100 high: a page is that less the 16 that stay in view.
    scroller =
        new CScroller(holder, {20, 20, 220, 135}, ViewOption::kTarget, 0, CObjID{}, CScroller::kAllControls, 0, 0, {});
    // The content is 400 high and 100 of it shows, so the furthest scroll position is 300.
    pane = new CScrollPane(scroller, scroller->GetInteriorRect(), ViewOption::kBullseye, Bind::kScrollable, 500, 400,
                           CObjID("Test/Pane"));
    // A child of the holder beside the scroller, so keys it passes up do not go through the
    // scroller.
    field = new CEditString(holder, {240, 20, 380, 44}, CEditString::GetCompactInsets(), 0, 0, 0x7301, kEdit_NoOptions,
                            *GetDrawTools()->GetFontUI(), 0, 0);
    // Runs once the scroller, pane and field are all in place, so that the whole tree is
    // initialized together.
    holder->InitializeTree();
    holder->Show();
    // The positions expected below, 84, 300 and 216, all rest on this height.
    ASSERT_EQ(pane->GetBoundsHeight(), 100);
    // xdotool sends its keys to the window with the focus, so no test may type before this one has
    // it.
    ASSERT_TRUE(RunLoopUntil([&] { return window->GetNSWindow()->IsKeyWindow(); }));
  }

  std::unique_ptr<CWindow> window = std::make_unique<CWindow>(
      nullptr, kWin_Document, kWin_CanTarget, CWindowState(kWinState_Normal, CRectL{100, 100, 500, 360}), 0, false);
  // These four point into the window's view tree and are not to be used once the window is reset.
  CPane* holder = nullptr;
  CScroller* scroller = nullptr;
  CScrollPane* pane = nullptr;
  CEditString* field = nullptr;
};

TEST_F(PageKeysOnDisplay, PageDownScrollsTheScrollersPaneByAPageAndPageUpBack) {
  ASSERT_TRUE(pane->BecomeTarget(false));
  // X calls Page Down "Next" and Page Up "Prior".
  Shell("xdotool key Next");
  EXPECT_TRUE(RunLoopUntil([&] { return pane->GetScrollPosition() == CPointL{0, 84}; })) << pane->GetScrollPosition().y;
  EXPECT_EQ(scroller->GetVerticalBar()->GetValue(), 84);
  // Four more pages from 84 would reach 420, but the position stops at 300.
  Shell("xdotool key Next Next Next Next");
  EXPECT_TRUE(RunLoopUntil([&] {
    return pane->GetScrollPosition() == CPointL{0, 300};
  })) << "the last page stops at the end: "
      << pane->GetScrollPosition().y;
  // One page back from the end: 300 less 84 is 216, not a multiple of the page.
  Shell("xdotool key Prior");
  EXPECT_TRUE(RunLoopUntil([&] {
    return pane->GetScrollPosition() == CPointL{0, 216};
  })) << pane->GetScrollPosition().y;
  Shell("xdotool key Home");
  EXPECT_TRUE(RunLoopUntil([&] { return pane->GetScrollPosition() == CPointL{0, 0}; })) << pane->GetScrollPosition().y;
}

TEST_F(PageKeysOnDisplay, ATextFieldTypesNothingForThePageKeys) {
  ASSERT_TRUE(field->BecomeTarget(false));
  // Typing waits until the editor has the keyboard, or the first letters could go elsewhere.
  ASSERT_TRUE(RunLoopUntil([&] { return field->GetEditorView()->IsFirstResponder(); }));
  // One shell line keeps the order of the keys. The final "c" shows that the page keys have been
  // dealt with, and its place at the end shows that they left the caret there: a caret sent to the
  // start would give "cab".
  Shell("xdotool type --delay 30 ab && xdotool key Next Prior && xdotool type --delay 30 c");
  EXPECT_TRUE(RunLoopUntil([&] { return field->GetText() == "abc"; })) << field->GetText().View();
  EXPECT_EQ(pane->GetScrollPosition(), (CPointL{0, 0})) << "the field is not inside the scroller";
}

}  // namespace
}  // namespace Tarvo

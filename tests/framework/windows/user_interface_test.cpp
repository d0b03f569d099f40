/*
 * Checks what one idle step of the window user interface does: it ticks a tracker that asked for
 * it, or sends a resting mouse's position to the view under it. It also checks the answers given
 * when no display was started. The tests call DoIdle directly, so each step is counted without
 * turning the event loop, and the pane and tracker count what reaches them.
 */
#include "framework/windows/user_interface.h"

#include <gtest/gtest.h>

#include "framework/core/process/process.h"
#include "framework/views/tracker.h"
#include "framework/windows/window_fixture.h"

namespace Tarvo::testing {
namespace {

// A pane that counts the mouse movements routed to it.
class MovePane : public CPane {
 public:
  MovePane(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, 0, 0, 0) {}
  void MouseMoved(const CMouseEvent& event) override {
    ++moves;
    last = event.where;
    CPane::MouseMoved(event);
  }
  int moves = 0;
  CPointD last;
};

class IdleTracker : public CCoalescedTracker {
 public:
  IdleTracker(CView& view, std::uint32_t options, const CMouseClick& click) : CCoalescedTracker(view, options) {
    SetClick(click);
  }
  bool IdleDuringTracking(CSystemTime) override {
    ++idles;
    return true;
  }
  int idles = 0;
};

class WindowIdle : public WindowTest {
 protected:
  WindowIdle() {
    InstallWindowUserInterface();
    window->CExecutable::Open();
    window->GetContentRect(content);
  }
  // The tracker refers to the pane, so it is aborted here, before the window and its views are
  // destroyed.
  ~WindowIdle() override { AbortCurrentTracker(); }

  std::shared_ptr<IdleTracker> Track(std::uint32_t options) {
    CMouseClick click;
    click.where = {20, 20};
    auto tracker = std::make_shared<IdleTracker>(*pane, options, click);
    // StartTracking takes a factory; this one returns the tracker already made, so the test shares
    // it and can read its count after the abort.
    StartTracking([tracker] { return tracker; });
    return tracker;
  }

  CProcess process;
  std::unique_ptr<CWindow> window = MakeWindow(kWin_Document, kWin_CanTarget, CWindowState(1, {300, 200}, {50, 50}));
  MovePane* pane = new MovePane(window.get(), {10, 10, 110, 60});
  CRectL content;
};

TEST_F(WindowIdle, AnIdleStepTicksATrackerThatAsksForIdleCallsAndNoOther) {
  auto asking = Track(CTracker::kIdleCalls);
  GetUserInterface().DoIdle();
  GetUserInterface().DoIdle();
  EXPECT_EQ(asking->idles, 2);
  // Ends the first tracker so that the second one is the current tracker when the next idle step
  // comes.
  AbortCurrentTracker();
  auto silent = Track(0);
  GetUserInterface().DoIdle();
  EXPECT_EQ(silent->idles, 0);
}

TEST_F(WindowIdle, ARestingMouseIsMovedOnceOverTheViewUnderItUntilItOrTheModifiersChange) {
  twin_.SetPointer({static_cast<double>(content.left + 30), static_cast<double>(content.top + 20)}, 0);
  CView::SetHoverView(pane);
  GetUserInterface().DoIdle();
  ASSERT_EQ(pane->moves, 1);
  // The pointer is 30, 20 into the content and the pane starts at 10, 10, which leaves 20, 10.
  EXPECT_EQ(pane->last, (CPointD{20, 10})) << "in the pane's own coordinates";
  GetUserInterface().DoIdle();
  EXPECT_EQ(pane->moves, 1) << "the mouse has not moved";

  twin_.SetPointer({static_cast<double>(content.left + 40), static_cast<double>(content.top + 20)}, 0);
  GetUserInterface().DoIdle();
  EXPECT_EQ(pane->moves, 2);

  auto tracker = Track(0);
  GetUserInterface().DoIdle();
  EXPECT_EQ(pane->moves, 2) << "no movement while a tracker follows the mouse";
  // The idle step under a tracker also resets the remembered location to the default point.
  EXPECT_EQ(GetWindowUserInterface().GetLastMouseLocation(), (CPointD{}));
}

TEST_F(WindowIdle, WithoutAStartedDisplayAlertsAndPanelsAnswerAsHeadless) {
  AlertRequest request;
  request.buttons = AlertButtons::OkCancel;
  request.message = CString("Not shown in a window");
  // The headless answer is Ok even though Cancel was offered, whereas the file panel below reports
  // that nothing was chosen.
  EXPECT_EQ(GetUserInterface().ShowAlert(request), AlertAnswer::Ok);
  EXPECT_TRUE(twin_.Alerts().empty()) << "the twin has no display, so the alert goes to standard error";
  CString path;
  EXPECT_FALSE(GetUserInterface().RunFilePanel(FilePanelKind::Open, CString("Map"), path));
}

}  // namespace
}  // namespace Tarvo::testing

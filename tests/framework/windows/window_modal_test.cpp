/*
 * Scripts modal runs from the inside. A test hands RunSteps a list of closures and then blocks in
 * ShowModal; the closures execute in turn during that run and click, end or close windows, and
 * StopSteps follows once the run has returned. Presses land in a static list held by ClickPane,
 * which the fixture empties at the start of a test.
 */
#include <gtest/gtest.h>

#include "framework/core/messaging/message.h"
#include "framework/core/process/process.h"
#include "framework/windows/desktop.h"
#include "os/screen/modal_run.h"
#include "window_fixture.h"

namespace Tarvo::testing {
namespace {

// The windows that presses reached, in order.
std::vector<CWindow*> Clicks() {
  std::vector<CWindow*> windows;
  for (const ClickPane::Press& press : ClickPane::Presses()) windows.push_back(press.window);
  return windows;
}

class ModalRuns : public WindowTest {
 protected:
  // The list is static and would otherwise still hold the presses of an earlier test.
  ModalRuns() { ClickPane::Presses().clear(); }

  void Click(CWindow& window) {
    CRectL content;
    window.GetContentRect(content);
    // Five units in from the content's corner, so the press falls on the pane and not on the title
    // bar.
    twin_.Inject(EventAt(window, os::NativeEventType::kLeftMouseDown, content.left + 5, content.top + 5));
  }
};

// A dialog that records the commands it sees before the window's own handling.
class RecordingDialog : public CWindow {
 public:
  RecordingDialog() : CWindow(nullptr, kWin_Dialog, kWin_CanMove | kWin_CanClose, CWindowState(), 0, false) {
    // Larger than the 1000 x 800 area the windows open in, so a press anywhere in the content hits
    // the pane.
    new ClickPane(this, {0, 0, 2000, 2000});
  }
  bool HandleWindowCommand(CCommandMessage& message) override {
    // Recorded before the base class runs, so the command is listed whatever the base class does
    // with it.
    commands.push_back(message.GetWhat());
    return CWindow::HandleWindowCommand(message);
  }
  std::vector<std::uint32_t> commands;
};

TEST_F(ModalRuns, TwoDialogsNestAndTheCloseBoxEndsTheOuterRunAsCancelWould) {
  RecordingDialog outer;
  RecordingDialog inner;
  outer.CExecutable::Open();
  std::int32_t innerCode = -1;
  // Holds the press count at two moments, since the list itself keeps growing until the outer run
  // ends.
  std::vector<std::size_t> clicksSeen;
  bool outerStillModal = false;
  RunSteps({
      [&] {
        inner.CExecutable::Open();
        // Blocks here: the next three steps execute inside this inner run, and this step finishes
        // only after the inner dialog has been ended. The last two steps then belong to the outer
        // run again.
        innerCode = inner.ShowModal();
        outerStillModal = CocoaWindow::ModalWindow() == outer.GetNSWindow();
      },
      [&] { Click(outer); },
      [&] { Click(inner); },
      [&] {
        clicksSeen.push_back(Clicks().size());
        // Both dialogs are open, and each counts one level.
        EXPECT_EQ(CDesktop::Get(true)->GetModalLevel(), 2u);
        inner.EndModal(true);
      },
      [&] { Click(outer); },
      [&] {
        clicksSeen.push_back(Clicks().size());
        Screen(outer).RequestClose();
      },
  });
  const std::int32_t outerCode = outer.ShowModal();
  StopSteps();
  EXPECT_EQ(innerCode, 1);
  EXPECT_EQ(outerCode, 1);
  EXPECT_TRUE(outerStillModal) << "ending the inner run left the outer one running";
  ASSERT_EQ(clicksSeen.size(), 2u);
  EXPECT_EQ(clicksSeen[0], 1u) << "the press on the outer dialog was dropped while the inner one ran";
  EXPECT_EQ(Clicks().at(0), &inner);
  EXPECT_EQ(clicksSeen[1], 2u);
  EXPECT_EQ(Clicks().at(1), &outer);
  EXPECT_EQ(outer.commands, std::vector<std::uint32_t>{GetCloseBoxCommand()}) << "the derived handler saw it first";
  EXPECT_TRUE(inner.commands.empty());
}

TEST_F(ModalRuns, EndModalWithoutStopKeepsTheRunGoingAndAShownDialogCountsOneModalLevel) {
  RecordingDialog dialog;
  dialog.CExecutable::Open();
  EXPECT_EQ(CDesktop::Get(true)->GetModalLevel(), 1u);
  bool stillRunning = false;
  RunSteps({
      [&] {
        EXPECT_TRUE(IsModalLoopRunning()) << "the process leaves the nested runs' checks alone meanwhile";
        dialog.EndModal(false);
      },
      [&] {
        stillRunning = os::screen::IsInModalRun(*dialog.GetNSWindow()->GetScreenWindow());
        // A second run started here would block before the EndModal below it, and no later step is
        // left to end it. The call therefore has to return 0 at once.
        EXPECT_EQ(dialog.ShowModal(), 0) << "no second run for the window already running";
        dialog.EndModal(true);
      },
  });
  dialog.ShowModal();
  StopSteps();
  EXPECT_TRUE(stillRunning);
  EXPECT_FALSE(IsModalLoopRunning());
  dialog.CExecutable::Close();
  EXPECT_EQ(CDesktop::Get(true)->GetModalLevel(), 0u);
}

TEST_F(ModalRuns, ACloseRequestThatNoHandlerTakesLeavesADocumentWindowOpen) {
  auto window = MakeWindow(kWin_Document, kWin_CanClose);
  window->CExecutable::Open();
  // With no handler for the command, the request only marks the run to stop; the platform window
  // stays and remains visible.
  Screen(*window).RequestClose();
  EXPECT_NE(window->GetNSWindow(), nullptr);
  EXPECT_TRUE(Screen(*window).IsVisible());
  EXPECT_TRUE(window->IsStopRequested()) << "the close box asks the window's run to stop";
}

// A field that keeps the keyboard target until it is allowed to let go.
class HoldingField : public CMessenger {
 public:
  explicit HoldingField(CWindow& window) {
    SetSupervisor(&window);
    SetActive(true);
    SetEnabled(true);
  }
  bool CanResignTarget(bool) override { return allow; }
  bool allow = false;
};

TEST_F(ModalRuns, ANestedRunOutlastsAStopWhileTheFocusedFieldHoldsOnAndAModalRunDoesNot) {
  // Declared first and so destroyed last, because both windows below are given a pointer to it.
  // The fields likewise go before the windows they are attached to.
  CProcess process;
  CWindow document(&process, kWin_Document, 0, CWindowState(), 0, false);
  document.CExecutable::Open();
  HoldingField field(document);
  ASSERT_TRUE(field.BecomeTarget(true));
  bool runningAfterRefusal = false;
  // The first stop is refused by the field, so the run goes on and reaches the second step. That
  // step releases the field and asks again, which ends the run.
  RunSteps({
      [&] { document.EndModal(true); },
      [&] {
        runningAfterRefusal = GetCurrentExecutable() == &document && document.IsOpen();
        EXPECT_FALSE(document.IsStopRequested()) << "the refused stop is cleared";
        field.allow = true;
        document.EndModal(true);
      },
  });
  document.ShowModal();
  StopSteps();
  EXPECT_TRUE(runningAfterRefusal);
  // Unlike a refused stop, the granted one also closes the document.
  EXPECT_TRUE(document.IsClosed());

  CWindow dialog(&process, kWin_Dialog, kWin_CanMove, CWindowState(), 0, false);
  dialog.CExecutable::Open();
  HoldingField held(dialog);
  ASSERT_TRUE(held.BecomeTarget(true));
  // The field still refuses to let go here, yet one request is enough for a modal run.
  RunSteps({[&] { dialog.EndModal(true); }});
  EXPECT_EQ(dialog.ShowModal(), 1) << "the modal run ends without asking the field";
  StopSteps();
  held.allow = true;
}

}  // namespace
}  // namespace Tarvo::testing

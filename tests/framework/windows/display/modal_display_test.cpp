#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display_support.h"
#include "framework/core/services/service.h"
#include "framework/views/mouse_event.h"
#include "framework/views/pane.h"
#include "framework/views/view_builders.h"
#include "framework/windows/desktop.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "framework/windows/window_input_hooks.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

using os::screen::testing::Shell;
using os::screen::testing::WaitFor;

// A pane that records the windows that presses reached.
class ClickPane : public CPane {
 public:
  ClickPane(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, 0, 0, 0) {}
  void Click(const CMouseClick&) override { Presses().push_back(GetWindow()); }
  static std::vector<CWindow*>& Presses() {
    static std::vector<CWindow*> presses;
    return presses;
  }
};

std::vector<CWindow*>& Presses() { return ClickPane::Presses(); }

class ModalOnDisplay : public ::testing::Test {
 protected:
  ModalOnDisplay() {
    LinkViewTreeBuilders();
    LinkWindowBuilders();
    Presses().clear();
  }
  ~ModalOnDisplay() override { ShutdownServices(); }

  static std::unique_ptr<CWindow> Dialog(const char* title, const CRectL& content) {
    // A movable dialog of fixed size takes only the position of its saved rectangle; the size is its own.
    CWindowState state(kWinState_Normal, content);
    state.size = {content.Width(), content.Height()};
    auto dialog = std::make_unique<CWindow>(nullptr, kWin_Dialog, kWin_CanMove, state, 0, false);
    new ClickPane(dialog.get(), {0, 0, content.Width(), content.Height()});
    dialog->CExecutable::Open();
    dialog->SetTitle(title);
    return dialog;
  }

  static void ClickAt(const CRectL& content) {
    Shell("xdotool mousemove --sync " + std::to_string(content.left + 20) + " " + std::to_string(content.top + 20) +
          " click 1");
  }
};

// Steps run one after another from a timer, each when the one before is done, so that a step may run a nested loop.
struct Script {
  std::vector<std::function<bool()>> steps;  // each answers whether it is done
  std::size_t next = 0;
  os::EventLoop::TimerId timer = 0;
  void Start() {
    timer = os::EventLoop::Main().StartRepeatingTimer(0.01, [this] {
      if (next >= steps.size()) return;
      const std::size_t step = next++;  // taken before it runs: a step may run a nested loop
      if (!steps[step]() && next == step + 1) next = step;
    });
  }
  ~Script() { os::EventLoop::Main().StopTimer(timer); }
};

TEST_F(ModalOnDisplay, TwoDialogsNestAndInputToTheOuterIsDroppedWhileTheInnerRuns) {
  ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
  auto outer = Dialog("outer dialog", {100, 100, 500, 400});
  std::unique_ptr<CWindow> inner;
  std::int32_t innerCode = -1;
  bool outerRanOn = false;
  // A press that never arrives ends the runs after ten seconds, and the expectations below fail.
  constexpr int kMaxWaits = 1000;
  int waits = 0;
  Script script;
  script.steps = {
      [&] {
        inner = Dialog("inner dialog", {700, 100, 1000, 300});
        innerCode = inner->ShowModal();
        outerRanOn = CocoaWindow::ModalWindow() == outer->GetNSWindow();
        return true;
      },
      [&] {
        CRectL content;
        outer->GetContentRect(content);
        ClickAt(content);
        inner->GetContentRect(content);
        ClickAt(content);
        return true;
      },
      [&] {
        if (Presses().empty() && ++waits < kMaxWaits) return false;
        inner->EndModal(true);
        return true;
      },
      [&] {
        CRectL content;
        outer->GetContentRect(content);
        ClickAt(content);
        return true;
      },
      [&] {
        if (Presses().size() < 2 && ++waits < kMaxWaits) return false;
        outer->HandleCloseRequest();
        return true;
      },
  };
  script.Start();
  EXPECT_EQ(outer->ShowModal(), 1);
  EXPECT_EQ(innerCode, 1);
  EXPECT_TRUE(outerRanOn);
  ASSERT_EQ(Presses().size(), 2u);
  EXPECT_EQ(Presses()[0], inner.get()) << "the press on the outer dialog was dropped";
  EXPECT_EQ(Presses()[1], outer.get());
}

}  // namespace
}  // namespace Tarvo

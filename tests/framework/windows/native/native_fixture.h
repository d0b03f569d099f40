// Native controls on the offscreen twin: an open window, a plain native view that paints one colour and counts its
// actions, and a pane that records the value and command messages that climb to it.
#pragma once

#include <vector>

#include "framework/core/messaging/message.h"
#include "framework/windows/native/system_control.h"
#include "framework/windows/window_fixture.h"

namespace Tarvo::testing {

class NativeTest : public WindowTest {
 protected:
  NativeTest() {
    window->CExecutable::Open();
    Show();
  }
  // Draws what is marked, as the loop does before it waits.
  void Show() { window->GetContentView()->DisplayIfNeeded(); }
  std::uint32_t Pixel(int x, int y) const { return Screen(*window).PixelAt(x, y) & 0xFFFFFF; }
  // A press and release at a point of the window, handed to the content view as the loop would.
  void ClickAt(double x, double y) {
    const CRectL content = ContentRect();
    twin_.SetPointer({content.left + x, content.top + y}, 1);
    twin_.Inject(EventAt(*window, os::NativeEventType::kLeftMouseUp, content.left + x, content.top + y));
    window->GetContentView()->Dispatch(
        EventAt(*window, os::NativeEventType::kLeftMouseDown, content.left + x, content.top + y));
    twin_.SetPointer({content.left + x, content.top + y}, 0);
  }
  CRectL ContentRect() const {
    CRectL content;
    window->GetContentRect(content);
    return content;
  }

  std::unique_ptr<CWindow> window =
      MakeWindow(kWin_Document, 0, CWindowState(kWinState_Normal, CRectL{100, 100, 400, 300}));
};

// Records the messages that reach it from its subviews.
class RecorderPane : public CPane {
 public:
  struct Value {
    std::int32_t phase;
    double value;
    double oldValue;
    double oldValue2;
  };
  RecorderPane(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, 0, 0, 0) {}
  bool DoCommand(CCommandMessage& message) override {
    commands.push_back(message.GetWhat());
    return true;
  }
  std::vector<std::uint32_t> commands;
};

}  // namespace Tarvo::testing

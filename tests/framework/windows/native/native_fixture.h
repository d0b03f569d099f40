// Native controls on the offscreen twin: an open window, a plain native view that paints one colour and counts its
// actions, and a pane that records the value and command messages that climb to it.
#pragma once

#include <ostream>
#include <vector>

#include "framework/core/messaging/message.h"
#include "framework/views/button_control.h"
#include "framework/views/value_message.h"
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
  // A press at one point of the window, drags through the others and the release at the last, all queued
  // before the press is handed to the content view.
  void DragThrough(const std::vector<CPointD>& points) {
    const CRectL content = ContentRect();
    const auto at = [&](const CPointD& p, os::NativeEventType type) {
      return EventAt(*window, type, content.left + p.x, content.top + p.y);
    };
    twin_.SetPointer({content.left + points.front().x, content.top + points.front().y}, 1);
    for (std::size_t i = 1; i < points.size(); ++i) twin_.Inject(at(points[i], os::NativeEventType::kLeftMouseDragged));
    twin_.Inject(at(points.back(), os::NativeEventType::kLeftMouseUp));
    window->GetContentView()->Dispatch(at(points.front(), os::NativeEventType::kLeftMouseDown));
    twin_.SetPointer({content.left + points.back().x, content.top + points.back().y}, 0);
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
    friend bool operator==(const Value&, const Value&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Value& v) {
      return out << v.phase << " (" << v.value << ", " << v.oldValue << ", " << v.oldValue2 << ")";
    }
  };
  RecorderPane(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, 0, 0, 0) {}
  bool DoCommand(CCommandMessage& message) override {
    commands.push_back(message.GetWhat());
    return true;
  }
  bool DoValue(CValueMessage& message) override {
    if (auto* number = dynamic_cast<CValMsg<CNumber>*>(&message)) {
      values.push_back({number->GetPhase(), number->value, number->oldValue, number->oldValue2});
    } else if (auto* button = dynamic_cast<CValMsg<EButtonValue>*>(&message)) {
      values.push_back({button->GetPhase(), static_cast<double>(button->value), static_cast<double>(button->oldValue),
                        static_cast<double>(button->oldValue2)});
    } else if (auto* index = dynamic_cast<CValMsg<unsigned int>*>(&message)) {
      values.push_back({index->GetPhase(), static_cast<double>(index->value), static_cast<double>(index->oldValue),
                        static_cast<double>(index->oldValue2)});
    }
    return true;
  }
  std::vector<std::uint32_t> commands;
  std::vector<Value> values;
};

}  // namespace Tarvo::testing

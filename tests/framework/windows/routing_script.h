// One script of user input and the routing it must give, shared by the offscreen twin and the display: a window's
// view tree writes down what reaches each view, and both drivers play the same steps at the same content points,
// so the two logs must equal the one written here.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/registry/framework_names.h"
#include "framework/views/pane.h"
#include "framework/views/view_tracker.h"
#include "framework/windows/window.h"
#include "framework/windows/window_button.h"

namespace Tarvo::testing {

using RoutingLog = std::vector<std::string>;

inline std::string Where(const CPointD& where) {
  return std::to_string(static_cast<int>(where.x)) + "," + std::to_string(static_cast<int>(where.y));
}

// A pane that writes down the presses, releases, double clicks and wheel turns that reach it, in its own
// coordinates. Tab stops among them say when they become the keyboard target.
class RoutePane : public CPane {
 public:
  RoutePane(CView* supervisor, const CRectL& frame, RoutingLog& log, std::string name, std::uint32_t options = 0)
      : CPane(supervisor, frame, options, 0, 0), log_(log), name_(std::move(name)) {}
  ~RoutePane() override { Detach(); }

  void Click(const CMouseClick& click) override { log_.push_back(name_ + " click " + Where(click.where)); }
  void ClickUp(const CMouseClick& click) override { log_.push_back(name_ + " up " + Where(click.where)); }
  bool MultiClick(const CMouseClick&, std::int32_t count) override {
    log_.push_back(name_ + " multi " + std::to_string(count));
    return false;
  }
  bool DoScrollWheel(const CMouseEvent& event, std::int32_t axis, std::int32_t amount) override {
    if (!takesWheel) return false;
    log_.push_back(name_ + " wheel " + std::to_string(axis) + " " + std::to_string(amount) + " at " +
                   Where(event.where));
    return true;
  }

  bool takesWheel = false;

 private:
  RoutingLog& log_;
  std::string name_;
};

// A pane whose press starts a tracker of itself; it writes down where the tracking began and ended.
class DragPane : public CPane {
 public:
  DragPane(CView* supervisor, const CRectL& frame, RoutingLog& log) : CPane(supervisor, frame, 0, 0, 0), log_(log) {}
  ~DragPane() override { Detach(); }
  void Click(const CMouseClick& click) override {
    StartTracking([this, click] {
      auto tracker = std::make_shared<CViewTracker>(*this, 0, nullptr, 7);
      tracker->SetClick(click);
      return tracker;
    });
  }
  bool BeginTracking(CViewTracker& tracker) override {
    log_.push_back("drag begin " + Where(tracker.GetCurrent().where));
    return true;
  }
  bool TrackMouseMoved(CViewTracker&, bool, bool) override { return true; }
  void EndTracking(CViewTracker& tracker, bool cancelled) override {
    log_.push_back(std::string(cancelled ? "drag cancelled " : "drag end ") + Where(tracker.GetCurrent().where));
  }

 private:
  RoutingLog& log_;
};

// The window's default and cancel buttons, as a dialog's OK and Cancel would be.
class ScriptButton : public CWindowButton {
 public:
  ScriptButton(RoutingLog& log, std::string name, bool isDefault)
      : log_(log), name_(std::move(name)), default_(isDefault), cancel_(!isDefault) {}
  bool IsLiveButton() const override { return true; }
  bool IsButtonTarget() const override { return false; }
  bool IsDefault() const override { return default_; }
  bool IsCancel() const override { return cancel_; }
  void SetDefault(bool on) override { default_ = on; }
  void SetCancel(bool on) override { cancel_ = on; }
  void SetReturnHighlight(bool) override {}
  bool Push() override {
    log_.push_back(name_ + " pushed");
    return true;
  }

 private:
  RoutingLog& log_;
  std::string name_;
  bool default_;
  bool cancel_;
};

// What the user does, at points of the window's content.
struct RoutingStep {
  enum Kind { kClick, kDoubleClick, kDragFarOutside, kWheelDown, kKey } kind;
  std::int32_t x;
  std::int32_t y;
  const char* key;  // for kKey: "Tab", "shift+Tab", "Return" or "Escape"

  static RoutingStep At(Kind kind, std::int32_t x, std::int32_t y) { return {kind, x, y, ""}; }
  static RoutingStep Key(const char* key) { return {kKey, 0, 0, key}; }
};

// The tree, inside a window whose content is at least 300 x 260:
//   outer (10, 10)-(210, 160) holds front (20, 20)-(80, 80) before behind (0, 0)-(100, 100), and the wheel pane
//   (110, 10)-(190, 90), which takes the wheel; a drag pane at (10, 170)-(110, 250); three tab stops in a group
//   at (220, 10)-(290, 130); OK and Cancel as the window's default and cancel buttons.
class RoutingScene {
 public:
  RoutingScene(CWindow& window, RoutingLog& log)
      : window_(window), ok_(log, "ok", true), cancel_(log, "cancel", false) {
    auto* outer = new CPane(&window, CRectL{10, 10, 210, 160}, 0, 0, 0);
    new RoutePane(outer, CRectL{20, 20, 80, 80}, log, "front", ViewOption::kMultiOnMouseUp);
    new RoutePane(outer, CRectL{0, 0, 100, 100}, log, "behind");
    auto* wheel = new RoutePane(outer, CRectL{110, 10, 190, 90}, log, "wheel");
    wheel->takesWheel = true;
    new DragPane(&window, CRectL{10, 170, 110, 250}, log);
    auto* group = new CPane(&window, CRectL{220, 10, 290, 130}, ViewOption::kTarget, 0, 0);
    for (std::int32_t i = 0; i < 3; ++i)
      stops.push_back(new RoutePane(group, CRectL{0, 40 * i, 70, 40 * i + 30}, log, "stop" + std::to_string(i + 1),
                                    ViewOption::kTabStop));
  }
  // The window takes its push buttons once open: opening starts it with none.
  void AddButtons() {
    window_.AddPushButton(&ok_);
    window_.AddPushButton(&cancel_);
  }
  ~RoutingScene() {
    window_.RemovePushButton(&ok_);
    window_.RemovePushButton(&cancel_);
  }

  // The tab stop that holds the keyboard, 0 for none.
  std::int32_t TargetStop() const {
    for (std::size_t i = 0; i < stops.size(); ++i)
      if (stops[i]->IsTarget()) return static_cast<std::int32_t>(i) + 1;
    return 0;
  }

  std::vector<RoutePane*> stops;

 private:
  CWindow& window_;
  ScriptButton ok_;
  ScriptButton cancel_;
};

// The steps, and after each the log it adds; "stopN target" when the keyboard target moves to a tab stop.
struct RoutingCase {
  RoutingStep step;
  RoutingLog adds;
};

inline std::vector<RoutingCase> RoutingCases() {
  using S = RoutingStep;
  return {
      // front lies at (30, 30) in the content, in front of behind at (10, 10).
      {S::At(S::kClick, 45, 45), {"front click 15,15", "front up 15,15"}},
      {S::At(S::kClick, 15, 15), {"behind click 5,5", "behind up 5,5"}},
      // front counts on release: the second release is the double click.
      {S::At(S::kDoubleClick, 60, 50),
       {"front click 30,20", "front up 30,20", "front click 30,20", "front multi 2", "front up 30,20"}},
      // One notch down over the wheel pane at (120, 20): the toolkit's delta is -0.1, the vertical axis gets its
      // negated tenfold, 1.
      {S::At(S::kWheelDown, 150, 50), {"wheel wheel 2 1 at 30,30"}},
      // Pressed at (20, 20) in the drag pane and released 600 to the right and 400 down, outside the window.
      {S::At(S::kDragFarOutside, 30, 190), {"drag begin 20,20", "drag end 620,420"}},
      // The first tab stop holds the keyboard since the window became key. A click on the third makes it the
      // target; Tab wraps to the first, Shift-Tab goes back to the third, and Tab again to the first and second.
      {S::At(S::kClick, 250, 105), {"stop3 click 30,15", "stop3 up 30,15", "stop3 target"}},
      {S::Key("Tab"), {"stop1 target"}},
      {S::Key("shift+Tab"), {"stop3 target"}},
      {S::Key("Tab"), {"stop1 target"}},
      {S::Key("Tab"), {"stop2 target"}},
      // Return and Escape reach the window's default and cancel buttons.
      {S::Key("Return"), {"ok pushed"}},
      {S::Key("Escape"), {"cancel pushed"}},
  };
}

// Plays every case through `play`, waiting through `waitFor` (which turns the loop) until the case's entries are
// in; answers the whole log. The drivers differ only in how a step becomes input.
inline RoutingLog PlayRouting(const RoutingScene& scene, RoutingLog& log,
                              const std::function<void(const RoutingStep&)>& play,
                              const std::function<bool(const std::function<bool()>&)>& waitFor) {
  std::int32_t stop = scene.TargetStop();
  std::size_t expected = log.size();
  for (const RoutingCase& c : RoutingCases()) {
    expected += c.adds.size();
    play(c.step);
    const bool arrived = waitFor([&] {
      if (const std::int32_t now = scene.TargetStop(); now != stop && now != 0) {
        stop = now;
        log.push_back("stop" + std::to_string(now) + " target");
      }
      return log.size() >= expected;
    });
    if (!arrived) break;
  }
  return log;
}

// The log the whole script must leave.
inline RoutingLog ExpectedRouting() {
  RoutingLog all;
  for (const RoutingCase& c : RoutingCases()) all.insert(all.end(), c.adds.begin(), c.adds.end());
  return all;
}

}  // namespace Tarvo::testing

// The two window kinds with behaviour of their own. A tool bar never keeps the keyboard: Return hands the target
// back. A pop-up is a transient window that a pane opens next to itself: it is placed at an anchor, tracks the click
// that opened it, closes on Return or Escape and when the user clicks elsewhere. Open pop-ups form one chain, newest
// last, which the windows ask whether a press may go on and which losing the key window closes.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"
#include "framework/windows/window.h"
#include "framework/windows/window_input_hooks.h"

namespace Tarvo {

class CPane;
struct CMouseClick;

class CToolbar : public CWindow {
 public:
  CToolbar(CExecutable* parent, CBuildContext& context) : CWindow(parent, kWin_Toolbar, context) {}
  ~CToolbar() override { Dispose(); }
  bool DoKeyboard(CKeyboardMessage& message) override;
};

class CPopup : public CWindow {
 public:
  // Receives the product of a size and a fraction; the answer is the offset from the anchor.
  using Rounding = std::function<std::int32_t(double)>;

  // From a layout: no owner pane.
  CPopup(CExecutable* parent, CBuildContext& context);
  // Opened by a pane: runs under the pane's window and passes what it does not handle to the pane.
  CPopup(CPane* owner, std::uint32_t features, const CWindowState& state, CObjID id);
  ~CPopup() override;

  CPane* GetOwnerPane() const { return owner_; }
  CPopup* GetOlder() const { return older_; }
  CPopup* GetNewer() const { return newer_; }

  // Whether a press outside the newest pop-up, at a global point, may leave it open.
  virtual bool WantsClick(const CPointD& /*global*/) { return true; }
  virtual CView* GetTrackingView() { return this; }
  virtual void GetPopupSize(CPointL& size) { size = {100, 100}; }
  // Places the pop-up so that the anchor lies at the fractions of its size, and opens it; false when it was open.
  virtual bool OpenAt(const CPointL& anchor, const Rounding& round, double fractionX, double fractionY);
  // Tracks the opening click, whose position is global, in the tracking view.
  virtual void PopupClick(const CMouseClick& click);
  virtual void OpenAndClick(const CMouseClick& click, const CPointL& anchor, const Rounding& round, double fractionX,
                            double fractionY);

  void Click(const CMouseClick& click) override;
  bool DoKeyboard(CKeyboardMessage& message) override;
  void Select() override;
  void Open() override;
  void Close() override;

  static bool AnyOpen() { return newest_ != nullptr; }
  static CPopup* GetNewestOpen() { return newest_; }
  static CPopup* GetOldestOpen() { return oldest_; }
  static bool CloseAll(bool redraw);
  static bool CloseAbove(CPopup* popup, bool redraw);
  static bool CloseThrough(CPopup* popup, bool redraw);
  // Whether a press at a global point in the clicked window (null outside every window of ours) may go on; closes
  // the pop-ups that it leaves behind.
  static bool FilterMouseDown(CWindow* clicked, const CPointD& global);
  static bool IsInChain(const CPopup* popup);

 private:
  void Link();
  void Unlink();
  void CloseAfterThisEvent();

  static CPopup* oldest_;
  static CPopup* newest_;

  CPopup* older_ = nullptr;
  CPopup* newer_ = nullptr;
  CPane* owner_ = nullptr;
  bool linked_ = false;
};

// Rounds half away from zero, the usual choice for OpenAt.
std::int32_t RoundToNearest(double value);

// Links the builders of "CToolbar" and "CPopup" in.
void LinkPopupBuilders();
// Gives the windows' event path the pop-up chain: whether one is open, the press filter and closing them all.
void InstallPopupHooks(WindowInputHooks& hooks);

}  // namespace Tarvo

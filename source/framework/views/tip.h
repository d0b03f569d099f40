// CTip: a tool tip or status text that a view owns, with its kind, its text and where it applies. The views keep
// them in a list and choose one by kind; showing a tip and its timer belong to the window side, which installs its
// display through SetTipDisplay. Without one, hiding the tip and clearing the status text do nothing.
#pragma once

#include <cstdint>

#include "framework/core/geometry/rect.h"
#include "framework/core/text/string.h"

namespace Tarvo {

class CView;

class CTip {
 public:
  // Kinds of tips that the views look up.
  static constexpr std::int32_t kFallbackTip = 0;
  static constexpr std::int32_t kEnabledTip = 1;
  static constexpr std::int32_t kDisabledTip = 3;
  static constexpr std::int32_t kFallbackStatus = 10;
  static constexpr std::int32_t kEnabledStatus = 11;
  static constexpr std::int32_t kDisabledStatus = 12;

  CTip(CView* view, const CString& text, const CRectL& rect, std::int32_t kind, std::int32_t placement)
      : view_(view), text_(text), rect_(rect), kind_(kind), placement_(placement) {}
  CTip(const CTip&) = delete;
  CTip& operator=(const CTip&) = delete;
  virtual ~CTip();

  CView* GetView() const { return view_; }
  const CString& GetText() const { return text_; }
  void SetText(const CString& text) { text_ = text; }
  const CRectL& GetRect() const { return rect_; }
  std::int32_t GetKind() const { return kind_; }
  std::int32_t GetPlacement() const { return placement_; }
  CTip* GetNext() const { return next_; }
  void SetNext(CTip* next) { next_ = next; }
  // Whether the tip may show at once right after another one was hidden.
  bool AllowsQuickFollowUp() const { return quickFollowUp_; }
  void SetQuickFollowUp(bool allowed) { quickFollowUp_ = allowed; }
  // Seconds before the tip shows (negative for the usual second) and how long it stays (below half a second for
  // the usual five).
  double GetDelay() const { return delay_; }
  void SetDelay(double seconds) { delay_ = seconds; }
  double GetDuration() const { return duration_; }
  void SetDuration(double seconds) { duration_ = seconds; }

  static void HideCurrent();
  static void ClearStatusText();
  // Makes the tip the current one, which the display shows after its delay, or posts it to the status line.
  static void ShowTip(CTip* tip);
  static void PostStatusText(CTip* tip);

 private:
  CView* view_;
  CString text_;
  CRectL rect_;
  std::int32_t kind_;
  std::int32_t placement_;
  CTip* next_ = nullptr;
  bool quickFollowUp_ = true;
  double delay_ = -1;
  double duration_ = -1;
};

// What the window side does when the views drop a tip: hide the one on screen, clear the status line, and forget a
// tip that is being deleted; and when the mouse comes over a view with a tip: show it or post its status text.
struct TipDisplay {
  void (*hideCurrent)() = nullptr;
  void (*clearStatusText)() = nullptr;
  void (*forget)(const CTip* tip) = nullptr;
  void (*showTip)(CTip* tip) = nullptr;
  void (*postStatusText)(CTip* tip) = nullptr;
};
void SetTipDisplay(const TipDisplay& display);

}  // namespace Tarvo

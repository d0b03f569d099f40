// The window side of the views' tips: the one current tip of the process, the timer that shows it after its delay
// and hides it after a while, the rule that a tip follows the previous one at once when the mouse moves on quickly,
// and the status tip whose text is in the host's status line.
#pragma once

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"
#include "framework/views/tip.h"

namespace Tarvo {

class CTipDisplay {
 public:
  static constexpr double kDefaultDelay = 1.0;
  static constexpr double kDefaultDuration = 5.0;
  static constexpr double kShortestDuration = 0.5;
  static constexpr double kQuickFollowUp = 1.0;

  // Makes the tip current (null for none); it shows after its delay, or at once right after another one hid.
  static void ShowTip(CTip* tip);
  static void HideCurrent();
  static void SetTipsEnabled(bool enabled);
  static CTip* GetCurrent();
  // The shared tip window's frame, global; empty when none shows.
  static CRectL GetTipFrame();
  static bool IsShown();
  static bool IsShowPending();
  static void PostStatusText(CTip* tip);
  static void ClearStatusText();

  // What the tip's own operations do.
  static void Show(CTip& tip, bool immediately);
  static void Hide(CTip& tip);
  static void Cancel(CTip& tip);
  // The tip is being deleted.
  static void Forget(const CTip* tip);

  // Installs this display behind the views' tips.
  static void Install();
};

}  // namespace Tarvo

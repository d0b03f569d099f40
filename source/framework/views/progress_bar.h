// A drawn progress pane: a bar filled in proportion to a value up to 1, or, for a negative value, a striped
// pattern that moves on at most every 0.05 seconds. With auto-hide it hides itself once the value reaches 1.
#pragma once

#include <cstdint>

#include "framework/layout/view_builder.h"
#include "framework/views/pane.h"

namespace Tarvo {

class CProgressBar : public CPane {
 public:
  // "progress_auto_hide".
  CProgressBar(CView* supervisor, CBuildContext& description);
  CProgressBar(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
               bool autoHide);
  ~CProgressBar() override;

  // Values above 1 are shown as 1; the redraw flag is not consulted.
  virtual void SetValue(bool redraw, double value);
  virtual void Refresh(double oldValue, double newValue);
  virtual void GetBarRegion(CRegion& region) const { region = GetImageRect(); }
  virtual void DrawBarArea(const CUpdateArea& area);
  void Draw(const CUpdateArea& area) override;

  double GetValue() const { return value_; }
  std::int32_t GetPhase() const { return phase_; }
  bool IsAutoHide() const { return autoHide_; }
  // Whether the bar is hidden for being complete.
  bool IsComplete() const { return autoHide_ && value_ >= 1.0; }

 private:
  double value_ = 0;
  bool autoHide_;
  std::int32_t phase_ = 0;
  double lastStepTime_;
};

// The filled width of a determinate bar, rounded half away from zero.
std::int32_t ProgressFillWidth(double value, std::int32_t barWidth);

CViewBuilderBase* CProgressBarBuilderAnchor();

}  // namespace Tarvo
